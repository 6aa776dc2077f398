// SPDX-License-Identifier: GPL-2.0-or-later
// The proposal dialog: what typing and pasting put into its field, OK and its refusal of a blank
// proposal, the ways to cancel, the keyboard between its controls.
#include "behaviour/scenario.h"
#include "row_name.h"
#include "rules/handlers.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vorla::behaviour {
namespace {

// Shows the dialog and accepts "EARLIER" in it, then shows it again: what the scenario does next
// must leave that proposal alone unless it accepts another.
void ShowAfterAnEarlierProposal(TDriver& driver) {
    driver.StartProposal();
    driver.Type("earlier");
    driver.Press(TKey::Enter);
    ASSERT_EQ(driver.Result(), 1);
    ASSERT_EQ(driver.Proposal(), "EARLIER");
    driver.StartProposal();
}

// What the rows of this file need together, with a row's own `more`: the proposal dialog on its
// own, its controls, its error box and the accepted proposal read.
TNeeds DialogAlone(std::vector<TCapability> more = {}) {
    more.insert(more.end(), {TCapability::WindowAlone, TCapability::Controls,
                             TCapability::BoxContents, TCapability::GameState});
    return TNeeds{std::move(more)};
}

std::string Field(TDriver& driver) {
    return driver.Text(TWindow::Proposal, "Edit1");
}

// ---- Typing through the filter ----

struct FilterRow {
    std::string name;
    std::string typed;           // Windows-1252
    std::u32string typedUnicode; // characters without a Windows-1252 code, after `typed`
    std::string field;
    TNeeds needs = {};
};

void PrintTo(const FilterRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalTyping : public ::testing::TestWithParam<FilterRow> {};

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

INSTANTIATE_TEST_SUITE_P(
    Words, ProposalTyping,
    ::testing::ValuesIn(Playable<FilterRow>(
        "ProposalTyping",
        {
            FilterRow{"AccentsFoldToEleve", "\xE9l\xE8ve", U"", "ELEVE", DialogAlone()},
            FilterRow{"GraveADroppedFromVoila", "voil\xE0", U"", "VOIL", DialogAlone()},
            FilterRow{"GraveADroppedFromDeja", "d\xE9j\xE0", U"", "DEJ", DialogAlone()},
            FilterRow{"PhraseBecomesOneRun", "l'arc-en-ciel du soir", U"", "LARCENCIELDUSOIR",
                      DialogAlone()},
            FilterRow{"CircumflexAndDiaeresisGiveCapitalA", "\xE2\xE4", U"", "AA", DialogAlone()},
            FilterRow{"CapitalsStay", "ZOO", U"", "ZOO", DialogAlone()},
            FilterRow{"SmallLettersBecomeCapitals", "zoo", U"", "ZOO", DialogAlone()},
            FilterRow{"CedillaAndOthers", "gar\xE7on o\xF9 \xEEle c\xF4t\xE9", U"",
                      "GARCONOUILECOTE", DialogAlone()},
            FilterRow{"DigitsSignsAndForeignLettersSwallowed", "a1,b2;c\x80?\xF1\xC9\x8C",
                      U"\u0151", "ABC", DialogAlone()},
            FilterRow{"BlanksDigitsAndSignsSwallowed", "a b'c-d 7,e\x80", U"\u0151", "ABCDE",
                      DialogAlone()},
            FilterRow{"BackspaceCharacterDeletesBeforeTheCaret", "zooz\b", U"", "ZOO",
                      DialogAlone()},
            // What Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type.
            FilterRow{"ControlCharactersSwallowed", "zo\x03\x16\x18\x1A", U"", "ZO", DialogAlone()},
            FilterRow{"OneLetterIsAccepted", "a", U"", "A", DialogAlone()},
        })),
    testing::RowName());

// ---- Editing and pasting ----

std::vector<TScenario> EditingScenarios() {
    const TNeeds paste{{TCapability::Paste}};
    return {
        {"BackspaceAndDeleteEditTheField",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("abcd");
             driver.Press(TKey::Backspace);
             EXPECT_EQ(Field(driver), "ABC");
             driver.Press(TKey::Left);
             driver.Press(TKey::Left);
             driver.Press(TKey::Delete);
             EXPECT_EQ(Field(driver), "AC");
             driver.Press(TKey::Home);
             driver.Type("\xE9");
             EXPECT_EQ(Field(driver), "EAC");
         },
         DialogAlone()},
        {"CtrlShortcutsAreSwallowedWhileShiftInsertPastesThroughTheFilter",
         [](TDriver& driver) {
             driver.StartProposal();
             // A paste is filtered as typing it would be: accents folded ("\xE0" has no letter
             // of its own), blanks and digits dropped.
             driver.Paste("d\xE9j\xE0 vu 2");
             EXPECT_EQ(Field(driver), "DEJVU");
             for (int i = 0; i < 9; ++i) {
                 driver.Press(TKey::Backspace);
             }
             EXPECT_EQ(Field(driver), "");
             driver.Press(TKey::CtrlV);
             EXPECT_EQ(Field(driver), "");
             driver.Type("ab");
             for (const TKey key : {TKey::CtrlA, TKey::CtrlC, TKey::CtrlX, TKey::CtrlZ}) {
                 driver.Press(key);
             }
             EXPECT_EQ(Field(driver), "AB");
             // Nothing was selected, copied or cut: the clipboard's text goes after the letters.
             driver.Press(TKey::ShiftInsert);
             EXPECT_EQ(Field(driver), "ABDEJVU");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ABDEJVU");
         },
         TNeeds{{TCapability::Paste},
                "win32",
                "Ctrl+A selects the field's text (the system edit field's own key), so the paste "
                "replaces it"}},
        {"CtrlCXZVAreSwallowedWhileShiftInsertPastesFilteredAtTheCaret",
         [](TDriver& driver) {
             driver.StartProposal();
             // A paste is filtered as typing it would be: accents folded ("\xE0" has no letter
             // of its own), blanks and digits dropped.
             driver.Paste("d\xE9j\xE0 vu 2");
             EXPECT_EQ(Field(driver), "DEJVU");
             for (int i = 0; i < 9; ++i) {
                 driver.Press(TKey::Backspace);
             }
             EXPECT_EQ(Field(driver), "");
             driver.Press(TKey::CtrlV);
             EXPECT_EQ(Field(driver), "");
             driver.Type("ab");
             driver.Press(TKey::End);
             driver.Press(TKey::Left); // the caret between A and B: a cut or undo would show
             for (const TKey key : {TKey::CtrlC, TKey::CtrlX, TKey::CtrlZ}) {
                 driver.Press(key);
             }
             EXPECT_EQ(Field(driver), "AB");
             // Nothing was copied: the clipboard's text goes in at the caret.
             driver.Press(TKey::ShiftInsert);
             EXPECT_EQ(Field(driver), "ADEJVUB");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ADEJVUB");
         },
         paste},
        {"PastedWordIsHandedOverAsTyped",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Paste("  maison ");
             driver.Click(TWindow::Proposal, "BitBtn1");
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "MAISON");
             driver.StartProposal();
             driver.Paste(" z\xE9ro 1 ");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ZERO");
             EXPECT_TRUE(driver.Boxes().empty());
         },
         paste},
        {"PastedMegabyteIsAcceptedWholeInCapitals",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Paste(std::string(1'000'000, 'q'));
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             const std::string proposal = driver.Proposal();
             EXPECT_EQ(proposal.size(), 1'000'000u);
             EXPECT_EQ(proposal.find_first_not_of('Q'), std::string::npos);
         },
         paste},
    };
}

