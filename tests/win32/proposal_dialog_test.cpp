// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout_checks.h"
#include "row_name.h"
#include "runtime/resources.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/toolkit/application.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name
using testing::RunModal;
using testing::TBoxCatcher;
using testing::Type;

// The application object and the dialog, as the program has them.
struct DialogRig {
    win32::TApplication Application;
    win32::TForm3 Dialog;
};

// What the dialog does with the player's keys, clicks and pastes is played by the behaviour
// scenarios (tests/behaviour) on both front ends; here, what only the Win32 dialog shows: its
// field's own paste message, which its context menu's Paste sends.

// ---- What a paste puts into the field ----

// The context menu's Paste sends the field WM_PASTE, as Shift+Insert (the behaviour scenarios')
// does; the text has a letter without a Windows-1252 code, which those scenarios cannot paste.
TEST(Win32ProposalDialog, ThePasteMessageKeepsWhatTypingTheTextWouldHaveKept) {
    DialogRig rig;
    TBoxCatcher catcher;
    std::string field;
    ASSERT_TRUE(testing::CopyToClipboard(L"\u0151 d\u00E9j\u00E0-vu 2 \u20AC\r\n"));
    RunModal(rig.Dialog, [&] {
        Type(L"zo");
        SendMessageW(rig.Dialog.Edit1->Handle(), WM_PASTE, 0, 0);
        field = rig.Dialog.Edit1->Text();
    });
    EXPECT_EQ(field, "ZODEJVU");
    EXPECT_TRUE(catcher.Boxes().empty());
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
    std::vector<COLORREF> frame;
    COLORREF inside = 0;
    std::vector<std::string> captions;
    std::vector<bool> groundShown;
    std::vector<int> glyphGap;
    std::vector<int> marginsApart;
    std::vector<HICON> icons;
    RunModal(rig.Dialog, [&] {
        const HWND dialog = rig.Dialog.Handle();
        // No icon of its own: the window manager's default, not the program's.
        icons = {testing::ShownIcon(dialog, ICON_BIG), testing::ShownIcon(dialog, ICON_SMALL)};
        testing::ExpectLaidOut(rig.Dialog, rig.Dialog.Controls(), layout::ProposalDialog);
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
            // The caption's ink as drawn: the dark columns right of the glyph's box, inside the
            // button's frames.
            RECT client{};
            GetClientRect(button->Handle(), &client);
            const int boxEnd = layout.Glyph.x + button->Glyph().Width();
            int inkFirst = -1;
            int inkLast = -1;
            for (int x = boxEnd; x < client.right - 6; ++x) {
                for (int y = 4; y < client.bottom - 4; ++y) {
                    const COLORREF pixel = testing::PixelAt(button->Handle(), x, y);
                    if (std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 128) {
                        inkFirst = inkFirst < 0 ? x : inkFirst;
                        inkLast = x;
                        break;
                    }
                }
            }
            glyphGap.push_back(inkFirst - boxEnd);
            marginsApart.push_back((client.right - 1 - inkLast) - layout.Glyph.x);
            // The glyph's corner is its olive ground: the button's face shows there instead.
            groundShown.push_back(testing::PixelAt(button->Handle(), layout.Glyph.x,
                                                   layout.Glyph.y) != RGB(128, 128, 0));
        }
    });
    EXPECT_EQ(icons, (std::vector<HICON>{nullptr, nullptr}));
    EXPECT_EQ(frame, std::vector<COLORREF>(6, RGB(255, 0, 0)));
    EXPECT_EQ(inside, RGB(255, 255, 0));
    EXPECT_EQ(captions, (std::vector<std::string>{"OK", "Annuler"}));
    // Four pixels from the glyph's box to the caption's ink, the pair centred: within a pixel,
    // for the ink's smoothed edges.
    ASSERT_EQ(glyphGap.size(), 2u);
    for (std::size_t i = 0; i < glyphGap.size(); ++i) {
        EXPECT_NEAR(glyphGap[i], 4, 1) << captions[i];
        EXPECT_NEAR(marginsApart[i], 0, 1) << captions[i] << ": right margin less left margin";
    }
    EXPECT_EQ(groundShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(rig.Dialog.BitBtn1->Glyph().Width(), 18);
    EXPECT_EQ(rig.Dialog.BitBtn1->Glyph().Height(), 18);
    EXPECT_EQ(rig.Dialog.Label1->Caption(), "Proposition");
}

// ---- Keyboard cues ----

