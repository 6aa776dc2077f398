// SPDX-License-Identifier: GPL-2.0-or-later
// The game window as the player plays it: letters, notices, the gallows figure, proposals, a whole
// game, the close box.
#include "behaviour/scenario.h"
#include "oracle/game_texts.h"
#include "row_name.h"
#include "rules/gallows.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vorla::behaviour {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

namespace texts = testing::texts;

// PixelAt gives colours with red in the high byte, as the 0x800000 used further down for maroon
// shows; RedStrokes compares for this exact value, so a blended shade would count as not drawn.
constexpr std::uint32_t Red = 0xFF0000;

// Starts a game on ZOO, the one word of its list.
void StartZoo(TDriver& driver) {
    // A list of one word gives ZOO again at each question, so a scenario can go through several
    // questions and still know the answer. A question opens on "Z--", and a single O fills both
    // remaining places and wins.
    driver.StartGame(WordList(Zoo));
}

// What the rows of this file need together, with a row's own `more`: the game window on its own on
// a word list of the test's own, its controls, its notices and the rules' state read.
TNeeds GameAlone(std::vector<TCapability> more = {}) {
    // A row's own capabilities stay in front and the common ones are appended. The vector is taken
    // by value, so the default empty list and a row's list are both free to be changed and moved
    // on.
    more.insert(more.end(),
                {TCapability::WindowAlone, TCapability::Resources, TCapability::Controls,
                 TCapability::BoxContents, TCapability::GameState});
    return TNeeds{std::move(more)};
}

// Asks for more than no box on display: Boxes() also keeps those already dismissed, so this holds
// only in a scenario that has shown no notice at all since it began.
void ExpectNoBox(TDriver& driver) {
    EXPECT_EQ(driver.Box(), std::nullopt);
    EXPECT_TRUE(driver.Boxes().empty());
}

// ---- Typing on the keyboard ----

struct TypingRow {
    std::string name;
    std::string typed;           // Windows-1252
    std::u32string typedUnicode; // characters without a Windows-1252 code, after `typed`
    std::vector<TKey> pressed;   // after the typed text
    // Expected in Label1: found letters in their places and a dash for each one still hidden.
    std::string pattern;
    // Expected in Label4: hits and misses alike, as capitals, in the order typed.
    std::string tried;
    int misses;
    TNeeds needs = {};
};

class GameTyping : public ::testing::TestWithParam<TypingRow> {};

// The text goes in first, then the characters outside Windows-1252, then the single keys; the
// window is read once at the end, so a row states the sum of its input and not each step.
TEST_P(GameTyping, ChangesPatternAndTriedLettersAsTheGameSays) {
    const TypingRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartGame(WordList("ABAISSAIENT\r\n"));
        driver.Type(row.typed);
        driver.TypeUnicode(row.typedUnicode);
        for (const TKey key : row.pressed) {
            driver.Press(key);
        }
        // No row may end the game, open the dialog or raise a notice. This matters most for the
        // rows that send Escape, Tab and control characters, whose labels alone would look right.
        EXPECT_TRUE(driver.Shown(TWindow::Game));
        EXPECT_EQ(driver.Result(), std::nullopt);
        EXPECT_FALSE(driver.Shown(TWindow::Proposal));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), row.pattern);
        EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), row.tried);
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
        EXPECT_EQ(driver.Game().Misses, row.misses);
        ExpectNoBox(driver);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameTyping,
    ::testing::ValuesIn(Playable<TypingRow>(
        "GameTyping",
        {
            TypingRow{
                "SmallLetterCountsAsItsCapital", "s", U"", {}, "A---SS-----", "S", 0, GameAlone()},
            TypingRow{"CapitalLetter", "S", U"", {}, "A---SS-----", "S", 0, GameAlone()},
            TypingRow{"ShownFirstLetterRevealsItsOtherPlaces",
                      "a",
                      U"",
                      {},
                      "A-A---A----",
                      "A",
                      0,
                      GameAlone()},
            TypingRow{"MissIsRecordedAndCounted", "x", U"", {}, "A----------", "X", 1, GameAlone()},
            TypingRow{
                "LettersInTypedOrder", "sXtqI", U"", {}, "A--ISS-I--T", "SXTQI", 2, GameAlone()},
            TypingRow{"DigitsSignsAndAccentedLettersChangeNothing",
                      "0123456789,.;:!?'-\"()*+/=@#&_<>%$\x80\xE9\xE8\xE0\xE7\xC9",
                      U"\u0151",
                      {},
                      "A----------",
                      "",
                      0,
                      GameAlone()},
            TypingRow{"ControlCharactersChangeNothing",
                      "\b\x1B\t",
                      U"",
                      {},
                      "A----------",
                      "",
                      0,
                      GameAlone()},
            TypingRow{"EditingAndControlKeysChangeNothing",
                      "",
                      U"",
                      {TKey::Backspace, TKey::Delete, TKey::Escape, TKey::Left, TKey::Home,
                       TKey::F1, TKey::Tab},
                      "A----------",
                      "",
                      0,
                      GameAlone()},
            TypingRow{"AccentedLetterNextToLettersIsDropped",
                      "\xE9s\xE8x",
                      U"",
                      {},
                      "A---SS-----",
                      "SX",
                      1,
                      GameAlone()},
        })),
    testing::RowName());

