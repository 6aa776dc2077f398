// SPDX-License-Identifier: GPL-2.0-or-later
#include "oracle/game_invariants.h"
#include "recording_view.h"
#include "rules/game.h"
#include "rules/letters.h"
#include "rules/word_list.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace vorla {
namespace {

using ::testing::IsEmpty;

// Random play against small lists. After every step the game must hold its invariants, and the
// outcome of the step (miss, hit, win, loss, repeat, ignored) must be the one the rules give for
// the state before it.

const std::vector<std::string> Lists = {
    "ZOO\r\nA\r\nABAISSAIENT\r\nY\r\nKAYAK\r\n",
    "ANANAS\r\nXYLOPHONE\r\nWAGON\r\n",
    "CONFECTIONNERAIENT\r\n",
    "DE\r\nUN\r\nVU\r\nJE\r\nAH\r\n",
};

bool Open(const TGameSnapshot& state) {
    return state.Question >= 1 && state.Question <= TGame::QuestionsPerGame;
}

bool Contains(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

// Would `letter`, added to the tried letters, complete the word? Position 1 is always shown.
bool Completes(const TGameSnapshot& before, char letter) {
    for (std::size_t i = 1; i < before.Word.size(); ++i) {
        const char c = before.Word[i];
        if (c != letter && !before.TriedLetters[LetterIndex(c)]) {
            return false;
        }
    }
    return true;
}

std::int32_t CountCalls(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::int32_t>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
}

TEST(GameProperty, RandomPlayKeepsTheRulesAtEveryStep) {
    int gamesFinished = 0;
    int wordsWonByLetter = 0;
    int wordsLostByLetter = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TWordList words;
        {
            const ScopedResource list(TWordList::ResourceName, ResourceType::RCData,
                                      Lists[seed % Lists.size()]);
            words.LoadFromResource();
        }
        testing::TRecordingView view;
        TGame game(words, view);
        view.Attach(game);
        RandSeed(seed);
        std::mt19937 play(seed);
        auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(play) < percent;
        };
        auto anyLetter = [&] {
            return static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(play));
        };

        for (int step = 0; step < 700; ++step) {
            const TGameSnapshot before(game);
            enum { Start, Letter, Right, Wrong } kind;
            char letter = 0;
            std::string proposal;
            if (step == 0 || chance(1)) {
                kind = Start;
                game.StartGame();
            } else if (chance(92)) {
                kind = Letter;
                if (chance(3)) {
                    letter = "a@[\xE9"[std::uniform_int_distribution<int>(0, 3)(play)];
                } else if (chance(15) && !before.Word.empty()) {
                    letter = before.Word[std::uniform_int_distribution<std::size_t>(
                        0, before.Word.size() - 1)(play)];
                } else {
                    letter = anyLetter();
                }
                game.GuessLetter(letter);
            } else {
                const int variant = std::uniform_int_distribution<int>(0, 3)(play);
                kind = variant < 2 ? Right : Wrong;
                std::string lower = before.Word;
                for (char& c : lower) {
                    c = static_cast<char>(c - 'A' + 'a');
                }
                proposal = variant == 0   ? before.Word
                           : variant == 1 ? " \t" + before.Word + "  "
                           : variant == 2 ? lower
                                          : before.Word + "S";
                game.ProposeWord(proposal);
            }
            const std::vector<std::string> calls = view.TakeCalls();
            const TGameSnapshot after(game);

            // What the rules give for the state before the step.
            bool expectMiss = false;
            bool ends = false; // the question is won or lost
            bool wins = false;
            if (kind == Start) {
                EXPECT_EQ(after.Question, 1);
                EXPECT_EQ(after.Score, 0);
                EXPECT_EQ(after.Tried, "");
            } else if (!Open(before) || (kind == Letter && !IsGameLetter(letter))) {
                EXPECT_TRUE(calls.empty()) << calls.front();
                EXPECT_TRUE(after == before);
            } else if (kind == Letter && before.TriedLetters[LetterIndex(letter)]) {
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_TRUE(calls[0].starts_with("ShowNotice(Lettre"));
                EXPECT_TRUE(after == before);
            } else if (kind == Letter) {
                expectMiss = !Contains(before.Word, letter);
                wins = !expectMiss && Completes(before, letter);
                ends = wins || (expectMiss && before.Misses + 1 == TGame::MaxMisses);
                wordsWonByLetter += wins ? 1 : 0;
                wordsLostByLetter += expectMiss && ends ? 1 : 0;
                if (!ends) {
                    EXPECT_EQ(after.Tried, before.Tried + letter);
                    EXPECT_EQ(after.Misses, before.Misses + (expectMiss ? 1 : 0));
                    EXPECT_EQ(after.Question, before.Question);
                }
            } else {
                ends = true;
                wins = kind == Right;
            }
            if (ends) {
                EXPECT_EQ(after.Question, before.Question + 1);
                EXPECT_EQ(after.Score, before.Score + (wins ? 1 : 0));
                EXPECT_EQ(after.Misses, 0);
            }

            EXPECT_EQ(CountCalls(calls, "DrawFigure("), expectMiss ? 1 : 0);
            if (expectMiss) {
                EXPECT_EQ(std::count(calls.begin(), calls.end(),
                                     "DrawFigure(" + std::to_string(before.Misses + 1) + ")"),
                          1);
            }
            // The counters within their ranges and, once a word is out, the pattern, the letters
            // tried and the misses as the rules have them.
            EXPECT_THAT(GameInvariantViolations(game, TGameMoment::AtRest), IsEmpty());
            if (Open(after)) {
                ASSERT_FALSE(after.Word.empty());
            } else if (after.Question > TGame::QuestionsPerGame && Open(before)) {
                ++gamesFinished;
                EXPECT_EQ(after.Question, TGame::QuestionsPerGame + 1);
                ASSERT_GE(calls.size(), 2u);
                EXPECT_EQ(calls[calls.size() - 2], "ShowNotice(Fini !\n\nscore final : " +
                                                       std::to_string(after.Score) + "/20)");
                EXPECT_EQ(calls.back(), "CloseGame");
            }
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    // The walk must reach every outcome, or it proves little.
    EXPECT_GT(gamesFinished, 100);
    EXPECT_GT(wordsWonByLetter, 1000);
    EXPECT_GT(wordsLostByLetter, 300);
}

} // namespace
} // namespace vorla
