// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_window_checks.h"

#include "oracle/game_invariants.h"
#include "qt/forms/game_window.h"
#include "qt/toolkit/windows1252.h"
#include "rules/game.h"
#include "rules/letters.h"

#include <QLabel>
#include <algorithm>

namespace vorla::testing {
namespace {

std::string Shown(const QLabel* label) {
    return qt::ToWin1252(label->text());
}

} // namespace

std::vector<std::string> GameWindowViolations(const qt::TForm2& window) {
    const TGame& game = window.GameForTests();
    std::vector<std::string> wrong = GameInvariantViolations(game, TGameMoment::Any);
    const std::int32_t question = game.QuestionNumber();
    if (question == 0) {
        return wrong; // no game yet: nothing else is set
    }

    const std::string& word = game.CurrentWord();
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsGameLetter)) {
        wrong.push_back("word \"" + word + "\" is not one or more letters A to Z");
        return wrong;
    }
    const auto say = [&wrong](const std::string& label, const std::string& shown,
                              const std::string& what) {
        wrong.push_back(label + " label shows \"" + shown + "\" " + what);
    };
    if (Shown(window.Label1) != game.RevealedPattern()) {
        say("pattern", Shown(window.Label1), "for \"" + game.RevealedPattern() + "\"");
    }
    if (Shown(window.Label4) != game.TriedText()) {
        say("tried", Shown(window.Label4), "for \"" + game.TriedText() + "\"");
    }
    const std::string questionLine =
        "Question n\xB0" + std::to_string(std::min(question, TGame::QuestionsPerGame));
    if (Shown(window.Label2) != questionLine) {
        say("question", Shown(window.Label2), "at question " + std::to_string(question));
    }
    const std::string scoreLine = "Score : " + std::to_string(game.Score()) + "/20";
    if (Shown(window.Label3) != scoreLine) {
        say("score", Shown(window.Label3), "with score " + std::to_string(game.Score()));
    }
    return wrong;
}

} // namespace vorla::testing
