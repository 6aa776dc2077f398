// SPDX-License-Identifier: GPL-2.0-or-later
// A proposal pasted into the proposal field can be any size. What the game does with a megabyte
// of it, beside the least any comparison of a megabyte costs, a plain memcmp:
//  - ProposeWord of a megabyte of letters with a few blanks around it, against the shipped list;
//  - ProposeWord of a short word inside a megabyte of blanks, which trimming walks through;
//  - IsBlank of a megabyte of blanks only: such a proposal never reaches ProposeWord, the
//    proposal dialog refuses it, and IsBlank is how.
// Goal: each under 16 ms a megabyte (one frame at 60 Hz: pasting never freezes the window),
// printed beside each figure.
#include "rules/game.h"
#include "rules/game_view.h"
#include "rules/word_list.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t Megabyte = 1 << 20;
constexpr const char* FrameGoal = "goal: under 16 ms a megabyte";

class TSilentView : public vorla::TGameView {
public:
    void ShowPattern(const std::string&) override {}
    void ShowTried(const std::string&) override {}
    void ShowQuestion(const std::string&) override {}
    void ShowScore(const std::string&) override {}
    void ShowNotice(const std::string&) override {}
    void RepaintGame() override {}
    void DrawFigure() override {}
    void DescribePart(vorla::TGamePart, const std::string&) override {}
    void Announce(const std::string&) override {}
    void CloseGame() override {}
};

// Every blank byte the trimming knows, space and control characters alike.
std::string Blanks(std::size_t size) {
    std::string blanks(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        blanks[i] = static_cast<char>(i % 33);
    }
    return blanks;
}

std::string Letters(std::size_t size) {
    std::string letters(size, 'A');
    for (std::size_t i = 0; i < size; ++i) {
        letters[i] = static_cast<char>('A' + i % 26);
    }
    return letters;
}

// Plays `proposal` against the shipped list, question after question, game after game.
void ProposeAgainAndAgain(benchmark::State& state, const std::string& proposal) {
    vorla::TWordList words;
    words.LoadFromResource();
    TSilentView view;
    vorla::TGame game(words, view);
    vorla::RandSeed(1);
    game.StartGame();
    for (auto _ : state) {
        game.ProposeWord(proposal);
        if (game.QuestionNumber() > vorla::TGame::QuestionsPerGame) {
            game.StartGame();
        }
        benchmark::DoNotOptimize(game.Score());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(proposal.size()));
    state.SetLabel(FrameGoal);
}

void BM_ProposeWord_MegabyteOfLettersWithBlanksAround(benchmark::State& state) {
    ProposeAgainAndAgain(state, " \t" + Letters(Megabyte - 5) + "\r\n ");
}
BENCHMARK(BM_ProposeWord_MegabyteOfLettersWithBlanksAround)->Unit(benchmark::kMicrosecond);

void BM_ProposeWord_WordInAMegabyteOfBlanks(benchmark::State& state) {
    ProposeAgainAndAgain(state, Blanks(Megabyte / 2) + "ZOO" + Blanks(Megabyte / 2 - 3));
}
BENCHMARK(BM_ProposeWord_WordInAMegabyteOfBlanks)->Unit(benchmark::kMicrosecond);

void BM_IsBlank_MegabyteOfBlanks(benchmark::State& state) {
    const std::string blanks = Blanks(Megabyte);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorla::IsBlank(blanks));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(blanks.size()));
    state.SetLabel(FrameGoal);
}
BENCHMARK(BM_IsBlank_MegabyteOfBlanks)->Unit(benchmark::kMicrosecond);

// The baseline: two equal megabytes compared byte for byte.
void BM_Memcmp_Megabyte(benchmark::State& state) {
    const std::string a = Letters(Megabyte);
    const std::string b = Letters(Megabyte);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(a.size()));
    state.SetLabel("baseline");
}
BENCHMARK(BM_Memcmp_Megabyte)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