class ProposalEditing : public ::testing::TestWithParam<TScenario> {};

TEST_P(ProposalEditing, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Field, ProposalEditing,
                         ::testing::ValuesIn(Playable("ProposalEditing", EditingScenarios())),
                         testing::RowName());

// ---- OK and its error box ----

struct BlankRow {
    std::string name;
    std::string pasted; // empty: nothing pasted
    bool byEnter;
    TNeeds needs = {};
};

void PrintTo(const BlankRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalBlank : public ::testing::TestWithParam<BlankRow> {};

TEST_P(ProposalBlank, IsRefusedWithTheErrorBoxAndTheDialogStaysAsItWas) {
    const BlankRow& row = GetParam();
    Play([&](TDriver& driver) {
        ShowAfterAnEarlierProposal(driver);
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
        EXPECT_FALSE(driver.Enabled(TWindow::Proposal));
        driver.Dismiss(TDismiss::Click);
        EXPECT_TRUE(driver.Shown(TWindow::Proposal));
        EXPECT_EQ(driver.Result(), std::nullopt);
        EXPECT_EQ(Field(driver), ""); // a paste of blanks only adds nothing
        EXPECT_EQ(driver.Proposal(), "EARLIER");
        EXPECT_EQ(driver.Boxes().size(), 1u);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalBlank,
    ::testing::ValuesIn(Playable<BlankRow>(
        "ProposalBlank",
        {
            BlankRow{"EmptyByClick", "", false, DialogAlone()},
            BlankRow{"EmptyByEnter", "", true, DialogAlone()},
            BlankRow{"PastedSpacesAndTab", "  \t ", false, TNeeds{{TCapability::Paste}}},
            BlankRow{"PastedControlCharacters", "\x01\x1F ", true, TNeeds{{TCapability::Paste}}},
        })),
    testing::RowName());

// ---- Cancelling ----

struct CancelRow {
    std::string name;
    std::function<void(TDriver&)> cancel;
    TNeeds needs = {};
};

void PrintTo(const CancelRow& row, std::ostream* out) {
    *out << row.name;
}

class ProposalCancel : public ::testing::TestWithParam<CancelRow> {};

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

void TabTwiceThen(TDriver& driver, TKey key) {
    driver.Press(TKey::Tab);
    driver.Press(TKey::Tab);
    ASSERT_EQ(driver.Focus(), "BitBtn2");
    driver.Press(key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProposalCancel,
    ::testing::ValuesIn(Playable<CancelRow>(
        "ProposalCancel",
        {
            CancelRow{"Esc", [](TDriver& driver) { driver.Press(TKey::Escape); }, DialogAlone()},
            CancelRow{"ClickOnAnnuler",
                      [](TDriver& driver) { driver.Click(TWindow::Proposal, "BitBtn2"); },
                      DialogAlone()},
            CancelRow{"CloseRequest", [](TDriver& driver) { driver.Close(TWindow::Proposal); },
                      DialogAlone()},
            CancelRow{"AltF4", [](TDriver& driver) { driver.Press(TKey::AltF4); },
                      DialogAlone({TCapability::AltF4})},
            CancelRow{"EnterOnAnnuler", [](TDriver& driver) { TabTwiceThen(driver, TKey::Enter); },
                      DialogAlone()},
            CancelRow{"SpaceOnAnnuler", [](TDriver& driver) { TabTwiceThen(driver, TKey::Space); },
                      DialogAlone()},
        })),
    testing::RowName());

// ---- Keys that do nothing, keys between the controls ----

std::vector<TScenario> KeyboardScenarios() {
    return {
        {"EscWithShiftAndEnterWithShiftOrCtrlDoNothing",
         [](TDriver& driver) {
             ShowAfterAnEarlierProposal(driver);
             driver.Type("arbre");
             driver.Press(TKey::ShiftEscape);
             driver.Press(TKey::ShiftEnter);
             driver.Press(TKey::CtrlEnter);
             EXPECT_TRUE(driver.Shown(TWindow::Proposal));
             EXPECT_EQ(driver.Result(), std::nullopt);
             EXPECT_EQ(driver.Proposal(), "EARLIER");
         },
         DialogAlone()},
        {"TabOrderIsFieldOkAnnuler",
         [](TDriver& driver) {
             driver.StartProposal();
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
         },
         DialogAlone()},
        {"EnterOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("arbre");
             driver.Press(TKey::Tab);
             ASSERT_EQ(driver.Focus(), "BitBtn1");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ARBRE");
         },
         DialogAlone()},
        {"KeypadEnterOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("arbre");
             driver.Press(TKey::Tab);
             driver.Press(TKey::KeypadEnter);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "ARBRE");
         },
         DialogAlone({TCapability::KeypadEnter})},
        {"SpaceOnOkAccepts",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Type("lune");
             driver.Press(TKey::Tab);
             driver.Press(TKey::Space);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "LUNE");
         },
         DialogAlone()},
        {"DialogGoesOnAfterTheErrorBoxIsDismissedByEsc",
         [](TDriver& driver) {
             driver.StartProposal();
             driver.Press(TKey::Enter);
             ASSERT_TRUE(driver.Box().has_value());
             driver.Dismiss(TDismiss::Escape);
             EXPECT_TRUE(driver.Active(TWindow::Proposal));
             EXPECT_EQ(driver.Focus(), "Edit1");
             driver.Type("chat");
             driver.Press(TKey::Enter);
             EXPECT_EQ(driver.Boxes().size(), 1u);
             EXPECT_EQ(driver.Result(), 1);
             EXPECT_EQ(driver.Proposal(), "CHAT");
         },
         DialogAlone()},
        {"EveryShowingStartsWithAnEmptyFocusedField",
         [](TDriver& driver) {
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
         },
         DialogAlone()},
    };
}

class ProposalKeyboard : public ::testing::TestWithParam<TScenario> {};

TEST_P(ProposalKeyboard, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Keys, ProposalKeyboard,
                         ::testing::ValuesIn(Playable("ProposalKeyboard", KeyboardScenarios())),
                         testing::RowName());

} // namespace
} // namespace vorla::behaviour