// ---- Notices ----

std::vector<TScenario> NoticeScenarios() {
    // Each entry is a name, the play itself and its needs. Every play starts its own game, so none
    // depends on what an earlier one left.
    return {
        {"RepeatedLetterGivesItsNoticeAndChangesNothing",
         [](TDriver& driver) {
             StartZoo(driver);
             driver.Type("a");
             // The first "a" must pass without a notice, so that the one checked next can only
             // come from the repeat.
             EXPECT_EQ(driver.Box(), std::nullopt);
             driver.Type("A");
             ExpectNotice(driver.Box(), texts::RepeatedLetter);
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "A");
             EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), "Z--");
             // ZOO has no A, so the first "a" cost a miss; the capital typed after it is taken as
             // the same letter and costs nothing more.
             EXPECT_EQ(driver.Game().Misses, 1);
             EXPECT_EQ(driver.Boxes().size(), 1u);
         },
         GameAlone()},
        {"WinByLetterShowsTheWholeWordThenTheNextQuestionWithTheScore",
         [](TDriver& driver) {
             StartZoo(driver);
             driver.Type("o");
             ExpectNotice(driver.Box(), texts::Won);
             // Read while the notice is still up: the completed word has to be on display behind
             // it, before the next question covers it with "Z--".
             EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), "ZOO");
             // The score is written when the next question opens.
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(2));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(1));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), "Z--");
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "");
         },
         GameAlone()},
        {"EleventhMissLosesWithTheWordOnTheThirdLineOfTheNotice",
         [](TDriver& driver) {
             StartZoo(driver);
             // Eleven wrong letters are split into ten and one, to show that the tenth miss does
             // not lose yet and the eleventh does.
             driver.Type(Misses.substr(0, 10));
             EXPECT_EQ(driver.Box(), std::nullopt);
             EXPECT_EQ(driver.Game().Misses, 10);
             driver.Type(Misses.substr(10));
             ExpectNotice(driver.Box(), texts::Lost("ZOO"));
             // Checked against a literal as well as against texts::Lost, which pins the blank
             // second line and the accents, written here as Windows-1252 bytes.
             EXPECT_EQ(driver.Box()->Text, "Perdu !\n\nLa r\xE9ponse \xE9tait : ZOO !");
             // The count stays at 11 as long as the notice is up; it goes back to 0 only with the
             // next question, as checked after the dismissal.
             EXPECT_EQ(driver.Game().Misses, 11);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "ABCDEFGHIJK");
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(2));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "");
             EXPECT_EQ(driver.Game().Misses, 0);
         },
         GameAlone()},
    };
}

class GameNotice : public ::testing::TestWithParam<TScenario> {};

TEST_P(GameNotice, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Notices, GameNotice,
                         ::testing::ValuesIn(Playable("GameNotice", NoticeScenarios())),
                         testing::RowName());

