// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_window_checks.h"

#include "oracle/game_invariants.h"
#include "oracle/game_screen.h"
#include "qt/forms/game_window.h"
#include "qt/toolkit/windows1252.h"
#include "rules/game.h"

#include <QLabel>

namespace vorla::testing {
namespace {

// Takes one snapshot of the window's game and joins the violations of the game's rules with those
// of its four labels, converted to Windows-1252 first.
std::string Shown(const QLabel* label) {
    return qt::ToWin1252(label->text());
}

} // namespace

std::vector<std::string> GameWindowViolations(const qt::TForm2& window) {
    const TGameSnapshot game(window.GameForTests());
    std::vector<std::string> wrong = GameInvariantViolations(game, TGameMoment::Any);
    const TGameLabels shown{Shown(window.Label1), Shown(window.Label2), Shown(window.Label3),
                            Shown(window.Label4)};
    // The game violations stay in front, and the label sentences are moved behind them.
    for (std::string& label : GameLabelViolations(game, shown)) {
        wrong.push_back(std::move(label));
    }
    return wrong;
}

} // namespace vorla::testing
