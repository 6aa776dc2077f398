// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "win32/toolkit/com_scope.h"
#include "win32/toolkit/spoken.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

// What a screen reader finds in the windows through Active Accessibility, asked as a screen
// reader asks (the system sends the window WM_GETOBJECT first), and what it is told of each
// move. The words themselves are the rules' (tests/rules/spoken_test.cpp).

using ::testing::ElementsAre;
using testing::GameRig;
using testing::RunModal;
using testing::TBoxCatcher;
using testing::Type;

// The accessible name of a window's client area.
std::string AccessibleName(HWND window) {
    const win32::TComScope com; // as a screen reader has it: the accessible objects come through it
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return "<no accessible object>";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text = "<no name>";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        text = win32::Narrow(name);
    }
    SysFreeString(name);
    accessible->Release();
    return text;
}

// The names of the window's children that take no room on the screen, in the order made.
std::vector<std::string> UnseenParts(HWND window) {
    std::vector<std::string> names;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        if (IsRectEmpty(&place) != FALSE && IsWindowVisible(child) != FALSE) {
            names.push_back(AccessibleName(child));
        }
    }
    return names;
}

// The texts of the live regions that said they changed while it lives, in order. The hook
// runs within the program (in context), as the event is raised.
class LiveRegionListener {
public:
    LiveRegionListener()
        : hook_(SetWinEventHook(win32::LiveRegionChanged, win32::LiveRegionChanged,
                                GetModuleHandleW(nullptr), &Heard, GetCurrentProcessId(),
                                GetCurrentThreadId(), WINEVENT_INCONTEXT)) {
        heard().clear();
    }
    ~LiveRegionListener() { UnhookWinEvent(hook_); }
    LiveRegionListener(const LiveRegionListener&) = delete;
    LiveRegionListener& operator=(const LiveRegionListener&) = delete;

    bool Listening() const { return hook_ != nullptr; }

    static std::vector<std::string>& heard() {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                               DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF) {
            heard().push_back(win32::WindowText(window));
        }
    }

    HWINEVENTHOOK hook_;
};

TEST(Win32Spoken, EveryPartOfTheGameWindowReadsItsSpokenText) {
    GameRig rig;
    TBoxCatcher catcher;
    std::vector<std::string> parts;
    RunModal(rig.Window, [&] {
        Type(L"a");
        parts = UnseenParts(rig.Window.Handle());
    });
    EXPECT_THAT(parts,
                ElementsAre("Mot de 3 lettres : Z, 2 lettres cach\xE9"
                            "es",
                            "Question 1 sur 20", "Score : 0 sur 20",
                            "Lettre propos\xE9"
                            "e : A",
                            "Figure : 1 trait sur 11", "A n'est pas dans le mot : 1 trait sur 11"));
}

TEST(Win32Spoken, EachMoveIsSaidInTheLiveRegion) {
    GameRig rig;
    TBoxCatcher catcher;
    const LiveRegionListener listener;
    ASSERT_TRUE(listener.Listening());
    HWND focused = nullptr;
    RunModal(rig.Window, [&] {
        LiveRegionListener::heard().clear(); // what the window said on opening
        Type(L"ao");
        focused = GetFocus();
    });
    EXPECT_THAT(LiveRegionListener::heard(),
                ElementsAre("A n'est pas dans le mot : 1 trait sur 11",
                            "O est dans le mot : positions 2 et 3",
                            "Question 2 sur 20 : mot de 3 lettres, commen\xE7"
                            "ant par Z"));
    EXPECT_EQ(focused, rig.Window.Button1->Handle());
}

TEST(Win32Spoken, TheDialogIsNamedForWhatItIsAndItsFieldByItsLabel) {
    GameRig rig;
    const HWND dialog = rig.Dialog.Handle();
    EXPECT_EQ(AccessibleName(dialog), "Proposer un mot");
    EXPECT_EQ(win32::WindowText(dialog), "Form3");
    EXPECT_EQ(AccessibleName(rig.Dialog.Edit1->Handle()), "Proposition");
}

} // namespace
} // namespace vorla