// While it lives, the system hides the focus and the keyboard cues until the keyboard is used
// (the default of Windows), whatever the desktop had before.
class TCuesHiddenUntilKeyboardUsed {
public:
    TCuesHiddenUntilKeyboardUsed() {
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &saved_, 0);
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(FALSE), 0);
    }
    ~TCuesHiddenUntilKeyboardUsed() {
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0,
                              reinterpret_cast<void*>(static_cast<UINT_PTR>(saved_)), 0);
    }
    TCuesHiddenUntilKeyboardUsed(const TCuesHiddenUntilKeyboardUsed&) = delete;
    TCuesHiddenUntilKeyboardUsed& operator=(const TCuesHiddenUntilKeyboardUsed&) = delete;

private:
    BOOL saved_ = FALSE;
};

// The UI state changes asked of a window (WM_CHANGEUISTATE), as "action:flags", recorded while
// the watch lives. Wine keeps no UI state (WM_QUERYUISTATE answers 0 whatever was asked): what
// the form asks is what a test can see there.
class TUiStateRequests {
public:
    TUiStateRequests() {
        live = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId());
    }
    ~TUiStateRequests() {
        UnhookWindowsHookEx(hook_);
        live = nullptr;
    }
    TUiStateRequests(const TUiStateRequests&) = delete;
    TUiStateRequests& operator=(const TUiStateRequests&) = delete;

    // Those asked of `window`.
    std::vector<std::string> Of(HWND window) const {
        std::vector<std::string> asked;
        for (const auto& [target, request] : requests_) {
            if (target == window) {
                asked.push_back(request);
            }
        }
        return asked;
    }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && live != nullptr && call->message == WM_CHANGEUISTATE) {
            live->requests_.emplace_back(call->hwnd, std::to_string(LOWORD(call->wParam)) + ":" +
                                                         std::to_string(HIWORD(call->wParam)));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline TUiStateRequests* live = nullptr;
    HHOOK hook_ = nullptr;
    std::vector<std::pair<HWND, std::string>> requests_;
};

const std::string Initialize = std::to_string(UIS_INITIALIZE) + ":0";
const std::string ShowCues =
    std::to_string(UIS_CLEAR) + ":" + std::to_string(UISF_HIDEFOCUS | UISF_HIDEACCEL);

// The row of pixels where a glyph button draws its focus rectangle, 4 pixels inside its edges.
std::vector<COLORREF> FocusRow(HWND button) {
    UpdateWindow(button);
    RECT client{};
    GetClientRect(button, &client);
    std::vector<COLORREF> row;
    for (int x = 5; x < client.right - 5; ++x) {
        row.push_back(testing::PixelAt(button, x, 4));
    }
    return row;
}

struct CueKeyRow {
    std::string name;
    UINT message;
    UINT key;
    bool shows; // the focus and the keyboard cues afterwards
};

class Win32KeyboardCues : public ::testing::TestWithParam<CueKeyRow> {};