struct DismissRow {
    std::string name;
    TDismiss how;
    TNeeds needs = {};
};

class NoticeDismissal : public ::testing::TestWithParam<DismissRow> {};

// Each notice is captioned "Vorla", without an icon, with one OK button, over a window that takes
// no input meanwhile; the game goes on after it however it is dismissed.
TEST_P(NoticeDismissal, EveryNoticeIsCaptionedVorlaWithOneOkAndTheGameGoesOn) {
    const TDismiss how = GetParam().how;
    Play([how](TDriver& driver) {
        StartZoo(driver);
        // Must be called with the notice already up, and leaves none up, so the next letters typed
        // reach the game window. The window is disabled before the dismissal and enabled after it,
        // which is what makes the notice modal.
        const auto expectNotice = [&](const std::string& text) {
            ExpectNotice(driver.Box(), text);
            EXPECT_FALSE(driver.Enabled(TWindow::Game));
            driver.Dismiss(how);
            EXPECT_EQ(driver.Box(), std::nullopt);
            EXPECT_TRUE(driver.Enabled(TWindow::Game));
        };
        // The first letter is a plain miss, the second raises the notice. The question stays open,
        // so the "o" that follows still wins it.
        driver.Type("aa");
        expectNotice(texts::RepeatedLetter);
        driver.Type("o");
        expectNotice(texts::Won);
        // This is question 2, whose tried letters start empty: the A among these misses was typed
        // in question 1 too, yet must not bring the repeated-letter notice, or the count of three
        // boxes below would be wrong.
        driver.Type(Misses);
        expectNotice(texts::Lost("ZOO"));
        EXPECT_EQ(driver.Boxes().size(), 3u);
        // Only the win and the loss end a question, so three notices lead to question 3, with one
        // point from the win.
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(3));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(1));
        EXPECT_TRUE(driver.Active(TWindow::Game));
        EXPECT_EQ(driver.Focus(), "Button1");
    });
}

INSTANTIATE_TEST_SUITE_P(Ways, NoticeDismissal,
                         ::testing::ValuesIn(Playable<DismissRow>(
                             "NoticeDismissal",
                             {
                                 DismissRow{"Click", TDismiss::Click, GameAlone()},
                                 DismissRow{"Enter", TDismiss::Enter, GameAlone()},
                                 DismissRow{"Escape", TDismiss::Escape, GameAlone()},
                                 DismissRow{"CloseBox", TDismiss::CloseBox, GameAlone()},
                             })),
                         testing::RowName());

// ---- The gallows figure ----

// A point on each stroke of the figure: the middle of a line, the left of the head's ring.
std::pair<int, int> StrokePoint(const TGallowsStroke& stroke) {
    if (stroke.Shape == TStrokeShape::Ellipse) {
        // The middle of the ellipse's bounds would fall inside the ring, where the background
        // shows. The leftmost point, halfway down, lies on the outline itself.
        return {stroke.First.X, (stroke.First.Y + stroke.Second.Y) / 2};
    }
    return {(stroke.First.X + stroke.Second.X) / 2, (stroke.First.Y + stroke.Second.Y) / 2};
}

// Answers one flag per stroke in the order of GallowsStrokes, which is also the order the misses
// draw them: flag 0 belongs to the first miss.
std::vector<bool> RedStrokes(TDriver& driver) {
    std::vector<bool> red;
    for (const TGallowsStroke& stroke : GallowsStrokes) {
        const auto [x, y] = StrokePoint(stroke);
        red.push_back(driver.PixelAt(TWindow::Game, x, y) == Red);
    }
    return red;
}

