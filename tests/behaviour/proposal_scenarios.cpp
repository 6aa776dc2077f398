// SPDX-License-Identifier: GPL-2.0-or-later
// The proposal dialog: what typing and pasting put into its field, OK and its refusal of a blank
// proposal, the ways to cancel, the keyboard between its controls.
#include "behaviour/scenario.h"
#include "oracle/game_texts.h"
#include "row_name.h"
#include "rules/handlers.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::behaviour {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

namespace texts = testing::texts;

// Shows the dialog and accepts "EARLIER" in it, then shows it again: what the scenario does next
// must leave that proposal alone unless it accepts another.
void ShowAfterAnEarlierProposal(TDriver& driver) {
    // Result 1 stands for a dialog closed with OK; the cancelling scenarios expect 2, and a dialog
    // still open gives no value at all. Both checks come before the second showing, so a scenario
    // that later finds "EARLIER" knows that it was really accepted here.
    driver.StartProposal();
    driver.Type("earlier");
    driver.Press(TKey::Enter);
    ASSERT_EQ(driver.Result(), 1);
    ASSERT_EQ(driver.Proposal(), "EARLIER");
    driver.StartProposal();
}

// What every row of this file needs: the proposal dialog, or the game window on a word list of
// the test's own, on its own; its controls, its boxes and the rules' state read.
const TNeeds DialogAlone{{TCapability::WindowAlone, TCapability::Resources, TCapability::Controls,
                          TCapability::BoxContents, TCapability::GameState}};

// Reads the edit control by name whether or not the dialog is shown: one keyboard scenario calls
// it after Esc has hidden the dialog and still expects the old letters.
std::string Field(TDriver& driver) {
    return driver.Text(TWindow::Proposal, "Edit1");
}

// ---- Typing through the filter ----

struct FilterRow {
    std::string name;
    std::string typed;           // Windows-1252
    std::u32string typedUnicode; // characters without a Windows-1252 code, after `typed`
    // Compared twice, with the field before OK and with the proposal after it. It must not be
    // empty: OK refuses a blank field with an error box, and the test wants result 1 and no box.
    // Blank input belongs in the BlankRow rows.
    std::string field;
    TNeeds needs = {};
};

class ProposalTyping : public ::testing::TestWithParam<FilterRow> {};

// One expected text serves both for the field and for the proposal, which shows that the filter
// works while the letters go in and that OK hands them over unchanged. The empty box list at the
// end shows that swallowed characters are dropped without any message.
TEST_P(ProposalTyping, FieldReceivesFilteredLettersAndOkHandsThemOver) {
    const FilterRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartProposal();
        driver.Type(row.typed);
        driver.TypeUnicode(row.typedUnicode);
        EXPECT_EQ(Field(driver), row.field);
        driver.Press(TKey::Enter);
        EXPECT_EQ(driver.Result(), 1);
        EXPECT_EQ(driver.Proposal(), row.field);
        EXPECT_TRUE(driver.Boxes().empty());
    });
}

// The folding is narrower than it may seem: "\xE9" gives E, but "\xE0", the capital "\xC9" and
// "\xF1" give nothing. So "gar\xE7on o\xF9 \xEEle c\xF4t\xE9" ends as GARCON, OU, ILE and COTE run
// together, while "voil\xE0" loses its last letter. When adding a row, mind that a hex escape in
// C++ takes in every hex digit after it: a letter from a to f or a digit right behind one needs a
// split string literal.
INSTANTIATE_TEST_SUITE_P(
    Words, ProposalTyping,
    ::testing::ValuesIn(Playable<FilterRow>(
        "ProposalTyping",
        {
            FilterRow{"AccentsFoldToEleve", "\xE9l\xE8ve", U"", "ELEVE"},
            FilterRow{"GraveADroppedFromVoila", "voil\xE0", U"", "VOIL"},
            FilterRow{"GraveADroppedFromDeja", "d\xE9j\xE0", U"", "DEJ"},
            FilterRow{"PhraseBecomesOneRun", "l'arc-en-ciel du soir", U"", "LARCENCIELDUSOIR"},
            FilterRow{"CircumflexAndDiaeresisGiveCapitalA", "\xE2\xE4", U"", "AA"},
            FilterRow{"CapitalsStay", "ZOO", U"", "ZOO"},
            FilterRow{"SmallLettersBecomeCapitals", "zoo", U"", "ZOO"},
            FilterRow{"CedillaAndOthers", "gar\xE7on o\xF9 \xEEle c\xF4t\xE9", U"",
                      "GARCONOUILECOTE"},
            FilterRow{"DigitsSignsAndForeignLettersSwallowed", "a1,b2;c\x80?\xF1\xC9\x8C",
                      U"\u0151", "ABC"},
            FilterRow{"BlanksDigitsAndSignsSwallowed", "a b'c-d 7,e\x80", U"\u0151", "ABCDE"},
            FilterRow{"BackspaceCharacterDeletesBeforeTheCaret", "zooz\b", U"", "ZOO"},
            // What Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type.
            FilterRow{"ControlCharactersSwallowed", "zo\x03\x16\x18\x1A", U"", "ZO"},
            FilterRow{"OneLetterIsAccepted", "a", U"", "A"},
        },
        DialogAlone)),
    testing::RowName());

