// SPDX-License-Identifier: GPL-2.0-or-later
#include "check_failure.h"
#include "game_driver.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace vorla {
namespace {

// Random play against small lists, through the fuzz checks' game driver: it works out what every
// step must do from the state before it and checks the game's invariants and every call to the
// window after it. Here the scripts are random walks that reach every outcome many times over.

const std::vector<std::string> Lists = {
    "ZOO\r\nA\r\nABAISSAIENT\r\nY\r\nKAYAK\r\n",
    "ANANAS\r\nXYLOPHONE\r\nWAGON\r\n",
    "CONFECTIONNERAIENT\r\n",
    "DE\r\nUN\r\nVU\r\nJE\r\nAH\r\n",
};

// A word list, then a walk of `steps` steps: now and then a new game, mostly letters (a few of
// them no game letter, some taken from the word), the rest the word proposed, right or wrong.
std::string RandomInput(std::uint32_t seed, int steps) {
    std::mt19937 play(seed);
    auto below = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(play);
    };
    auto chance = [&](int percent) {
        return below(100) < percent;
    };

    std::string input = Lists[seed % Lists.size()];
    input += '\0';
    input += '@';
    input += static_cast<char>(seed);
    for (int step = 0; step < steps; ++step) {
        if (step == 0 || chance(1)) {
            input += '!';
        } else if (chance(92)) {
            if (chance(3)) {
                input += "a@[\xE9"[below(4)];
            } else if (chance(15)) {
                input += '^';
                input += static_cast<char>(below(256));
            } else {
                input += static_cast<char>('A' + below(26));
            }
        } else {
            input += '$';
            input += static_cast<char>(below(4));
        }
    }
    return input;
}

TEST(GameProperty, RandomPlayKeepsTheRulesAtEveryStep) {
    fuzz::SetFailureMode(fuzz::TFailureMode::Throw);
    fuzz::TGameTally total;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string input = RandomInput(seed, 700);
        fuzz::TGameDriver driver(
            std::span(reinterpret_cast<const unsigned char*>(input.data()), input.size()));
        try {
            driver.Run();
        } catch (const fuzz::TCheckFailure& failure) {
            FAIL() << failure.what();
        }
        const fuzz::TGameTally& tally = driver.Tally();
        total.WordsWonByLetter += tally.WordsWonByLetter;
        total.WordsLostByLetter += tally.WordsLostByLetter;
        total.WordsWonByProposal += tally.WordsWonByProposal;
        total.WordsLostByProposal += tally.WordsLostByProposal;
        total.RepeatedLetters += tally.RepeatedLetters;
        total.GamesFinished += tally.GamesFinished;
    }
    // The walk must reach every outcome, or it proves little.
    EXPECT_GT(total.GamesFinished, 100);
    EXPECT_GT(total.WordsWonByLetter, 1000);
    EXPECT_GT(total.WordsLostByLetter, 300);
    EXPECT_GT(total.WordsWonByProposal, 300);
    EXPECT_GT(total.WordsLostByProposal, 300);
    EXPECT_GT(total.RepeatedLetters, 1000);
}

} // namespace
} // namespace vorla
