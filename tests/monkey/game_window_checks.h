// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vorla::qt {
class TForm2;
}

namespace vorla::testing {

// What is wrong with the game that `window` shows, one sentence per broken rule; empty when every
// rule holds. Read at any moment of a game, notices included: the game's invariants
// (oracle/game_invariants.h), the word one of the shipped list's kind (one or more letters A to
// Z), and the four labels showing what the game says.
std::vector<std::string> GameWindowViolations(const qt::TForm2& window);

} // namespace vorla::testing