// ---- Editing ----

TEST(ProposalEditing, BackspaceAndDeleteEditTheField) {
    Play([](TDriver& driver) {
        driver.StartProposal();
        driver.Type("abcd");
        driver.Press(TKey::Backspace);
        EXPECT_EQ(Field(driver), "ABC");
        // The caret stands after C. Two steps left put it between A and B, so Delete takes the B
        // and leaves "AC"; a Backspace from the same place would have taken the A.
        driver.Press(TKey::Left);
        driver.Press(TKey::Left);
        driver.Press(TKey::Delete);
        EXPECT_EQ(Field(driver), "AC");
        // Typing at the front shows that the filter puts the folded letter in at the caret: "AC"
        // becomes "EAC", not "ACE".
        driver.Press(TKey::Home);
        driver.Type("\xE9");
        EXPECT_EQ(Field(driver), "EAC");
    });
}

// ---- Pasting through the filter, and the game's verdict ----

constexpr std::size_t Megabyte = 1'000'000;

// `piece` over and over, cut at `length` bytes.
std::string Repeated(std::string_view piece, std::size_t length) {
    // Whole pieces are added until the length is reached or passed, by less than one piece, and
    // the excess is cut off; hence the reserve of one piece more. For "\r\n " and 500,000 bytes
    // that is 166,667 pieces, 500,001 bytes, and the last blank goes. `piece` must not be empty,
    // or the loop would never end.
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) {
        text += piece;
    }
    text.resize(length);
    return text;
}

// Compares two texts, of up to a megabyte, without printing them.
void ExpectSameText(const std::string& actual, const std::string& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    // With both ends given, the search stops at the end of the shorter text, so texts of different
    // lengths may be compared. When one is the beginning of the other, the place found is the
    // shorter one's length.
    const auto differs =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    // EXPECT_EQ on the strings themselves would write both into the failure message, so the
    // comparison is made inside EXPECT_TRUE and only a position is reported: "ABC" against "ABD"
    // gives byte 2 of 3.
    EXPECT_TRUE(actual == expected)
        << "first difference at byte " << (differs - actual.begin()) << " of " << actual.size();
}

// `field` alone steers the test: empty leads to the error box, "ZOO" to a won word, and other
// letters to a lost one. A new row therefore needs no separate verdict.
struct PasteRow {
    std::string name;
    std::string typed;  // before the paste
    std::string pasted; // Windows-1252
    // What the field holds then, and so the verdict on ZOO: won, lost, or refused when empty.
    std::string field;
    bool byEnter; // OK by the Enter key, else by a click
    // A row that gives its own needs replaces this default instead of adding to it, so it has to
    // name Paste again.
    TNeeds needs = {{TCapability::Paste}};
};

class ProposalPaste : public ::testing::TestWithParam<PasteRow> {};