std::vector<TScenario> FigureScenarios() {
    return {
        {"EveryMissDrawsItsStrokeInRedAndTheEleventhLosesAfterItIsDrawn",
         [](TDriver& driver) {
             StartZoo(driver);
             // Looked at before any letter, so that red already in the background at one of these
             // points could not pass for a stroke later.
             EXPECT_EQ(RedStrokes(driver), std::vector<bool>(GallowsStrokes.size(), false));
             for (std::size_t miss = 0; miss < 10; ++miss) {
                 driver.Type(Misses.substr(miss, 1));
                 SCOPED_TRACE(::testing::Message() << "after miss " << miss + 1);
                 std::vector<bool> expected(GallowsStrokes.size(), false);
                 // After miss n the first n flags are expected and no others: with `miss` at 2,
                 // the third letter has been typed and flags 0 to 2 are set. This catches a stroke
                 // drawn too early as well as one left out.
                 std::fill_n(expected.begin(), miss + 1, true);
                 EXPECT_EQ(RedStrokes(driver), expected);
                 // The head is a ring: the background shows through it.
                 EXPECT_NE(driver.PixelAt(TWindow::Game, 562, 148), Red);
             }
             driver.Type(Misses.substr(10));
             ExpectNotice(driver.Box(), texts::Lost("ZOO"));
             // Read with the notice still up, which proves that the last stroke is painted before
             // the loss is announced and not after the dismissal.
             EXPECT_EQ(RedStrokes(driver), std::vector<bool>(GallowsStrokes.size(), true));
             driver.Dismiss(TDismiss::Click);
             // The next question starts with no figure, over the tiled background: the tile
             // repeats every 130 pixels across and 129 down and covers the window's maroon.
             EXPECT_EQ(RedStrokes(driver), std::vector<bool>(GallowsStrokes.size(), false));
             const std::uint32_t corner = driver.PixelAt(TWindow::Game, 5, 5);
             // Compares (5, 5) with (135, 134), one whole tile further both ways. Equal colours
             // alone would also fit a plain window, hence the check against maroon after it.
             EXPECT_EQ(corner, driver.PixelAt(TWindow::Game, 5 + 130, 5 + 129));
             EXPECT_NE(corner, 0x800000u);
         },
         GameAlone({TCapability::Pixels})},
        {"ProposalsDrawNoStroke",
         [](TDriver& driver) {
             StartZoo(driver);
             // One ordinary miss first, so that the figure is not empty: the lost proposal must
             // neither add a stroke nor wipe the one there.
             driver.Type("a");
             driver.Click(TWindow::Game, "Button1");
             driver.Type("zoos");
             driver.Click(TWindow::Proposal, "BitBtn1");
             ExpectNotice(driver.Box(), texts::Lost("ZOO"));
             std::vector<bool> expected(GallowsStrokes.size(), false);
             expected[0] = true; // the one miss typed
             EXPECT_EQ(RedStrokes(driver), expected);
         },
         GameAlone({TCapability::Pixels})},
    };
}

class GallowsFigure : public ::testing::TestWithParam<TScenario> {};

TEST_P(GallowsFigure, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Figure, GallowsFigure,
                         ::testing::ValuesIn(Playable("GallowsFigure", FigureScenarios())),
                         testing::RowName());

// ---- The proposal dialog from the game window ----

struct OpeningRow {
    std::string name;
    // Brings up the dialog from the game window; `cancel` must then leave it without proposing.
    // Both are plain functions on the driver, so a row can pair any way in with any way out.
    std::function<void(TDriver&)> open;
    std::function<void(TDriver&)> cancel;
    TNeeds needs = {};
};

class ProposalOpening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(ProposalOpening, OpensTheDialogAndACancelChangesNothing) {
    const OpeningRow& row = GetParam();
    Play([&](TDriver& driver) {
        StartZoo(driver);
        // Kept from before the dialog opens, since the test compares with whatever the driver
        // reported then and assumes no particular value.
        const std::string earlier = driver.Proposal();
        driver.Type("ab");
        row.open(driver);
        EXPECT_TRUE(driver.Shown(TWindow::Proposal));
        EXPECT_TRUE(driver.Active(TWindow::Proposal));
        // The dialog is modal: the game window stays on display but takes no input until the
        // dialog is gone.
        EXPECT_FALSE(driver.Enabled(TWindow::Game));
        EXPECT_EQ(driver.Focus(), "Edit1");
        // The right answer is typed on purpose. Were the cancel taken for a proposal, it would
        // win, and the notice, score and question number checked below would all give it away.
        driver.Type("zoo");
        row.cancel(driver);
        EXPECT_FALSE(driver.Shown(TWindow::Proposal));
        EXPECT_TRUE(driver.Shown(TWindow::Game));
        EXPECT_EQ(driver.Result(), std::nullopt);
        EXPECT_TRUE(driver.Active(TWindow::Game));
        EXPECT_EQ(driver.Focus(), "Button1");
        ExpectNoBox(driver);
        EXPECT_EQ(driver.Proposal(), earlier);
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), "Z--");
        // The two misses typed before the dialog are kept, while the letters typed in it reached
        // the edit field and not the game, so no Z or O is listed.
        EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "AB");
        EXPECT_EQ(driver.Game().Misses, 2);
    });
}