// As the system's dialogs do: shown, the dialog has the system set its cues from the last input
// (hidden after the mouse where the player set them so); moving about it with the keyboard shows
// them, typing does not.
TEST_P(Win32KeyboardCues, ShownOnceTheKeyboardMovesAboutTheDialog) {
    const CueKeyRow& row = GetParam();
    const TCuesHiddenUntilKeyboardUsed hidden;
    DialogRig rig;
    TBoxCatcher catcher;
    const TUiStateRequests requests;
    std::vector<std::string> whenShown;
    RunModal(rig.Dialog, [&] {
        whenShown = requests.Of(rig.Dialog.Handle());
        PostMessageW(rig.Dialog.Edit1->Handle(), row.message, row.key, 1);
        testing::Pump();
    });
    EXPECT_EQ(whenShown, std::vector<std::string>{Initialize});
    std::vector<std::string> expected{Initialize};
    if (row.shows) {
        expected.push_back(ShowCues);
    }
    EXPECT_EQ(requests.Of(rig.Dialog.Handle()), expected);
    // Where the system keeps the UI state (Windows), the field follows the dialog's.
    if ((SendMessageW(rig.Dialog.Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0) {
        EXPECT_EQ(SendMessageW(rig.Dialog.Edit1->Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS,
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32KeyboardCues,
                         ::testing::Values(CueKeyRow{"Tab", WM_KEYDOWN, VK_TAB, true},
                                           CueKeyRow{"ArrowDown", WM_KEYDOWN, VK_DOWN, true},
                                           CueKeyRow{"ArrowLeft", WM_KEYDOWN, VK_LEFT, true},
                                           CueKeyRow{"Alt", WM_SYSKEYDOWN, VK_MENU, true},
                                           CueKeyRow{"Letter", WM_KEYDOWN, 'A', false},
                                           CueKeyRow{"Shift", WM_KEYDOWN, VK_SHIFT, false}),
                         ::vorla::testing::RowName());

// Tab onto OK: the button draws its focus rectangle, which it did not draw before. On Windows
// with the cues hidden it draws it only once its form has shown them; Wine, which keeps no UI
// state, draws it whatever the form asked.
TEST(Win32KeyboardCues, TabOntoAButtonDrawsItsFocusRectangle) {
    const TCuesHiddenUntilKeyboardUsed hidden;
    DialogRig rig;
    TBoxCatcher catcher;
    std::vector<COLORREF> before;
    std::vector<COLORREF> after;
    bool focused = false;
    RunModal(rig.Dialog, [&] {
        const HWND ok = rig.Dialog.BitBtn1->Handle();
        before = FocusRow(ok);
        testing::Press(VK_TAB);
        focused = GetFocus() == ok;
        after = FocusRow(ok);
    });
    ASSERT_TRUE(focused);
    ASSERT_EQ(before.size(), after.size());
    std::size_t dots = 0;
    for (std::size_t x = 0; x < before.size(); ++x) {
        if (before[x] != after[x]) {
            ++dots;
        }
    }
    // A dotted line: every other pixel.
    EXPECT_GE(dots, before.size() / 3);
}

// ---- Readable in the high-contrast themes ----

// While it lives, the system's window text has the given colour.
class TWindowTextColour {
public:
    explicit TWindowTextColour(COLORREF colour)
        : saved_(GetSysColor(COLOR_WINDOWTEXT)) {
        Set(colour);
    }
    ~TWindowTextColour() { Set(saved_); }
    TWindowTextColour(const TWindowTextColour&) = delete;
    TWindowTextColour& operator=(const TWindowTextColour&) = delete;

private:
    static void Set(COLORREF colour) {
        const INT element = COLOR_WINDOWTEXT;
        SetSysColors(1, &element, &colour);
    }
    COLORREF saved_;
};

struct LabelColourRow {
    std::string name;
    COLORREF windowText;
    COLORREF drawn;
};

class Win32ProposalLabel : public ::testing::TestWithParam<LabelColourRow> {};

// "Proposition" on the dialog's yellow: in the system's window-text colour where that reads on
// yellow, else in black.
TEST_P(Win32ProposalLabel, ReadsOnTheYellowWhateverTheWindowTextColour) {
    const LabelColourRow& row = GetParam();
    const TWindowTextColour theme(row.windowText);
    ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), row.windowText) << "the system's colour was not set";
    DialogRig rig;
    TBoxCatcher catcher;
    int drawn = 0;
    int windowText = 0;
    RunModal(rig.Dialog, [&] {
        const RECT label = rig.Dialog.Label1->DeviceRect();
        for (int y = label.top; y < label.bottom; ++y) {
            for (int x = label.left; x < label.right; ++x) {
                const COLORREF pixel = testing::PixelAt(rig.Dialog.Handle(), x, y);
                drawn += pixel == row.drawn ? 1 : 0;
                windowText += pixel == row.windowText ? 1 : 0;
            }
        }
    });
    EXPECT_EQ(rig.Dialog.Label1->Color(), row.drawn);
    EXPECT_GT(drawn, 20) << "the label's letters";
    if (row.windowText != row.drawn) {
        EXPECT_EQ(windowText, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Themes, Win32ProposalLabel,
    ::testing::Values(LabelColourRow{"DefaultBlack", RGB(0, 0, 0), RGB(0, 0, 0)},
                      LabelColourRow{"HighContrastWhite", RGB(255, 255, 255), RGB(0, 0, 0)},
                      LabelColourRow{"HighContrastGreen", RGB(0, 255, 0), RGB(0, 0, 0)},
                      LabelColourRow{"NavyReads", RGB(0, 0, 128), RGB(0, 0, 128)}),
    ::vorla::testing::RowName());

TEST(Win32ProposalDialog, AMissingGlyphLeavesTheCaptionAlone) {
    const ScopedMissingResource missing("BBOK", ResourceType::Bitmap);
    DialogRig rig;
    EXPECT_TRUE(rig.Dialog.BitBtn1->Glyph().Empty());
    EXPECT_FALSE(rig.Dialog.BitBtn2->Glyph().Empty());
    EXPECT_EQ(rig.Dialog.BitBtn1->Caption(), "OK");
}

} // namespace
} // namespace vorla