// The dialog is opened from a running game here, not by StartProposal, so that the pasted text is
// also judged. Each row plays one proposal through to the game window and then checks the question
// number, the score and the count of boxes.
TEST_P(ProposalPaste, FieldKeepsWhatTypingWouldHaveKeptAndTheGameJudgesIt) {
    const PasteRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartGame(WordList(Zoo));
        // Read before the dialog opens and compared after the refusal and Esc, so the test need
        // not assume what the proposal is at the start of a game.
        const std::string earlier = driver.Proposal();
        driver.Press(TKey::Enter);
        // Enter in the game window opens the dialog. Without it the letters typed next would go to
        // the game as guesses, so the scenario stops here.
        ASSERT_TRUE(driver.Shown(TWindow::Proposal));
        driver.Type(row.typed);
        driver.Paste(row.pasted);
        ExpectSameText(Field(driver), row.field);
        if (row.byEnter) {
            driver.Press(TKey::Enter);
        } else {
            driver.Click(TWindow::Proposal, "BitBtn1");
        }
        // The match must be exact after filtering: "zo" typed and "o" pasted make "ZOO" and win,
        // while "MAISON" loses.
        const bool won = row.field == "ZOO";
        // A refusal leaves the dialog open with its field still empty, so this branch needs Esc to
        // get back to the game window. In the other branch OK has already closed the dialog and
        // only the notice is left to dismiss.
        if (row.field.empty()) {
            const std::optional<TBox> box = driver.Box();
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->Caption, "Erreur");
            EXPECT_EQ(box->Text, BlankProposalMessage);
            driver.Dismiss(TDismiss::Click);
            EXPECT_TRUE(driver.Shown(TWindow::Proposal));
            EXPECT_EQ(Field(driver), "");
            driver.Press(TKey::Escape);
            EXPECT_EQ(driver.Proposal(), earlier);
        } else {
            ExpectNotice(driver.Box(), won ? texts::Won : texts::Lost("ZOO"));
            ExpectSameText(driver.Proposal(), row.field);
            driver.Dismiss(TDismiss::Click);
        }
        EXPECT_FALSE(driver.Shown(TWindow::Proposal));
        EXPECT_TRUE(driver.Shown(TWindow::Game));
        // Even an accepted proposal leaves no result here, unlike the scenarios begun with
        // StartProposal, which expect 1 or 2 once the dialog is closed.
        EXPECT_EQ(driver.Result(), std::nullopt);
        // Only a judged proposal ends the word and moves on to question 2. After a refusal and Esc
        // the game is still at question 1 with a score of 0.
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(row.field.empty() ? 1 : 2));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(won ? 1 : 0));
        // One box in either case: the error box for a blank field, or else the notice of the
        // verdict.
        EXPECT_EQ(driver.Boxes().size(), 1u);
    });
}

// In the row of accents, signs and digits, a megabyte holds 83,333 whole pieces of 12 bytes and 4
// bytes more. Each piece keeps 5 letters, which makes 416,665, and the last 4 bytes add "DEJ". The
// division has to come before the multiplication, because its remainder must be dropped. The row
// of blanks only is the one that takes the refusal branch; the other long rows show that neither
// the text's length nor the place of the word in it changes the verdict.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalPaste,
    ::testing::ValuesIn(Playable<PasteRow>(
        "ProposalPaste",
        {
            PasteRow{"SmallLettersBecomeCapitals", "", "maison", "MAISON", false},
            PasteRow{"BlanksAroundGo", "", "  maison ", "MAISON", false},
            PasteRow{"AccentsFoldAndBlanksDigitsAndSignsGo", "", " d\xE9j\xE0-vu 2 \x80\r\n",
                     "DEJVU", false},
            PasteRow{"AccentedWordBetweenBlanksAndADigit", "", " z\xE9ro 1 ", "ZERO", true},
            PasteRow{"GoesInAfterTheTypedLetters", "zo", "o", "ZOO", false},
            PasteRow{"NothingLeftLeavesTheTypedLetters", "zoo", " 12 ", "ZOO", false},
            PasteRow{"MegabyteOfSmallLetters", "", Repeated("q", Megabyte), Repeated("Q", Megabyte),
                     true},
            // 12 bytes a piece, of which "DEJVU" is kept; the megabyte ends on "d\xE9j\xE0" of
            // a last piece.
            PasteRow{"MegabyteOfAccentsSignsAndDigits", "",
                     Repeated("d\xE9j\xE0 vu 2 \x80 ", Megabyte),
                     Repeated("DEJVU", Megabyte / 12 * 5) + "DEJ", true},
            PasteRow{"MegabyteOfBlanksAroundTheWord", "",
                     Repeated(" \t", Megabyte / 2) + "ZOO" + Repeated(" \t", Megabyte / 2), "ZOO",
                     true},
            PasteRow{"MegabyteOfLineEndsAroundTheWordInSmallLetters", "",
                     Repeated("\r\n ", Megabyte / 2) + "zoo" + Repeated("\r\n ", Megabyte / 2),
                     "ZOO", true},
            PasteRow{"MegabyteOfBlanksOnly", "", Repeated("  \t", Megabyte), "", true},
        },
        DialogAlone)),
    testing::RowName());

// ---- Shortcuts and pasting by the keyboard ----