void PressEnter(TDriver& driver) {
    driver.Press(TKey::Enter);
}
void PressKeypadEnter(TDriver& driver) {
    driver.Press(TKey::KeypadEnter);
}
void PressSpace(TDriver& driver) {
    driver.Press(TKey::Space);
}
void PressEscape(TDriver& driver) {
    driver.Press(TKey::Escape);
}
// Button1 is also the control that holds the focus when the game window is active again after a
// cancel.
void ClickProposer(TDriver& driver) {
    driver.Click(TWindow::Game, "Button1");
}
void ClickAnnuler(TDriver& driver) {
    driver.Click(TWindow::Proposal, "BitBtn2");
}

// Four ways of opening are crossed with two ways of cancelling, not in full but so that each
// occurs at least once. Only the keypad row needs a capability beyond the common ones.
INSTANTIATE_TEST_SUITE_P(
    Ways, ProposalOpening,
    ::testing::ValuesIn(Playable<OpeningRow>(
        "ProposalOpening",
        {
            OpeningRow{"EnterThenEsc", PressEnter, PressEscape, GameAlone()},
            OpeningRow{"KeypadEnterThenAnnuler", PressKeypadEnter, ClickAnnuler,
                       GameAlone({TCapability::KeypadEnter})},
            OpeningRow{"SpaceThenAnnuler", PressSpace, ClickAnnuler, GameAlone()},
            OpeningRow{"ClickThenEsc", ClickProposer, PressEscape, GameAlone()},
        })),
    testing::RowName());

// ---- Proposals, a whole game, closing ----

