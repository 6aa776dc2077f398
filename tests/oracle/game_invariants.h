// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/game.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorla {

// The game's invariants, stated once for every check that plays games: the rules' property test,
// the fuzzer's game driver and the monkey test over the real windows. The program itself never
// calls them.

// The state of a game as the checks compare it before and after a step.
struct TGameSnapshot {
    explicit TGameSnapshot(const TGame& game);
    // A game as a test reads it from outside the rules (through a window's driver): the letters
    // marked as tried are the game letters of `tried`, the length the word's.
    TGameSnapshot(std::string word, std::string pattern, std::string tried, std::int32_t misses,
                  std::int32_t score, std::int32_t question);
    bool operator==(const TGameSnapshot&) const = default;

    std::string Word;
    std::int32_t Length;
    std::string Pattern;
    std::array<bool, TGame::LetterCount> TriedLetters;
    std::string Tried;
    std::int32_t Misses;
    std::int32_t Score;
    std::int32_t Question;
};

// When the game is looked at.
enum class TGameMoment {
    // No guess or proposal under way, so no notice of one on screen.
    AtRest,
    // Any moment, a notice of a guess or proposal on screen included.
    Any,
};

// What is wrong with `game`, one sentence per broken rule; empty when every rule holds:
//  - the question number is within 0 to 21, the score no higher than the questions answered,
//    the miss count within 0 to 11 (0 to 10 at rest: the eleventh miss loses the word, and the
//    next question starts at 0);
//  - once a game has begun: the word length is the word's, the pattern as long as the word,
//    showing its first letter and each other letter exactly when that letter was tried; the
//    letters tried are game letters, listed once each, the same as those marked as tried; the
//    miss count is the number of them not in the word, and 0 once the game is over (the word
//    and letters of question 20 staying on display).
// A game whose word list failed at its start holds no word: check it only once a word is out.
std::vector<std::string> GameInvariantViolations(const TGame& game, TGameMoment moment);
std::vector<std::string> GameInvariantViolations(const TGameSnapshot& game, TGameMoment moment);

} // namespace vorla
