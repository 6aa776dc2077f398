// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_invariants.h"

#include "platform/windows1252.h"
#include "rules/game.h"
#include "windows/game_window.h"

#include <QLabel>
#include <algorithm>
#include <sstream>

namespace vorla::testing {
namespace {

// Compares a live game's state with the rules and with the four labels of its window, and collects
// one sentence per difference. The counters come first, because without a game the rest is not
// looked at. The word is judged next, since the checks of pattern and letters index by it and are
// left out when it is unusable. The labels come last and are compared with the game's own values.
bool IsGameLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The argument must be A to Z: A gives 0 and Z gives 25, and other characters would index outside
// the table of letters.
std::size_t LetterIndex(char c) {
    return static_cast<std::size_t>(c - 'A');
}

// Brings the label's Unicode text into the game's encoding, so that both sides compare byte by
// byte.
std::string Shown(const QLabel* label) {
    return platform::ToWin1252(label->text());
}

} // namespace

std::vector<std::string> GameInvariantViolations(const TForm2& window) {
    const TGame& game = window.Game();
    std::vector<std::string> wrong;
    // Joins its arguments into one sentence and adds it to the list without stopping, so one call
    // can report several broken rules.
    const auto say = [&wrong](const auto&... parts) {
        std::ostringstream sentence;
        (sentence << ... << parts);
        wrong.push_back(sentence.str());
    };

    const std::int32_t question = game.QuestionNumber();
    const std::int32_t misses = game.MissCount();
    const std::int32_t score = game.Score();
    // One past the last question is allowed: 21 means that the game is over.
    if (question < 0 || question > TGame::QuestionsPerGame + 1) {
        say("question number ", question, " is outside 0 to 21");
    }
    if (misses < 0 || misses > TGame::MaxMisses) {
        say("miss count ", misses, " is outside 0 to 11");
    }
    // The current question is not answered yet: question 1 allows a score of 0 and question 21 one
    // of 20. The max keeps question 0 from giving -1.
    const std::int32_t answered = std::max(question - 1, 0);
    if (score < 0 || score > answered) {
        say("score ", score, " with ", answered, " questions answered");
    }
    if (question == 0) {
        return wrong; // no game yet: nothing else is set
    }

    const std::string& word = game.CurrentWord();
    const std::string& pattern = game.RevealedPattern();
    const std::string& tried = game.TriedText();
    const auto& triedLetters = game.TriedLetters();
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsGameLetter)) {
        say("word \"", word, "\" is not one or more letters A to Z");
        // Stops here because the code below reads word[0] and uses the letters as indexes.
        return wrong;
    }
    if (game.WordLength() != static_cast<std::int32_t>(word.size())) {
        say("word length ", game.WordLength(), " for \"", word, "\"");
    }
    if (pattern.size() != word.size()) {
        say("pattern \"", pattern, "\" for word \"", word, "\"");
    } else {
        if (pattern[0] != word[0]) {
            say("pattern \"", pattern, "\" does not show the first letter of \"", word, "\"");
        }
        // Starts at 1 because the first letter shows whether it was tried or not. For the word
        // CHAT with only A tried, the pattern has to be C-A-.
        for (std::size_t i = 1; i < word.size(); ++i) {
            const char expected = triedLetters[LetterIndex(word[i])] ? word[i] : '-';
            if (pattern[i] != expected) {
                say("pattern \"", pattern, "\" for word \"", word, "\" with \"", tried,
                    "\" tried: position ", i + 1, " should be ", expected);
                break;
            }
        }
    }

    std::array<bool, TGame::LetterCount> listed{};
    for (const char letter : tried) {
        // The letter test has to come first, as it guards the index in the second test.
        if (!IsGameLetter(letter) || listed[LetterIndex(letter)]) {
            say("letters tried \"", tried, "\" hold a repeat or a non-letter");
            break;
        }
        listed[LetterIndex(letter)] = true;
    }
    // Catches both a listed letter that is not marked and a marked letter that is not listed.
    if (listed != triedLetters) {
        say("letters tried \"", tried, "\" differ from the letters marked as tried");
    }
    // After the last question the counters are reset while the word and letters of question
    // 20 stay on display.
    if (question <= TGame::QuestionsPerGame) {
        // For the word CHAT with AEO tried, E and O are not in the word, so the miss count has to
        // be 2.
        const auto wrongLetters = std::count_if(tried.begin(), tried.end(), [&word](char c) {
            return word.find(c) == std::string::npos;
        });
        if (wrongLetters != misses) {
            say("miss count ", misses, " with ", wrongLetters, " of \"", tried, "\" not in \"",
                word, "\"");
        }
    } else if (misses != 0) {
        say("miss count ", misses, " once the game is over");
    }

    if (Shown(window.Label1) != pattern) {
        say("pattern label shows \"", Shown(window.Label1), "\" for \"", pattern, "\"");
    }
    if (Shown(window.Label4) != tried) {
        say("tried label shows \"", Shown(window.Label4), "\" for \"", tried, "\"");
    }
    // B0 is the degree sign in Windows-1252. The min keeps the expected line at question 20 when
    // the game's number is already 21.
    const std::string questionLine =
        "Question n\xB0" + std::to_string(std::min(question, TGame::QuestionsPerGame));
    if (Shown(window.Label2) != questionLine) {
        say("question label shows \"", Shown(window.Label2), "\" at question ", question);
    }
    const std::string scoreLine = "Score : " + std::to_string(score) + "/20";
    if (Shown(window.Label3) != scoreLine) {
        say("score label shows \"", Shown(window.Label3), "\" with score ", score);
    }
    return wrong;
}

} // namespace vorla::testing
