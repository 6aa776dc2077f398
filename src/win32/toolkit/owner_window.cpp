// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/owner_window.h"

#include "rules/handlers.h"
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

} // namespace vorla::win32
