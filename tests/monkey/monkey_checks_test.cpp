// SPDX-License-Identifier: GPL-2.0-or-later
// The checks that both monkeys make after every event (oracle/game_screen.h): each catches the
// fault it is there for, and passes what the program rightly shows.
#include "behaviour/monkey_figures.h"
#include "oracle/game_invariants.h"
#include "oracle/game_screen.h"
#include "oracle/game_texts.h"
#include "row_name.h"
#include "rules/game.h"
#include "rules/handlers.h"
#include "rules/recording_view.h"
#include "rules/word_list.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

namespace texts = testing::texts;

// Question 3 of a game on ZOO, with A and O tried, one word won.
TGameSnapshot ZooGame() {
    // The values stand for word, pattern, tried letters, miss count, score and question number. A
    // is not in ZOO and makes the one miss; Z shows without having been tried. Many rows below
    // start from this game, so a change here shifts what they expect.
    return {"ZOO", "ZOO", "AO", 1, 1, 3};
}

// Holds each sentence of `wrong` to contain `expected`, and that there is one when expected.
void ExpectOneWrong(const std::vector<std::string>& wrong, const std::string& expected) {
    // An empty `expected` means nothing may be wrong at all, not that any sentence will do.
    if (expected.empty()) {
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty vector here.
        EXPECT_TRUE(wrong.empty()) << wrong.front();
        return;
    }
    // ASSERT leaves this function on any other count, which keeps front() below from reading an
    // empty vector. Requiring exactly one sentence also shows that a single fault does not set off
    // a second complaint.
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_NE(wrong.front().find(expected), std::string::npos) << wrong.front();
}

// ---- A game read from outside the rules ----

TEST(MonkeyChecks, GameReadFromItsFieldsIsTheGameTheRulesHold) {
    TWordList words;
    words.LoadFromText("ZOO\r\n");
    // Inside vorla, a plain testing:: finds vorla::testing; GoogleTest's own names need the
    // leading :: as in ::testing::TestWithParam.
    testing::TRecordingView view;
    TGame game(words, view);
    // Captures the game by reference, so each call reads its current fields. It builds the
    // snapshot value by value, to be compared with the one made from the game itself.
    const auto fromFields = [&game] {
        return TGameSnapshot(game.CurrentWord(), game.RevealedPattern(), game.TriedText(),
                             game.MissCount(), game.Score(), game.QuestionNumber());
    };
    // Compared before StartGame too, so the two ways of reading must also agree while no game has
    // begun.
    EXPECT_EQ(fromFields(), TGameSnapshot(game));
    game.StartGame();
    // A and B are not in ZOO, while O and Z are, so both misses and hits are read back. EXPECT
    // lets the loop go on after a mismatch, and the streamed letter tells which guess caused it.
    for (const char letter : std::string("AOBZ")) {
        game.GuessLetter(letter);
        EXPECT_EQ(fromFields(), TGameSnapshot(game)) << "after " << letter;
        EXPECT_TRUE(GameInvariantViolations(fromFields(), TGameMoment::Any).empty());
    }
}

struct SnapshotRow {
    std::string name;
    TGameSnapshot game;
    std::string wrong; // part of the one sentence expected; empty for none
};

// GoogleTest finds this overload by the row's type, so it must stay in the same namespace as the
// struct. A failure then prints the row's name instead of its raw contents.
void PrintTo(const SnapshotRow& row, std::ostream* out) {
    *out << row.name;
}

// Holds no state; it only ties the row type to the TEST_P body and to the table that names this
// class.
class MonkeyGameChecks : public ::testing::TestWithParam<SnapshotRow> {};

TEST_P(MonkeyGameChecks, HoldTheGameReadFromItsFieldsToTheRules) {
    ExpectOneWrong(GameInvariantViolations(GetParam().game, TGameMoment::Any), GetParam().wrong);
}

