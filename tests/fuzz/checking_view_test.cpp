// SPDX-License-Identifier: GPL-2.0-or-later
#include "check_failure.h"
#include "checking_view.h"
#include "row_name.h"
#include "rules/game.h"
#include "rules/word_list.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

using fuzz::TCheckingView;
using TStep = TCheckingView::TStep;

// The checking view is what makes the game fuzzer worth running: it must refuse a game that
// talks to its window out of turn or shows something other than what it holds.
class CheckingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In Throw mode a broken rule becomes a TCheckFailure the tests can catch; the Abort mode
        // set again in TearDown would end the whole test program.
        fuzz::SetFailureMode(fuzz::TFailureMode::Throw);
        // The resource lasts only for this function, so the list must be loaded before it returns.
        const ScopedResource list(TWordList::ResourceName, ResourceType::RCData, "ZOO\r\n");
        words_.LoadFromResource();
        // The view is built before the game, which takes it in its constructor, so the link back
        // to the game can only be made here.
        view_.Attach(game_);
        RandSeed(1);
        // Each action on the game stands between BeginStep, which tells the view what is about to
        // happen, and EndStep, which checks that the step was completed.
        view_.BeginStep(TStep::Start);
        game_.StartGame(); // question 1: Z--
        view_.EndStep(false);
    }
    // The mode is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { fuzz::SetFailureMode(fuzz::TFailureMode::Abort); }

    // The order matters: game_ is constructed from the other two, so it must come after them.
    TWordList words_;
    TCheckingView view_;
    TGame game_{words_, view_};
};

TEST_F(CheckingViewTest, AcceptsTheGamePlayingByItsRules) {
    const auto letter = [&](char c) {
        view_.BeginStep(TStep::Letter, c);
        game_.GuessLetter(c);
        view_.EndStep(false);
    };
    // ZOO is the only word in the list, so every question asks for it. The O fills both gaps and
    // wins question 1; the proposal, accepted despite its blanks, wins question 2, which brings up
    // question 3.
    EXPECT_NO_THROW({
        letter('A'); // a miss
        letter('A'); // repeated
        letter('O'); // won: question 2
        view_.BeginStep(TStep::Proposal);
        game_.ProposeWord(" ZOO ");
        view_.EndStep(false);
    });
    EXPECT_EQ(game_.QuestionNumber(), 3);
}

// A row is a sequence of calls made straight on the view, playing a game that misbehaves.
struct OutOfTurn {
    std::string name;
    std::function<void(TCheckingView&)> calls;
};

class CheckingViewRefuses : public CheckingViewTest,
                            public ::testing::WithParamInterface<OutOfTurn> {};

// SetUp has already completed a proper start, so each row begins between two steps. The real game
// isn't touched: it stays at question 1 with no letter tried, whatever the calls pretend.
TEST_P(CheckingViewRefuses, CallsOutOfTurn) {
    EXPECT_THROW(GetParam().calls(view_), fuzz::TCheckFailure);
}

INSTANTIATE_TEST_SUITE_P(Calls, CheckingViewRefuses,
                         ::testing::Values(OutOfTurn{"ScoreBeforeRepaint",
                                                     [](TCheckingView& v) {
                                                         v.BeginStep(TStep::Start);
                                                         v.ShowScore("Score : 0/20");
                                                     }},
                                           OutOfTurn{"StepEndsHalfway",
                                                     [](TCheckingView& v) {
                                                         // The opening repaint is in order here; the fault is
                                                         // ending the step before the rest of the start has
                                                         // been shown.
                                                         v.BeginStep(TStep::Start);
                                                         v.RepaintGame();
                                                         v.EndStep(false);
                                                     }},
                                           OutOfTurn{"TriedLettersNotTheGames",
                                                     [](TCheckingView& v) {
                                                         v.BeginStep(TStep::Letter, 'O');
                                                         v.ShowTried(
                                                             "O"); // the game has recorded nothing
                                                     }},
                                           OutOfTurn{"StrokeBeforeTheLetterIsShown",
                                                     [](TCheckingView& v) {
                                                         // B isn't in ZOO, so a stroke would be due, but only
                                                         // after the tried letters have been shown.
                                                         v.BeginStep(TStep::Letter, 'B');
                                                         v.DrawFigure();
                                                     }},
                                           OutOfTurn{"WinNoticeForALetterNotPlayed",
                                                     [](TCheckingView& v) {
                                                         // O would indeed win, but GuessLetter was never
                                                         // called, so the game still has gaps. The byte E9 is
                                                         // é in Windows-1252.
                                                         v.BeginStep(TStep::Letter, 'O');
                                                         v.ShowNotice("Gagn\xE9 !");
                                                     }},
                                           OutOfTurn{"CloseWithoutFinalNotice",
                                                     [](TCheckingView& v) {
                                                         // A proposal step may not close the game without the
                                                         // final notice coming first.
                                                         v.BeginStep(TStep::Proposal);
                                                         v.CloseGame();
                                                     }},
                                           OutOfTurn{"NoticeWhileStarting",
                                                     [](TCheckingView& v) {
                                                         v.BeginStep(TStep::Start);
                                                         v.ShowNotice(
                                                             "Fini !\n\nscore final : 0/20");
                                                     }}),
                         testing::RowName());

} // namespace
} // namespace vorla