struct ShortcutRow {
    std::string name;
    // These keys may move the caret but must leave the field at "AB", which is checked before the
    // paste. Where they leave the caret decides `field`.
    std::vector<TKey> pressed; // after "ab" is typed, before the paste
    std::string field;         // once Shift+Insert has pasted "DEJVU"
    TNeeds needs = {{TCapability::Paste}};
};

class ProposalShortcuts : public ::testing::TestWithParam<ShortcutRow> {};

// The first paste leaves text on the clipboard for the rest of the scenario. Ctrl+V is then tried
// on an emptied field, where even one pasted letter would show, and the closing Shift+Insert
// proves that the clipboard still held the text all along.
TEST_P(ProposalShortcuts, CtrlShortcutsAreSwallowedWhileShiftInsertPastesAtTheCaret) {
    const ShortcutRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartProposal();
        // A paste is filtered as typing it would be: accents folded ("\xE0" has no letter of
        // its own), blanks and digits dropped.
        driver.Paste("d\xE9j\xE0 vu 2");
        EXPECT_EQ(Field(driver), "DEJVU");
        // "DEJVU" needs five presses; the other four fall on an empty field and must do nothing.
        for (int i = 0; i < 9; ++i) {
            driver.Press(TKey::Backspace);
        }
        EXPECT_EQ(Field(driver), "");
        driver.Press(TKey::CtrlV);
        EXPECT_EQ(Field(driver), "");
        driver.Type("ab");
        for (const TKey key : row.pressed) {
            driver.Press(key);
        }
        EXPECT_EQ(Field(driver), "AB");
        // Nothing was selected, copied or cut: the clipboard's text goes in at the caret.
        driver.Press(TKey::ShiftInsert);
        // A copy or cut that worked would have changed the clipboard, and a selection would have
        // been replaced by the paste. With the caret after "AB" the result is "ABDEJVU"; one step
        // to the left it is "ADEJVUB".
        EXPECT_EQ(Field(driver), row.field);
        driver.Press(TKey::Enter);
        EXPECT_EQ(driver.Result(), 1);
        EXPECT_EQ(driver.Proposal(), row.field);
    });
}

// The first row sets its own needs and so repeats Paste. The reason given beside "win32" matters
// for the expected text: with "AB" selected by Ctrl+A, the paste would leave "DEJVU" instead of
// "ABDEJVU".
INSTANTIATE_TEST_SUITE_P(
    Keys, ProposalShortcuts,
    ::testing::ValuesIn(Playable<ShortcutRow>(
        "ProposalShortcuts",
        {
            ShortcutRow{"CtrlACXZAtTheEnd",
                        {TKey::CtrlA, TKey::CtrlC, TKey::CtrlX, TKey::CtrlZ},
                        "ABDEJVU",
                        TNeeds{{TCapability::Paste},
                               "win32",
                               "Ctrl+A selects the field's text (the system edit field's own "
                               "key), so the paste replaces it"}},
            // The caret between A and B: a cut or undo would show.
            ShortcutRow{"CtrlCXZBetweenTheLetters",
                        {TKey::End, TKey::Left, TKey::CtrlC, TKey::CtrlX, TKey::CtrlZ},
                        "ADEJVUB"},
        },
        DialogAlone)),
    testing::RowName());

// ---- OK and its error box ----

struct BlankRow {
    std::string name;
    std::string pasted; // empty: nothing pasted
    bool byEnter;
    // Empty by default, as the rows that paste nothing can do without Paste; those with a text in
    // `pasted` name it themselves.
    TNeeds needs = {};
};

class ProposalBlank : public ::testing::TestWithParam<BlankRow> {};

// The dialog is shown a second time after "EARLIER" was accepted, so a blank that got through
// would be seen to overwrite it. After the box is dismissed the dialog must be open, without a
// result and with an empty field.
TEST_P(ProposalBlank, IsRefusedWithTheErrorBoxAndTheDialogStaysAsItWas) {
    const BlankRow& row = GetParam();
    Play([&](TDriver& driver) {
        ShowAfterAnEarlierProposal(driver);
        // Skipping the call keeps the two empty rows from using the clipboard, for which they
        // declare no need.
        if (!row.pasted.empty()) {
            driver.Paste(row.pasted);
        }
        if (row.byEnter) {
            driver.Press(TKey::Enter);
        } else {
            driver.Click(TWindow::Proposal, "BitBtn1");
        }
        const std::optional<TBox> box = driver.Box();
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->Caption, "Erreur");
        EXPECT_EQ(box->Text, BlankProposalMessage);
        EXPECT_EQ(box->Icon, TIcon::Error);
        EXPECT_EQ(box->Buttons, std::vector<std::string>{"OK"});
        // The error box is modal: the dialog behind it must take no input until the box is
        // dismissed.
        EXPECT_FALSE(driver.Enabled(TWindow::Proposal));
        driver.Dismiss(TDismiss::Click);
        EXPECT_TRUE(driver.Shown(TWindow::Proposal));
        EXPECT_EQ(driver.Result(), std::nullopt);
        EXPECT_EQ(Field(driver), ""); // a paste of blanks only adds nothing
        EXPECT_EQ(driver.Proposal(), "EARLIER");
        EXPECT_EQ(driver.Boxes().size(), 1u);
    });
}

