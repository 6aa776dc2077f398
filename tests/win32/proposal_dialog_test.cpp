// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "rules/handlers.h"
#include "runtime/resources.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/toolkit/application.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::Press;
using testing::RunModal;
using testing::TBoxCatcher;
using testing::Type;
using win32::mrCancel;
using win32::mrNone;
using win32::mrOk;

// The application object and the dialog, as the program has them.
struct DialogRig {
    win32::TApplication Application;
    win32::TForm3 Dialog;
};

// ---- What typing puts into the field ----

struct FilterRow {
    std::string name;
    std::wstring typed;
    std::string field;
};

void PrintTo(const FilterRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32ProposalField : public ::testing::TestWithParam<FilterRow> {};

TEST_P(Win32ProposalField, HoldsWhatTheFilterLetsThrough) {
    DialogRig rig;
    std::string field;
    RunModal(rig.Dialog, [&] {
        Type(GetParam().typed);
        field = rig.Dialog.Edit1->Text();
    });
    EXPECT_EQ(field, GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, Win32ProposalField,
    ::testing::Values(
        FilterRow{"AccentsFoldToTheirLetters", L"\u00E9l\u00E8ve", "ELEVE"},
        FilterRow{"AGraveIsSwallowed", L"voil\u00E0", "VOIL"},
        FilterRow{"ACircumflexIsACapital", L"\u00E2\u00E4", "AA"},
        FilterRow{"SmallLettersBecomeCapitals", L"zoo", "ZOO"},
        FilterRow{"BlanksDigitsAndSignsAreSwallowed", L"a b'c-d 7,e\u20AC\u0151", "ABCDE"},
        FilterRow{"BackspaceDeletesTheCharacterBeforeTheCaret", L"zooz\b", "ZOO"},
        // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type control characters, which are swallowed.
        FilterRow{"ControlShortcutsDoNothing", L"zo\x03\x16\x18\x1A", "ZO"}),
    ::vorla::testing::RowName());

// ---- What a paste puts into the field ----

// Puts `text` on the clipboard, as another program's copy does.
void CopyToClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

struct PasteRow {
    std::string name;
    std::wstring typed; // before the paste
    std::wstring pasted;
    std::string field;
};

void PrintTo(const PasteRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32ProposalPaste : public ::testing::TestWithParam<PasteRow> {};

// Shift+Insert and the context menu's Paste both send the field WM_PASTE.
TEST_P(Win32ProposalPaste, KeepsWhatTypingTheTextWouldHaveKept) {
    DialogRig rig;
    TBoxCatcher catcher;
    std::string field;
    CopyToClipboard(GetParam().pasted);
    RunModal(rig.Dialog, [&] {
        Type(GetParam().typed);
        SendMessageW(rig.Dialog.Edit1->Handle(), WM_PASTE, 0, 0);
        field = rig.Dialog.Edit1->Text();
    });
    EXPECT_EQ(field, GetParam().field);
    EXPECT_TRUE(catcher.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Win32ProposalPaste,
    ::testing::Values(PasteRow{"SmallLettersBecomeCapitals", L"", L"maison", "MAISON"},
                      PasteRow{"AccentsFoldAndBlanksDigitsAndSignsGo", L"",
                               L" d\u00E9j\u00E0-vu 2 \u0151\u20AC\r\n", "DEJVU"},
                      PasteRow{"GoesInAfterTheTypedLetters", L"zo", L"o", "ZOO"},
                      PasteRow{"NothingLeftAddsNothing", L"zoo", L" 12 ", "ZOO"}),
    ::vorla::testing::RowName());

TEST(Win32ProposalDialog, APasteThatLeavesNothingLeavesOkRefusingTheEmptyField) {
    DialogRig rig;
    Proposal = "EARLIER";
    TBoxCatcher catcher;
    std::string field = "unread";
    CopyToClipboard(L" \t- 42 ");
    const win32::TModalResult result = RunModal(rig.Dialog, [&] {
        SendMessageW(rig.Dialog.Edit1->Handle(), WM_PASTE, 0, 0);
        field = rig.Dialog.Edit1->Text();
        testing::Click(rig.Dialog.BitBtn1->Handle());
    });
    EXPECT_EQ(result, mrCancel); // closed by the test afterwards
    EXPECT_EQ(field, "");
    EXPECT_EQ(Proposal, "EARLIER");
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{BlankProposalMessage});
}

// ---- OK, blank refusal, cancel ----

TEST(Win32ProposalDialog, OkWithABlankFieldShowsTheErrorBoxAndTheDialogStaysOpen) {
    DialogRig rig;
    Proposal = "EARLIER";
    TBoxCatcher catcher;
    bool stillOpen = false;
    std::string field;
    const win32::TModalResult result = RunModal(rig.Dialog, [&] {
        Press(VK_RETURN);                             // Enter in the empty field
        testing::Click(rig.Dialog.BitBtn1->Handle()); // OK, empty
        rig.Dialog.Edit1->SetText("  \t ");           // pasted blanks
        testing::Click(rig.Dialog.BitBtn1->Handle());
        stillOpen = rig.Dialog.Visible() && rig.Dialog.ModalResult() == mrNone;
        field = rig.Dialog.Edit1->Text();
    });
    EXPECT_EQ(result, mrCancel); // closed by the test afterwards
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(field, "  \t ");
    EXPECT_EQ(Proposal, "EARLIER");
    ASSERT_EQ(catcher.Boxes().size(), 3u);
    for (const testing::TCaughtBox& box : catcher.Boxes()) {
        EXPECT_EQ(box.Caption, "Erreur");
        EXPECT_EQ(box.Text, BlankProposalMessage);
        EXPECT_TRUE(box.HasIcon);
        EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(box.OthersEnabled);
    }
}

TEST(Win32ProposalDialog, EnterOrOkAcceptsTheFieldAsItIs) {
    DialogRig rig;
    TBoxCatcher catcher;
    EXPECT_EQ(RunModal(rig.Dialog,
                       [&] {
                           Type(L"zoo");
                           Press(VK_RETURN);
                       }),
              mrOk);
    EXPECT_EQ(Proposal, "ZOO");
    // Pasted text arrives unfiltered, and goes on as the field holds it.
    EXPECT_EQ(RunModal(rig.Dialog,
                       [&] {
                           rig.Dialog.Edit1->SetText(" z\xE9ro 1 ");
                           testing::Click(rig.Dialog.BitBtn1->Handle());
                       }),
              mrOk);
    EXPECT_EQ(Proposal, " z\xE9ro 1 ");
    // A proposal of one letter is accepted.
    EXPECT_EQ(RunModal(rig.Dialog,
                       [&] {
                           Type(L"a");
                           testing::Click(rig.Dialog.BitBtn1->Handle());
                       }),
              mrOk);
    EXPECT_EQ(Proposal, "A");
    EXPECT_TRUE(catcher.Boxes().empty());
}

struct CancelRow {
    std::string name;
    int way; // 0 Esc, 1 click on Annuler, 2 close request, 3 Enter on Annuler, 4 Space on Annuler
};

void PrintTo(const CancelRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32ProposalCancel : public ::testing::TestWithParam<CancelRow> {};

TEST_P(Win32ProposalCancel, ClosesWithCancelAndLeavesTheProposal) {
    DialogRig rig;
    TBoxCatcher catcher;
    Proposal = "EARLIER";
    const win32::TModalResult result = RunModal(rig.Dialog, [&] {
        Type(L"zoo");
        switch (GetParam().way) {
        case 0:
            Press(VK_ESCAPE);
            break;
        case 1:
            testing::Click(rig.Dialog.BitBtn2->Handle());
            break;
        case 2:
            SendMessageW(rig.Dialog.Handle(), WM_CLOSE, 0, 0);
            break;
        default:
            Press(VK_TAB);
            Press(VK_TAB);
            Press(GetParam().way == 3 ? VK_RETURN : VK_SPACE);
            break;
        }
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(Proposal, "EARLIER");
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_FALSE(rig.Dialog.Visible());
}

INSTANTIATE_TEST_SUITE_P(Ways, Win32ProposalCancel,
                         ::testing::Values(CancelRow{"Esc", 0}, CancelRow{"ClickOnAnnuler", 1},
                                           CancelRow{"CloseRequest", 2},
                                           CancelRow{"EnterOnAnnuler", 3},
                                           CancelRow{"SpaceOnAnnuler", 4}),
                         ::vorla::testing::RowName());

TEST(Win32ProposalDialog, EveryShowingStartsWithAnEmptyFieldThatHasTheFocusAndTabGoesRound) {
    DialogRig rig;
    TBoxCatcher catcher;
    std::string firstField = "?";
    std::string secondField = "?";
    std::vector<HWND> focus;
    RunModal(rig.Dialog, [&] {
        firstField = rig.Dialog.Edit1->Text();
        Type(L"zoo");
    });
    RunModal(rig.Dialog, [&] {
        secondField = rig.Dialog.Edit1->Text();
        focus.push_back(GetFocus());
        for (int i = 0; i < 3; ++i) {
            Press(VK_TAB);
            focus.push_back(GetFocus());
        }
    });
    EXPECT_EQ(firstField, "");
    EXPECT_EQ(secondField, "");
    EXPECT_EQ(focus, (std::vector<HWND>{rig.Dialog.Edit1->Handle(), rig.Dialog.BitBtn1->Handle(),
                                        rig.Dialog.BitBtn2->Handle(), rig.Dialog.Edit1->Handle()}));
}

// The dialog is made at start-up but gets its window when first shown: until then its field and
// captions read as set, and the first showing starts empty all the same.
TEST(Win32ProposalDialog, TheFieldReadBeforeTheFirstShowingHoldsWhatWasSet) {
    DialogRig rig;
    TBoxCatcher catcher;
    const std::string made = rig.Dialog.Edit1->Text();
    rig.Dialog.Edit1->SetText("ZOO");
    const std::string set = rig.Dialog.Edit1->Text();
    const bool windowMade = rig.Dialog.HandleAllocated() || rig.Dialog.Edit1->HandleAllocated();
    std::string shownField = "?";
    std::string shownCaption;
    bool fieldFocused = false;
    RunModal(rig.Dialog, [&] {
        shownField = testing::WindowText(rig.Dialog.Edit1->Handle());
        shownCaption = testing::WindowText(rig.Dialog.Handle());
        fieldFocused = GetFocus() == rig.Dialog.Edit1->Handle();
    });
    EXPECT_EQ(made, "Edit1");
    EXPECT_EQ(set, "ZOO");
    EXPECT_FALSE(windowMade);
    EXPECT_EQ(shownField, "");
    EXPECT_EQ(shownCaption, "Form3");
    EXPECT_TRUE(fieldFocused);
}

// ---- What the dialog looks like ----

TEST(Win32ProposalDialog, BorderlessYellowWithARedFrameAndGlyphsLeftOfTheCaptions) {
    DialogRig rig;
    TBoxCatcher catcher;
    RECT client{};
    LONG_PTR style = 0;
    std::vector<COLORREF> frame;
    COLORREF inside = 0;
    std::vector<std::string> captions;
    std::vector<bool> groundShown;
    std::vector<int> glyphGap;
    std::vector<HICON> icons;
    RunModal(rig.Dialog, [&] {
        const HWND dialog = rig.Dialog.Handle();
        // No icon of its own: the window manager's default, not the program's.
        icons = {testing::ShownIcon(dialog, ICON_BIG), testing::ShownIcon(dialog, ICON_SMALL)};
        GetClientRect(dialog, &client);
        style = GetWindowLongPtrW(dialog, GWL_STYLE);
        frame = {testing::PixelAt(dialog, 4, 100),   testing::PixelAt(dialog, 100, 4),
                 testing::PixelAt(dialog, 100, 180), testing::PixelAt(dialog, 352, 100),
                 testing::PixelAt(dialog, 8, 8),     testing::PixelAt(dialog, 348, 183)};
        inside = testing::PixelAt(dialog, 300, 40);
        for (const win32::TBitBtn* button : {rig.Dialog.BitBtn1, rig.Dialog.BitBtn2}) {
            captions.push_back(button->Caption());
            const HDC dc = GetDC(button->Handle());
            SelectObject(
                dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button->Handle(), WM_GETFONT, 0, 0)));
            const win32::TBitBtn::TLayout layout = button->Layout(dc);
            ReleaseDC(button->Handle(), dc);
            glyphGap.push_back(layout.Caption.x - (layout.Glyph.x + button->Glyph().Width()));
            // The glyph's corner is its olive ground: the button's face shows there instead.
            groundShown.push_back(testing::PixelAt(button->Handle(), layout.Glyph.x,
                                                   layout.Glyph.y) != RGB(128, 128, 0));
        }
    });
    EXPECT_EQ(client.right, 358);
    EXPECT_EQ(client.bottom, 184);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME), 0);
    EXPECT_EQ(icons, (std::vector<HICON>{nullptr, nullptr}));
    EXPECT_EQ(frame, std::vector<COLORREF>(6, RGB(255, 0, 0)));
    EXPECT_EQ(inside, RGB(255, 255, 0));
    EXPECT_EQ(captions, (std::vector<std::string>{"OK", "Annuler"}));
    EXPECT_EQ(glyphGap, (std::vector<int>{4, 4}));
    EXPECT_EQ(groundShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(rig.Dialog.BitBtn1->Glyph().Width(), 18);
    EXPECT_EQ(rig.Dialog.BitBtn1->Glyph().Height(), 18);
    EXPECT_EQ(rig.Dialog.Label1->Caption(), "Proposition");
}

TEST(Win32ProposalDialog, AMissingGlyphLeavesTheCaptionAlone) {
    const ScopedMissingResource missing("BBOK", ResourceType::Bitmap);
    DialogRig rig;
    EXPECT_TRUE(rig.Dialog.BitBtn1->Glyph().Empty());
    EXPECT_FALSE(rig.Dialog.BitBtn2->Glyph().Empty());
    EXPECT_EQ(rig.Dialog.BitBtn1->Caption(), "OK");
}

} // namespace
} // namespace vorla