// Each faulty row breaks one rule and keeps the rest consistent, since exactly one sentence is
// accepted. AOA carries 2 misses to match its two As, leaving only the repeat wrong. With O tried
// but the pattern still Z--, position 2 is the first hidden O, counting from 1. At question 3 with
// the word unfinished, only two questions lie behind, so a score of 3 is too high.
INSTANTIATE_TEST_SUITE_P(
    Games, MonkeyGameChecks,
    ::testing::Values(SnapshotRow{"Sound", ZooGame(), ""},
                      SnapshotRow{"LetterTriedTwice", {"ZOO", "ZOO", "AOA", 2, 1, 3}, "twice"},
                      SnapshotRow{"TriedLetterHidden", {"ZOO", "Z--", "AO", 1, 1, 3}, "position 2"},
                      SnapshotRow{"MissesMiscounted", {"ZOO", "ZOO", "AO", 0, 1, 3}, "miss count"},
                      SnapshotRow{"ScoreAboveTheAnswers", {"ZOO", "Z--", "", 0, 3, 3}, "score 3"}),
    testing::RowName());

// ---- The game window's labels ----

struct LabelRow {
    std::string name;
    TGameSnapshot game;
    // Edits the correct labels in place, so a row states only what differs; an empty body leaves
    // them right.
    std::function<void(TGameLabels&)> change; // from the labels the game shows
    std::string wrong;
};

void PrintTo(const LabelRow& row, std::ostream* out) {
    *out << row.name;
}

class MonkeyLabelChecks : public ::testing::TestWithParam<LabelRow> {};

TEST_P(MonkeyLabelChecks, HoldEachLabelToTheGame) {
    const LabelRow& row = GetParam();
    // Builds the labels that match the game. The question is capped at 20, so a finished game at
    // question 21 still shows 20.
    TGameLabels labels{row.game.Pattern, texts::Question(std::min(row.game.Question, 20)),
                       texts::Score(row.game.Score), row.game.Tried};
    // Must run after the labels are built and before they are judged, or the row's fault would not
    // reach the check.
    row.change(labels);
    ExpectOneWrong(GameLabelViolations(row.game, labels), row.wrong);
}

// The Old rows each leave one label behind the game, such as question 2 while the game is at 3, or
// a score of 0 against 1. WordNotOfTheList leaves the labels matching the game, so the complaint
// comes from the word itself. Its \xC9 ends the literal on purpose of syntax: a hex escape would
// swallow any hex digits that followed it.
INSTANTIATE_TEST_SUITE_P(
    Labels, MonkeyLabelChecks,
    ::testing::Values(
        LabelRow{"AsTheGameSays", ZooGame(), [](TGameLabels&) {}, ""},
        LabelRow{"OldPattern", ZooGame(), [](TGameLabels& l) { l.Pattern = "Z--"; }, "pattern"},
        LabelRow{"OldQuestion", ZooGame(), [](TGameLabels& l) { l.Question = texts::Question(2); },
                 "question"},
        LabelRow{"OldScore", ZooGame(), [](TGameLabels& l) { l.Score = texts::Score(0); }, "score"},
        LabelRow{"OldTried", ZooGame(), [](TGameLabels& l) { l.Tried = "A"; }, "tried"},
        // Once the game is over, the last question's number stays.
        LabelRow{"GameOver", {"ZOO", "ZOO", "O", 0, 20, 21}, [](TGameLabels&) {}, ""},
        LabelRow{"GameOverCountingOn",
                 {"ZOO", "ZOO", "O", 0, 20, 21},
                 [](TGameLabels& l) { l.Question = texts::Question(21); },
                 "question"},
        LabelRow{"NoGameYet", {"", "", "", 0, 0, 0}, [](TGameLabels& l) { l.Pattern = "?"; }, ""},
        LabelRow{"WordNotOfTheList",
                 {"ZO\xC9", "Z--", "", 0, 0, 1},
                 [](TGameLabels&) {},
                 "is not one or more letters"}),
    testing::RowName());

// ---- The boxes ----

struct BoxRow {
    std::string name;
    TBoxSeen box;
    // Empty when no game is there to judge the box against.
    std::optional<TGameSnapshot> game;
    // Three states: true for a blank field, false for one holding a proposal, and empty when the
    // proposal dialog is not there.
    std::optional<bool> fieldBlank;
    TBoxKind kind;
    std::string wrong;
};

