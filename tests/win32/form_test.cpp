// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "win32/toolkit/application.h"
#include "win32/toolkit/dpi.h"
#include "win32/toolkit/form.h"
#include "win32_support.h"

#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name
using testing::RunModal;

// A framed form with an edit field and two push buttons, as the program's windows have them.
struct FormRig {
    FormRig() {
        Edit = Form.Add<win32::TEdit>(10, 10, 120, 21, "Edit1");
        First = Form.Add<win32::TButton>(10, 50, 80, 30, "Un");
        Second = Form.Add<win32::TButton>(100, 50, 80, 30, "Deux");
    }
    win32::TApplication Application;
    win32::TForm Form{{.Border = TBorderStyle::Single, .ClientWidth = 300, .ClientHeight = 200}};
    win32::TEdit* Edit;
    win32::TButton* First;
    win32::TButton* Second;
    win32::TFontRef Font = win32::MakeFont("Courier New", 20, true);
};

std::string Hex(COLORREF colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text.data();
}

// ---- What is set before the form's window exists ----

// Each row sets something on the form or a control, then reads it back from the system's
// windows while the form is shown.
struct PropertyRow {
    std::string name;
    std::function<void(FormRig&)> set;
    std::function<std::string(FormRig&)> read;
    std::string shown;
};

class Win32FormBeforeItsWindow : public ::testing::TestWithParam<PropertyRow> {};

