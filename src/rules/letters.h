// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>

namespace vorla {

// The letters of the game: the 26 upper-case ASCII letters "A" to "Z", the only ones the player
// can guess and the only ones a word of the shipped list holds.
constexpr bool IsGameLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The place of a game letter in tables indexed by letter (TGame::TriedLetters, of
// TGame::LetterCount): 0 for "A" to 25 for "Z".
constexpr std::size_t LetterIndex(char letter) {
    return static_cast<std::size_t>(letter - 'A');
}

} // namespace vorla
