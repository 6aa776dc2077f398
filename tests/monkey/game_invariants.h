// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vorla {
class TForm2;
}

namespace vorla::testing {

// What is wrong with the game that `window` shows, one sentence per broken rule; empty when every
// rule holds. Read at any moment of a game, notices included: the counters within their ranges,
// the score no higher than the questions answered, the pattern showing the word's first letter
// and each other letter exactly when it was tried, the letters tried listed once each in the
// order tried, the misses those of them that are not in the word, and the four labels showing
// what the game says.
std::vector<std::string> GameInvariantViolations(const TForm2& window);

} // namespace vorla::testing