void PrintTo(const BoxRow& row, std::ostream* out) {
    *out << row.name;
}

class MonkeyBoxChecks : public ::testing::TestWithParam<BoxRow> {};

TEST_P(MonkeyBoxChecks, TellEachBoxAndRefuseTheWrongOnes) {
    const BoxRow& row = GetParam();
    const TBoxVerdict verdict = JudgeBox(row.box, row.game, row.fieldBlank);
    // Kind and complaint are checked separately: a loss notice naming the wrong word must still be
    // recognised as Lost, as well as being reported.
    EXPECT_EQ(verdict.Kind, row.kind);
    ExpectOneWrong(verdict.Wrong, row.wrong);
}

// Question 21 is one past the last, and the score of 7 is the one a correct final notice has to
// state.
const TGameSnapshot GameOver{"ZOO", "ZOO", "O", 0, 7, 21};

// FinishedBeforeTheLastQuestion states the score of 1 that ZooGame really has, so its only fault
// is coming at question 3. A blank refusal passes only when the field is known to be blank; both
// false and empty are refused. NoticeWithoutAGame shows the same box as Won, yet without a game it
// is judged an ErrorBox.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MonkeyBoxChecks,
    ::testing::Values(
        BoxRow{"Won", {"Vorla", texts::Won}, ZooGame(), std::nullopt, TBoxKind::Won, ""},
        BoxRow{"Repeated",
               {"Vorla", texts::RepeatedLetter},
               ZooGame(),
               std::nullopt,
               TBoxKind::RepeatedLetter,
               ""},
        BoxRow{"Lost", {"Vorla", texts::Lost("ZOO")}, ZooGame(), std::nullopt, TBoxKind::Lost, ""},
        BoxRow{"LostNamingAnotherWord",
               {"Vorla", texts::Lost("ZOU")},
               ZooGame(),
               std::nullopt,
               TBoxKind::Lost,
               "loss notice"},
        BoxRow{"Finished",
               {"Vorla", texts::Finished(7)},
               GameOver,
               std::nullopt,
               TBoxKind::Finished,
               ""},
        BoxRow{"FinishedWithAnotherScore",
               {"Vorla", texts::Finished(8)},
               GameOver,
               std::nullopt,
               TBoxKind::Finished,
               "final notice"},
        BoxRow{"FinishedBeforeTheLastQuestion",
               {"Vorla", texts::Finished(1)},
               ZooGame(),
               std::nullopt,
               TBoxKind::Finished,
               "at question 3"},
        BoxRow{"BlankRefusal",
               {"Erreur", BlankProposalMessage, TBoxIcon::Error},
               ZooGame(),
               true,
               TBoxKind::BlankRefusal,
               ""},
        BoxRow{"BlankRefusalOverAProposal",
               {"Erreur", BlankProposalMessage, TBoxIcon::Error},
               ZooGame(),
               false,
               TBoxKind::BlankRefusal,
               "not blank"},
        BoxRow{"BlankRefusalWithoutTheDialog",
               {"Erreur", BlankProposalMessage, TBoxIcon::Error},
               ZooGame(),
               std::nullopt,
               TBoxKind::BlankRefusal,
               "not blank"},
        BoxRow{"NoticeWithoutAGame",
               {"Vorla", texts::Won},
               std::nullopt,
               std::nullopt,
               TBoxKind::ErrorBox,
               "said"},
        BoxRow{"ErrorBox",
               {"Vorla", "Ressource LISTE non trouv\xE9", TBoxIcon::Error},
               ZooGame(),
               std::nullopt,
               TBoxKind::ErrorBox,
               "said"},
        BoxRow{"OtherNotice",
               {"Vorla", "Bravo"},
               ZooGame(),
               std::nullopt,
               TBoxKind::OtherNotice,
               "unexpected notice"}),
    testing::RowName());

