// SPDX-License-Identifier: GPL-2.0-or-later
#include "oracle/game_screen.h"

#include "layout/vocabulary.h"
#include "oracle/game_texts.h"
#include "rules/handlers.h"
#include "rules/letters.h"

#include <algorithm>
#include <array>

namespace vorla {

// Holds what a front end shows against the state of the rules in three separate judgements: the
// labels, a box that came up, and the stack of windows. Each works on plain values gathered by the
// caller, keeps nothing between calls and reports faults as sentences, an empty list meaning that
// none was found. The pattern and tried labels are compared with the snapshot itself, the other
// labels and the notices mostly with the texts in testing::texts.
std::vector<std::string> GameLabelViolations(const TGameSnapshot& game, const TGameLabels& shown) {
    std::vector<std::string> wrong;
    if (game.Question == 0) {
        return wrong; // no game yet: the labels show nothing of one
    }
    const std::string& word = game.Word;
    // Without a proper word the labels are not judged at all, so this sentence is then the only
    // one returned.
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsGameLetter)) {
        wrong.push_back("word \"" + word + "\" is not one or more letters A to Z");
        return wrong;
    }
    const auto say = [&wrong](const std::string& label, const std::string& text,
                              const std::string& what) {
        wrong.push_back(label + " label shows \"" + text + "\" " + what);
    };
    if (shown.Pattern != game.Pattern) {
        say("pattern", shown.Pattern, "for \"" + game.Pattern + "\"");
    }
    if (shown.Tried != game.Tried) {
        say("tried", shown.Tried, "for \"" + game.Tried + "\"");
    }
    // The last question's number stays once the game is over.
    if (shown.Question !=
        testing::texts::Question(std::min(game.Question, TGame::QuestionsPerGame))) {
        // The sentence gives the real number, so a wrong label after the end reads "at question
        // 21" although the text of question 20 was expected.
        say("question", shown.Question, "at question " + std::to_string(game.Question));
    }
    if (shown.Score != testing::texts::Score(game.Score)) {
        say("score", shown.Score, "with score " + std::to_string(game.Score));
    }
    return wrong;
}

// The order of the tests matters. The blank refusal is picked out first by caption, icon and text
// together, because its caption would otherwise make it an ErrorBox. What remains must look like a
// notice of the game before its text is examined.
TBoxVerdict JudgeBox(const TBoxSeen& box, const std::optional<TGameSnapshot>& game,
                     std::optional<bool> fieldBlank) {
    TBoxVerdict verdict;
    if (box.Caption == "Erreur" && box.Icon == TBoxIcon::Error &&
        box.Text == BlankProposalMessage) {
        verdict.Kind = TBoxKind::BlankRefusal;
        // An unset value differs from true just as false does, so a refusal with no proposal
        // dialog up is reported too.
        if (fieldBlank != true) {
            verdict.Wrong.emplace_back(
                "the blank-proposal box came up over a field that is not blank");
        }
        return verdict;
    }
    // The test for a game also protects the branches below, which read the word, score and
    // question through the optional.
    if (box.Caption != ApplicationTitle || box.Icon != TBoxIcon::None || !game) {
        verdict.Kind = TBoxKind::ErrorBox;
        verdict.Wrong.push_back("a box \"" + box.Caption + "\" said: " + box.Text);
        return verdict;
    }
    const std::string& text = box.Text;
    // These two notices are fixed texts, so equality settles them. The loss and final notices are
    // recognised by their opening words first, so one with a wrong word or score keeps its kind
    // and gets a precise sentence.
    if (text == testing::texts::Won) {
        verdict.Kind = TBoxKind::Won;
    } else if (text == testing::texts::RepeatedLetter) {
        verdict.Kind = TBoxKind::RepeatedLetter;
    } else if (text.starts_with("Perdu !")) {
        verdict.Kind = TBoxKind::Lost;
        if (text != testing::texts::Lost(game->Word)) {
            verdict.Wrong.push_back("loss notice \"" + text + "\" for the word " + game->Word);
        }
    } else if (text.starts_with("Fini !")) {
        verdict.Kind = TBoxKind::Finished;
        // Text and moment must both be right: the correct score shown while the question is still
        // 20 is reported, and so is a wrong score at 21.
        if (text != testing::texts::Finished(game->Score) ||
            game->Question != TGame::QuestionsPerGame + 1) {
            verdict.Wrong.push_back("final notice \"" + text + "\" at question " +
                                    std::to_string(game->Question) + " with score " +
                                    std::to_string(game->Score));
        }
    } else {
        verdict.Kind = TBoxKind::OtherNotice;
        verdict.Wrong.push_back("unexpected notice: " + text);
    }
    return verdict;
}

std::vector<std::string> ScreenViolations(const TScreenSeen& screen) {
    std::vector<std::string> wrong;
    if (screen.NewBoxes > 1) {
        wrong.push_back(std::to_string(screen.NewBoxes) + " boxes came up at once");
    }
    if (screen.Proposal.Shown && !screen.Game.Shown) {
        wrong.emplace_back("the proposal dialog is shown without the game window");
    }
    if (screen.Game.Shown && !screen.Title.Shown) {
        wrong.emplace_back("the game window is shown without the title window");
    }
    // Holds a reference into the caller's screen, so the array below copies no window state and
    // must not outlive this call.
    struct TNamedWindow {
        const char* Name;
        const TWindowSeen& Seen;
    };
    // Listed from the top of the stack down; the loop relies on this order to find the window on
    // top.
    const std::array<TNamedWindow, 3> windows{{{"proposal dialog", screen.Proposal},
                                               {"game window", screen.Game},
                                               {"title window", screen.Title}}};
    // With all three windows shown and no box, the proposal dialog must be enabled and active and
    // the other two disabled. With a box up this starts as false, so every window shown must be
    // disabled.
    bool onTop = !screen.BoxUp; // the first window shown, from the top, when no box covers it
    bool anyShown = false;
    for (const auto& [name, seen] : windows) {
        // A hidden window leaves onTop as it is, so the next one shown takes its place at the top.
        if (!seen.Shown) {
            continue;
        }
        anyShown = true;
        if (onTop) {
            if (!seen.Enabled) {
                wrong.push_back(std::string("the ") + name + " is on top but disabled");
            }
            if (!seen.Active) {
                wrong.push_back(std::string("the ") + name + " is on top but not active");
            }
        } else if (seen.Enabled) {
            wrong.push_back(std::string("the ") + name + " takes input under " +
                            (screen.BoxUp ? "a box" : "another window"));
        }
        onTop = false;
    }
    // A box with no window behind it is accepted here; only a screen with neither is reported.
    if (!anyShown && !screen.BoxUp) {
        wrong.emplace_back("no window of the program is shown");
    }
    return wrong;
}

} // namespace vorla