// Each pasted text has to filter down to nothing: " \t- 42 " holds only blanks, a sign and digits.
// A single accepted letter in it would make OK close the dialog and no box would come.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalBlank,
    ::testing::ValuesIn(Playable<BlankRow>(
        "ProposalBlank",
        {
            BlankRow{"EmptyByClick", "", false},
            BlankRow{"EmptyByEnter", "", true},
            BlankRow{"PastedSpacesAndTab", "  \t ", false, TNeeds{{TCapability::Paste}}},
            BlankRow{"PastedControlCharacters", "\x01\x1F ", true, TNeeds{{TCapability::Paste}}},
            BlankRow{"PastedBlanksDigitsAndSigns", " \t- 42 ", false, TNeeds{{TCapability::Paste}}},
        },
        DialogAlone)),
    testing::RowName());

// ---- Cancelling ----

struct CancelRow {
    std::string name;
    // Runs on the open dialog with "ARBRE" in the field and the focus still there. It must close
    // the dialog by itself, since the checks follow at once.
    std::function<void(TDriver&)> cancel;
    TNeeds needs = {};
};

class ProposalCancel : public ::testing::TestWithParam<CancelRow> {};

// "arbre" is typed first so that a way out which accepted the field would be noticed: the proposal
// would then read "ARBRE" and the result would be 1, not 2.
TEST_P(ProposalCancel, ClosesWithCancelAndKeepsTheEarlierProposal) {
    const CancelRow& row = GetParam();
    Play([&](TDriver& driver) {
        ShowAfterAnEarlierProposal(driver);
        driver.Type("arbre");
        row.cancel(driver);
        EXPECT_EQ(driver.Result(), 2);
        EXPECT_FALSE(driver.Shown(TWindow::Proposal));
        EXPECT_EQ(driver.Proposal(), "EARLIER");
        EXPECT_TRUE(driver.Boxes().empty());
    });
}

// From the field the first Tab reaches OK and the second Annuler. The focus is checked before
// `key` is pressed, because Enter in the field or on OK would accept the proposal instead of
// cancelling.
void TabTwiceThen(TDriver& driver, TKey key) {
    driver.Press(TKey::Tab);
    driver.Press(TKey::Tab);
    ASSERT_EQ(driver.Focus(), "BitBtn2");
    driver.Press(key);
}

// Enter accepts when pressed in the field but must cancel when Annuler has the focus, so the
// focused button comes before the dialog's default one.
INSTANTIATE_TEST_SUITE_P(Ways, ProposalCancel,
                         ::testing::ValuesIn(Playable<CancelRow>(
                             "ProposalCancel",
                             {
                                 CancelRow{"Esc",
                                           [](TDriver& driver) {
                                               driver.Press(TKey::Escape);
                                           }},
                                 CancelRow{"ClickOnAnnuler",
                                           [](TDriver& driver) {
                                               driver.Click(TWindow::Proposal, "BitBtn2");
                                           }},
                                 CancelRow{"CloseRequest",
                                           [](TDriver& driver) {
                                               driver.Close(TWindow::Proposal);
                                           }},
                                 CancelRow{"AltF4",
                                           [](TDriver& driver) { driver.Press(TKey::AltF4); },
                                           TNeeds{{TCapability::AltF4}}},
                                 CancelRow{"EnterOnAnnuler",
                                           [](TDriver& driver) {
                                               TabTwiceThen(driver, TKey::Enter);
                                           }},
                                 CancelRow{"SpaceOnAnnuler",
                                           [](TDriver& driver) {
                                               TabTwiceThen(driver, TKey::Space);
                                           }},
                             },
                             DialogAlone)),
                         testing::RowName());