TEST(MonkeyChecks, FiguresCountEachKindOfBox) {
    testing::MonkeyFigures figures;
    // Won comes twice so that its figure must add up rather than merely be set. Of the eight
    // boxes, the notices are two Won and one each of RepeatedLetter, Lost, Finished and
    // OtherNotice, which makes 6.
    for (const TBoxKind kind :
         {TBoxKind::Won, TBoxKind::Won, TBoxKind::RepeatedLetter, TBoxKind::Lost,
          TBoxKind::Finished, TBoxKind::OtherNotice, TBoxKind::BlankRefusal, TBoxKind::ErrorBox}) {
        figures.Count(kind);
    }
    EXPECT_EQ(figures.WordsWon, 2);
    EXPECT_EQ(figures.RepeatedLetters, 1);
    EXPECT_EQ(figures.WordsLost, 1);
    EXPECT_EQ(figures.GamesFinished, 1);
    EXPECT_EQ(figures.Notices, 6); // the blank refusal and the error box are no notices
    EXPECT_EQ(figures.BlankRefusals, 1);
    EXPECT_EQ(figures.ErrorBoxes, 1);
}

// ---- Which window takes input ----

struct ScreenRow {
    std::string name;
    // Title window, game window and proposal dialog in that order, then two values about boxes,
    // which are false and 0 in the rows without one.
    TScreenSeen screen;
    std::string wrong;
};

void PrintTo(const ScreenRow& row, std::ostream* out) {
    *out << row.name;
}

class MonkeyScreenChecks : public ::testing::TestWithParam<ScreenRow> {};

TEST_P(MonkeyScreenChecks, HoldTheWindowsToTheirStacking) {
    ExpectOneWrong(ScreenViolations(GetParam().screen), GetParam().wrong);
}

// The three flags are shown, enabled and active, in that order.
constexpr TWindowSeen Hidden{false, false, false};
constexpr TWindowSeen OnTop{true, true, true};
// Still shown but disabled, as a window must be while another one or a box is above it.
constexpr TWindowSeen Under{true, false, false};

// The faulty rows spell out a window's flags where no constant fits: {true, false, true} is active
// but disabled, {true, true, false} enabled but not active. In GameEnabledUnderABox the title
// stays Under, so the game window alone is at fault, and TwoBoxesAtOnce keeps both windows
// disabled so that only the count of 2 is wrong.
INSTANTIATE_TEST_SUITE_P(
    Screens, MonkeyScreenChecks,
    ::testing::Values(ScreenRow{"Title", {OnTop, Hidden, Hidden, false, 0}, ""},
                      ScreenRow{"Game", {Under, OnTop, Hidden, false, 0}, ""},
                      ScreenRow{"Dialog", {Under, Under, OnTop, false, 0}, ""},
                      ScreenRow{"NoticeOverTheGame", {Under, Under, Hidden, true, 1}, ""},
                      ScreenRow{"TitleLeftEnabledUnderTheGame",
                                {OnTop, OnTop, Hidden, false, 0},
                                "title window takes input under another window"},
                      ScreenRow{"GameLeftDisabled",
                                {Under, {true, false, true}, Hidden, false, 0},
                                "game window is on top but disabled"},
                      ScreenRow{"TitleNotActiveAgain",
                                {{true, true, false}, Hidden, Hidden, false, 0},
                                "title window is on top but not active"},
                      ScreenRow{"GameEnabledUnderABox",
                                {Under, OnTop, Hidden, true, 1},
                                "game window takes input under a box"},
                      ScreenRow{"TwoBoxesAtOnce", {Under, Under, Hidden, true, 2}, "2 boxes"},
                      ScreenRow{"DialogWithoutTheGame",
                                {Under, Hidden, OnTop, false, 0},
                                "proposal dialog is shown without the game window"},
                      ScreenRow{"GameWithoutTheTitle",
                                {Hidden, OnTop, Hidden, false, 0},
                                "game window is shown without the title window"},
                      ScreenRow{"NothingShown", {Hidden, Hidden, Hidden, false, 0}, "no window"}),
    testing::RowName());

} // namespace
} // namespace vorla