std::vector<TScenario> PlayScenarios() {
    return {
        {"EscDoesNothing",
         [](TDriver& driver) {
             StartZoo(driver);
             // The same key cancels the proposal dialog, so this makes sure that it neither closes
             // the game window nor opens anything there.
             driver.Press(TKey::Escape);
             EXPECT_TRUE(driver.Shown(TWindow::Game));
             EXPECT_EQ(driver.Result(), std::nullopt);
             EXPECT_FALSE(driver.Shown(TWindow::Proposal));
             ExpectNoBox(driver);
         },
         GameAlone()},
        {"ProposalThroughTheDialogWins",
         [](TDriver& driver) {
             StartZoo(driver);
             driver.Type("ab");
             // The first Enter opens the dialog, the second, after the word, accepts it. The word
             // is typed in small letters and must be reported in capitals.
             driver.Press(TKey::Enter);
             driver.Type("zoo");
             driver.Press(TKey::Enter);
             ExpectNotice(driver.Box(), texts::Won);
             EXPECT_EQ(driver.Proposal(), "ZOO");
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(2));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(1));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "");
             EXPECT_EQ(driver.Game().Misses, 0);
         },
         GameAlone()},
        {"WrongProposalLosesAndKeepsTheMissesUntilTheNoticeIsDismissed",
         [](TDriver& driver) {
             StartZoo(driver);
             driver.Type("abc");
             driver.Click(TWindow::Game, "Button1");
             driver.Type("zoos");
             driver.Click(TWindow::Proposal, "BitBtn1");
             ExpectNotice(driver.Box(), texts::Lost("ZOO"));
             // Three misses are far from the eleven that lose: the proposal alone ended the
             // question, and it did not touch the count, which is cleared only when the next
             // question opens.
             EXPECT_EQ(driver.Game().Misses, 3);
             EXPECT_EQ(driver.Proposal(), "ZOOS");
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(2));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
             EXPECT_EQ(driver.Game().Misses, 0);
             EXPECT_EQ(driver.Boxes().size(), 1u);
         },
         GameAlone()},
        {"TwentyQuestionsEndWithTheFinalNoticeAndTheWindowClosingWithOk",
         [](TDriver& driver) {
             // Collects the text of each notice as it is expected, so that the whole sequence can
             // be compared with the driver's record at the end.
             StartZoo(driver);
             std::vector<std::string> expected;
             for (int question = 1; question <= 20; ++question) {
                 SCOPED_TRACE(::testing::Message() << "question " << question);
                 // Odd questions are won, even ones lost.
                 const bool won = question % 2 == 1;
                 // The explicit string_view gives both arms of the choice a common type.
                 driver.Type(won ? std::string_view("o") : Misses);
                 expected.push_back(won ? texts::Won : texts::Lost("ZOO"));
                 ExpectNotice(driver.Box(), expected.back());
                 driver.Dismiss(TDismiss::Enter);
                 if (question < 20) {
                     // An assertion that stops the scenario, since typing on into a window that
                     // closed too early would only bury the first failure under others. After
                     // question 20 the final notice takes over, and the result is checked once
                     // that is dismissed.
                     ASSERT_EQ(driver.Result(), std::nullopt);
                 }
             }
             expected.push_back(texts::Finished(10));
             ExpectNotice(driver.Box(), texts::Finished(10));
             // The last question stays on display behind the final notice.
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(20));
             // Questions 1, 3 and so on up to 19 are won, which makes ten. The tenth point was
             // written when question 20 opened, and losing that one leaves it unchanged.
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(10));
             driver.Dismiss(TDismiss::Click);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_FALSE(driver.Shown(TWindow::Game));
             std::vector<std::string> shown;
             for (const TBox& box : driver.Boxes()) {
                 shown.push_back(box.Text);
             }
             // Twenty question notices and the final one, in order: 21 in all, so an extra or a
             // missing box fails here even if each single check passed.
             EXPECT_EQ(shown, expected);
             // The next opening is a new game.
             driver.StartGame();
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
         },
         GameAlone()},
        {"CloseBoxDropsTheGameSilentlyAndTheNextOpeningStartsAnew",
         [](TDriver& driver) {
             StartZoo(driver);
             // A question is won and three misses are made in the next, so that there is a score,
             // a question number and a count which the new game must not inherit.
             driver.Type("o");
             ExpectNotice(driver.Box(), texts::Won);
             driver.Dismiss(TDismiss::Click);
             driver.Type("abc");
             driver.Close(TWindow::Game);
             // Differs from the 1 of a game played to its end, so the caller can tell the two
             // apart.
             EXPECT_EQ(driver.Result(), 2);
             EXPECT_FALSE(driver.Shown(TWindow::Game));
             EXPECT_EQ(driver.Boxes().size(), 1u); // nothing at closing
             // Without a list of its own the new game still draws ZOO, as "Z--" below shows. The
             // box count stays at 1 because the record runs on across games.
             driver.StartGame();
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label1"), "Z--");
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "");
             EXPECT_EQ(driver.Game().Misses, 0);
             EXPECT_EQ(driver.Boxes().size(), 1u);
         },
         GameAlone()},
        {"HeldLetterIsOneGuess",
         [](TDriver& driver) {
             StartZoo(driver);
             driver.Hold('a', 5);
             // Typing the same letter twice brings the repeated-letter notice, but a key kept down
             // must not, or a slow finger would be told off for a single guess.
             EXPECT_EQ(driver.Box(), std::nullopt);
             EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "A");
             EXPECT_EQ(driver.Game().Misses, 1);
             EXPECT_TRUE(driver.Boxes().empty());
         },
         GameAlone({TCapability::HeldKey})},
    };
}

class GamePlay : public ::testing::TestWithParam<TScenario> {};

TEST_P(GamePlay, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Game, GamePlay, ::testing::ValuesIn(Playable("GamePlay", PlayScenarios())),
                         testing::RowName());

} // namespace
} // namespace vorla::behaviour