// The form is shown the same whether a property was set before its window was made or while it
// was on the screen; setting it makes no window.
TEST_P(Win32FormBeforeItsWindow, ShowsWhatWasSetAsIfSetOnTheWindow) {
    const PropertyRow& row = GetParam();
    std::string setBefore;
    std::string setWhileShown;
    {
        FormRig rig;
        row.set(rig);
        EXPECT_FALSE(rig.Form.HandleAllocated());
        EXPECT_FALSE(rig.Edit->HandleAllocated());
        RunModal(rig.Form, [&] { setBefore = row.read(rig); });
    }
    {
        FormRig rig;
        RunModal(rig.Form, [&] {
            row.set(rig);
            testing::Pump();
            setWhileShown = row.read(rig);
        });
    }
    EXPECT_EQ(setBefore, row.shown);
    EXPECT_EQ(setWhileShown, row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, Win32FormBeforeItsWindow,
    ::testing::Values(
        PropertyRow{"Caption", [](FormRig& rig) { rig.Form.SetCaption("Propos\xE9 \x80"); },
                    [](FormRig& rig) { return testing::WindowText(rig.Form.Handle()); },
                    "Propos\xE9 \x80"},
        PropertyRow{"ClientSize", [](FormRig& rig) { rig.Form.SetClientSize(320, 150); },
                    [](FormRig& rig) {
                        RECT client{};
                        GetClientRect(rig.Form.Handle(), &client);
                        return std::to_string(client.right) + "x" + std::to_string(client.bottom);
                    },
                    "320x150"},
        PropertyRow{"Colour", [](FormRig& rig) { rig.Form.SetColor(RGB(255, 255, 0)); },
                    [](FormRig& rig) {
                        UpdateWindow(rig.Form.Handle());
                        return Hex(testing::PixelAt(rig.Form.Handle(), 250, 150));
                    },
                    "FFFF00"},
        PropertyRow{"EditText", [](FormRig& rig) { rig.Edit->SetText("Z\xE9ro"); },
                    [](FormRig& rig) { return testing::WindowText(rig.Edit->Handle()); },
                    "Z\xE9ro"},
        PropertyRow{"ControlBounds", [](FormRig& rig) { rig.First->SetBounds(120, 90, 90, 40); },
                    [](FormRig& rig) {
                        RECT frame{};
                        GetWindowRect(rig.First->Handle(), &frame);
                        MapWindowPoints(nullptr, rig.Form.Handle(),
                                        reinterpret_cast<POINT*>(&frame), 2);
                        return std::to_string(frame.left) + "," + std::to_string(frame.top) + " " +
                               std::to_string(frame.right - frame.left) + "x" +
                               std::to_string(frame.bottom - frame.top);
                    },
                    "120,90 90x40"},
        PropertyRow{"ControlHidden", [](FormRig& rig) { rig.Second->SetVisible(false); },
                    [](FormRig& rig) {
                        return std::string(IsWindowVisible(rig.Second->Handle()) ? "shown"
                                                                                 : "hidden") +
                               (IsWindowVisible(rig.First->Handle()) ? " shown" : " hidden");
                    },
                    "hidden shown"},
        PropertyRow{"ControlFont", [](FormRig& rig) { rig.First->SetFont(rig.Font); },
                    [](FormRig& rig) {
                        const auto font = reinterpret_cast<HFONT>(
                            SendMessageW(rig.First->Handle(), WM_GETFONT, 0, 0));
                        return std::string(font == rig.Font->Handle() ? "own" : "other") +
                               (font == win32::WindowFont()->Handle() ? " window" : " other");
                    },
                    "own other"},
        // The focus is in the edit field: the default button looks it, the other does not.
        PropertyRow{"DefaultButton", [](FormRig& rig) { rig.Second->SetDefault(true); },
                    [](FormRig& rig) {
                        std::string looks;
                        for (const win32::TButton* button : {rig.First, rig.Second}) {
                            const LONG_PTR style = GetWindowLongPtrW(button->Handle(), GWL_STYLE);
                            looks += (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? "D" : "-";
                        }
                        return looks;
                    },
                    "-D"},
        PropertyRow{"ActiveControl", [](FormRig& rig) { rig.Second->SetFocus(); },
                    [](FormRig& rig) {
                        return std::string(rig.Second->Focused() ? "second" : "elsewhere");
                    },
                    "second"}),
    ::vorla::testing::RowName());

TEST(Win32FormBeforeItsWindow, ReadsTheHeldValuesWithoutMakingAWindow) {
    FormRig rig;
    rig.Form.SetCaption("Titre");
    rig.Edit->SetText("ZOO");
    EXPECT_EQ(rig.Form.Caption(), "Titre");
    EXPECT_EQ(rig.Edit->Text(), "ZOO");
    EXPECT_EQ(rig.First->Caption(), "Un");
    EXPECT_FALSE(rig.Form.Visible());
    EXPECT_FALSE(rig.Edit->Focused());
    EXPECT_TRUE(rig.Edit->TabStop());
    EXPECT_EQ(rig.Form.ClientWidth(), 300);
    EXPECT_FALSE(rig.Form.HandleAllocated());
    for (const win32::TWinControl* control :
         {static_cast<win32::TWinControl*>(rig.Edit), static_cast<win32::TWinControl*>(rig.First),
          static_cast<win32::TWinControl*>(rig.Second)}) {
        EXPECT_FALSE(control->HandleAllocated());
    }
    // The application window is the program's only window.
    EXPECT_EQ(testing::ProgramWindows(), std::vector<HWND>{win32::TApplication::OwnerWindow()});
}

TEST(Win32FormBeforeItsWindow,
     AskingForAControlsHandleMakesTheFormsWindowHiddenWithAllItsControls) {
    FormRig rig;
    rig.Edit->SetText("ZOO");
    const HWND edit = rig.Edit->Handle();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(rig.Form.HandleAllocated());
    EXPECT_FALSE(rig.Form.Visible());
    EXPECT_EQ(GetParent(edit), rig.Form.Handle());
    EXPECT_EQ(GetWindow(rig.Form.Handle(), GW_OWNER), win32::TApplication::OwnerWindow());
    EXPECT_EQ(win32::TWinControl::FromHandle(edit), rig.Edit);
    // In the order they were made, which is the focus order.
    std::vector<HWND> children;
    for (HWND child = GetWindow(rig.Form.Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    EXPECT_EQ(children, (std::vector<HWND>{edit, rig.First->Handle(), rig.Second->Handle()}));
    EXPECT_EQ(rig.Edit->Text(), "ZOO");
    EXPECT_EQ(testing::WindowText(edit), "ZOO");
}

TEST(Win32FormBeforeItsWindow, FirstShownCentredAndTabGoesRoundTheControlsInOrder) {
    FormRig rig;
    RECT frame{};
    std::vector<HWND> focus;
    RunModal(rig.Form, [&] {
        GetWindowRect(rig.Form.Handle(), &frame);
        focus.push_back(GetFocus());
        for (int i = 0; i < 3; ++i) {
            testing::Press(VK_TAB);
            focus.push_back(GetFocus());
        }
    });
    EXPECT_NEAR(testing::Centre(frame).x, testing::ScreenCentre().x, 1);
    EXPECT_NEAR(testing::Centre(frame).y, testing::ScreenCentre().y, 1);
    EXPECT_EQ(focus, (std::vector<HWND>{rig.Edit->Handle(), rig.First->Handle(),
                                        rig.Second->Handle(), rig.Edit->Handle()}));
}

TEST(Win32FormBeforeItsWindow, AControlAddedToAShownFormGetsItsWindowAtOnce) {
    FormRig rig;
    HWND added = nullptr;
    bool shown = false;
    std::string caption;
    RunModal(rig.Form, [&] {
        const win32::TButton* button = rig.Form.Add<win32::TButton>(10, 100, 80, 30, "Trois");
        added = button->HandleAllocated() ? button->Handle() : nullptr;
        shown = IsWindowVisible(added) != FALSE;
        caption = testing::WindowText(added);
    });
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, "Trois");
}

// ---- Where a form opens again ----

struct PlaceRow {
    std::string name;
    // Where the player left the form, from the screen's size and the form's frame, and how far
    // its client area lies below its top edge.
    std::function<POINT(SIZE screen, SIZE frame, int clientTop)> leftAt;
    bool centred; // opened again centred, else where it was left
};

class Win32FormPlacement : public ::testing::TestWithParam<PlaceRow> {};

// Shown, hidden, left somewhere, shown again: where the player can still take it by its caption
// bar it stays; else it is centred again, as at its first showing.
TEST_P(Win32FormPlacement, OpensAgainWhereThePlayerCanReachIt) {
    const PlaceRow& row = GetParam();
    FormRig rig;
    RECT first{};
    int clientTop = 0;
    RunModal(rig.Form, [&] {
        GetWindowRect(rig.Form.Handle(), &first);
        POINT client{0, 0};
        ClientToScreen(rig.Form.Handle(), &client);
        clientTop = client.y - first.top;
    });
    const SIZE frame{first.right - first.left, first.bottom - first.top};
    const POINT left = row.leftAt(
        SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, frame, clientTop);
    SetWindowPos(rig.Form.Handle(), nullptr, left.x, left.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT again{};
    RunModal(rig.Form, [&] { GetWindowRect(rig.Form.Handle(), &again); });
    if (row.centred) {
        EXPECT_NEAR(testing::Centre(again).x, testing::ScreenCentre().x, 1);
        EXPECT_NEAR(testing::Centre(again).y, testing::ScreenCentre().y, 1);
    } else {
        EXPECT_EQ(again.left, left.x);
        EXPECT_EQ(again.top, left.y);
    }
}

// The places of the rows below.
POINT OnTheScreen(SIZE /*screen*/, SIZE /*frame*/, int /*clientTop*/) {
    return {10, 20};
}
POINT AThirdOffTheLeftEdge(SIZE /*screen*/, SIZE frame, int /*clientTop*/) {
    return {-frame.cx / 3, 40};
}
POINT OnNoMonitor(SIZE /*screen*/, SIZE /*frame*/, int /*clientTop*/) {
    return {-10000, -10000};
}
POINT MostlyOffTheRightEdge(SIZE screen, SIZE frame, int /*clientTop*/) {
    return {screen.cx - frame.cx / 4, 40};
}
POINT CaptionBarAboveTheScreen(SIZE /*screen*/, SIZE /*frame*/, int clientTop) {
    return {40, -clientTop};
}

const std::vector<PlaceRow> PlaceRows = {
    {"OnTheScreen", OnTheScreen, false},
    {"AThirdOffTheLeftEdge", AThirdOffTheLeftEdge, false},
    // A monitor since unplugged.
    {"OnNoMonitor", OnNoMonitor, true},
    {"MostlyOffTheRightEdge", MostlyOffTheRightEdge, true},
    // Its surface on the screen, its caption bar above it.
    {"CaptionBarAboveTheScreen", CaptionBarAboveTheScreen, true},
};

INSTANTIATE_TEST_SUITE_P(Places, Win32FormPlacement, ::testing::ValuesIn(PlaceRows),
                         ::vorla::testing::RowName());

// ---- Moved to a monitor of another DPI ----

struct ScaledSizeRow {
    std::string name;
    TBorderStyle border;
    int dpi;
};

class Win32FormDpiScaledSize : public ::testing::TestWithParam<ScaledSizeRow> {};

// Asked its size at another DPI (WM_GETDPISCALEDSIZE), the form answers the frame whose client
// area is its own scaled exactly, which the system's linear guess of the whole frame misses by
// the caption bar's and borders' rounding.
TEST_P(Win32FormDpiScaledSize, AnswersTheFrameOfItsClientAreaScaled) {
    const ScaledSizeRow& row = GetParam();
    using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto adjustForDpi = reinterpret_cast<TAdjustForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi == nullptr) {
        GTEST_SKIP() << "the system has no AdjustWindowRectExForDpi";
    }
    win32::TApplication application;
    win32::TForm form({.Border = row.border, .ClientWidth = 301, .ClientHeight = 199});
    const HWND window = form.Handle();
    RECT frame{0, 0, MulDiv(301, row.dpi, 96), MulDiv(199, row.dpi, 96)};
    adjustForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                 static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                 static_cast<UINT>(row.dpi));
    SIZE size{-1, -1}; // the system's guess, to be replaced
    const LRESULT answered =
        SendMessageW(window, win32::WmGetDpiScaledSize, static_cast<WPARAM>(row.dpi),
                     reinterpret_cast<LPARAM>(&size));
    EXPECT_TRUE(answered);
    EXPECT_EQ(size.cx, frame.right - frame.left);
    EXPECT_EQ(size.cy, frame.bottom - frame.top);
    if (row.dpi == 96) {
        RECT shown{};
        GetWindowRect(window, &shown);
        EXPECT_EQ(size.cx, shown.right - shown.left);
        EXPECT_EQ(size.cy, shown.bottom - shown.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dpis, Win32FormDpiScaledSize,
    ::testing::Values(ScaledSizeRow{"FramedAt96", TBorderStyle::Single, 96},
                      ScaledSizeRow{"FramedAt120", TBorderStyle::Single, 120},
                      ScaledSizeRow{"FramedAt144", TBorderStyle::Single, 144},
                      ScaledSizeRow{"FramedAt192", TBorderStyle::Single, 192},
                      ScaledSizeRow{"BorderlessAt144", TBorderStyle::None, 144},
                      ScaledSizeRow{"BorderlessAt192", TBorderStyle::None, 192}),
    ::vorla::testing::RowName());

} // namespace
} // namespace vorla
