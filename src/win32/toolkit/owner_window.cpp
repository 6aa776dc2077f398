// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/owner_window.h"

#include "layout/vocabulary.h"
#include "win32/toolkit/text.h"

#include <algorithm>

namespace vorla::win32 {
namespace {

std::string& TitleText() {
    static std::string title = ApplicationTitle;
    return title;
}

TOwnerWindow* owner = nullptr;

} // namespace

void TOwnerWindow::BecomeOwner() {
    owner = this;
}

void TOwnerWindow::StopOwning() {
    if (owner == this) {
        owner = nullptr;
    }
}

HWND TOwnerWindow::OwnerWindow() {
    return owner != nullptr ? owner->handle_ : nullptr;
}

HICON TOwnerWindow::ProgramIcon() {
    static const HICON icon = [] {
        const HICON program = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
        return program != nullptr ? program : LoadIconW(nullptr, IDI_APPLICATION);
    }();
    return icon;
}

const std::string& TOwnerWindow::Title() {
    return TitleText();
}

void TOwnerWindow::SetTitle(std::string_view title) {
    TitleText() = title;
    if (owner != nullptr) {
        SetWindowTextW(owner->handle_, Widen(title).c_str());
    }
}

namespace {

struct TDisableSearch {
    HWND keep;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    const auto* search = reinterpret_cast<const TDisableSearch*>(data);
    if (window != search->keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
        search->found->push_back(window);
    }
    return TRUE;
}

} // namespace

TDisabledWindows::TDisabledWindows(HWND keep) {
    TDisableSearch search{keep, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&search));
    for (const HWND window : disabled_) {
        EnableWindow(window, FALSE);
    }
}

TDisabledWindows::~TDisabledWindows() {
    Restore();
}

void TDisabledWindows::Restore() {
    // Last disabled, first enabled again.
    std::for_each(disabled_.rbegin(), disabled_.rend(), [](HWND window) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    });
    disabled_.clear();
}

namespace {

bool RunsUnderWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

// The window awaited, and whether the offer came: Wine hands the window manager's offer to the
// window as the activation a click would make (WM_MOUSEACTIVATE), sent within this thread.
HWND awaited = nullptr;
bool offered = false;

LRESULT CALLBACK WatchOffer(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == WM_MOUSEACTIVATE && sent->hwnd == awaited) {
            offered = true;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void AwaitKeyboardBack(HWND window) {
    constexpr DWORD Limit = 250; // milliseconds
    if (!RunsUnderWine() || window == nullptr || awaited != nullptr) {
        return;
    }
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchOffer, nullptr, GetCurrentThreadId());
    if (hook == nullptr) {
        return;
    }
    awaited = window;
    offered = false;
    // Wine reads the X events of a kind when it waits for messages of that kind: the window
    // manager's come as posted messages; key presses stay queued.
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; !offered && waited < Limit; waited = GetTickCount() - start) {
        MsgWaitForMultipleObjectsEx(0, nullptr, Limit - waited, QS_POSTMESSAGE | QS_SENDMESSAGE, 0);
        MSG message{};
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // what came is seen
    }
    awaited = nullptr;
    UnhookWindowsHookEx(hook);
}

} // namespace vorla::win32