// ---- Keys that do nothing, keys between the controls ----

std::vector<TScenario> KeyboardScenarios() {
    // Each scenario shows the dialog itself and relies on nothing from the one before, so they can
    // be run singly or in another order.
    return {
        {"EscWithShiftAndEnterWithShiftOrCtrlDoNothing",
         [](TDriver& driver) {
             ShowAfterAnEarlierProposal(driver);
             driver.Type("arbre");
             // All three keys are pressed before anything is checked. If one of them closed the
             // dialog, it would no longer be shown and would have a result of 1 or 2.
             driver.Press(TKey::ShiftEscape);
             driver.Press(TKey::ShiftEnter);
             driver.Press(TKey::CtrlEnter);
             EXPECT_TRUE(driver.Shown(TWindow::Proposal));
             EXPECT_EQ(driver.Result(), std::nullopt);
             EXPECT_EQ(driver.Proposal(), "EARLIER");
         }},
        {"TabOrderIsFieldOkAnnuler",
         [](TDriver& driver) {
             driver.StartProposal();
             // The starting focus is recorded too, so three Tabs give four names, and the last
             // shows the wrap from Annuler to the field. The way back starts from that field and
             // records only what each Shift+Tab reaches, hence three names.
             std::vector<std::string> forward{driver.Focus()};
             for (int i = 0; i < 3; ++i) {
                 driver.Press(TKey::Tab);
                 forward.push_back(driver.Focus());
             }
             std::vector<std::string> backward;
             for (int i = 0; i < 3; ++i) {
                 driver.Press(TKey::ShiftTab);
                 backward.push_back(driver.Focus());
             }
             EXPECT_EQ(forward, (std::vector<std::string>{"Edit1", "BitBtn1", "BitBtn2", "Edit1"}));
             EXPECT_EQ(backward, (std::vector<std::string>{"BitBtn2", "BitBtn1", "Edit1"}));
         }},
        {"EnterOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("arbre");
             driver.Press(TKey::Tab);
             ASSERT_EQ(driver.Focus(), "BitBtn1");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ARBRE");
         }},
        {"KeypadEnterOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("arbre");
             driver.Press(TKey::Tab);
             driver.Press(TKey::KeypadEnter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ARBRE");
         },
         TNeeds{{TCapability::KeypadEnter}}},
        {"SpaceOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("lune");
             driver.Press(TKey::Tab);
             driver.Press(TKey::Space);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "LUNE");
         }},
        {"DialogGoesOnAfterTheErrorBoxIsDismissedByEsc",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Press(TKey::Enter);
             ASSERT_TRUE(driver.Box().has_value());
             // Esc must be used up by the box. If it also reached the dialog it would cancel it,
             // and the checks for an active dialog with the focus in its field would fail.
             driver.Dismiss(TDismiss::Escape);
             EXPECT_TRUE(driver.Active(TWindow::Proposal));
             EXPECT_EQ(driver.Focus(), "Edit1");
             driver.Type("chat");
             driver.Press(TKey::Enter);
             // Still the one box from the blank field: the second Enter finds "CHAT" and accepts
             // it without a new message.
             EXPECT_EQ(driver.Boxes().size(), 1u);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "CHAT");
         }},
        {"EveryShowingStartsWithAnEmptyFocusedField",
         [](TDriver& driver) {
             // The first round sees a fresh dialog; the second and third follow one that was
             // hidden with "RESTE" in the field and the focus on OK. As the text is still there
             // after Esc, the clearing has to happen when the dialog is shown, not when it closes.
             for (int showing = 0; showing < 3; ++showing) {
                 SCOPED_TRACE(::testing::Message() << "showing " << showing);
                 driver.StartProposal();
                 EXPECT_EQ(Field(driver), "");
                 EXPECT_EQ(driver.Focus(), "Edit1");
                 driver.Type("reste");
                 driver.Press(TKey::Tab); // the focus left elsewhere
                 driver.Press(TKey::Escape);
                 EXPECT_EQ(driver.Result(), 2);
                 EXPECT_EQ(Field(driver), "RESTE"); // kept while hidden
             }
         }},
    };
}

class ProposalKeyboard : public ::testing::TestWithParam<TScenario> {};

TEST_P(ProposalKeyboard, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Keys, ProposalKeyboard,
                         ::testing::ValuesIn(Playable("ProposalKeyboard", KeyboardScenarios(),
                                                      DialogAlone)),
                         testing::RowName());

} // namespace
} // namespace vorla::behaviour
