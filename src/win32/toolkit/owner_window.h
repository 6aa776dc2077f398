// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace vorla::win32 {

// The hidden window that owns every form of the program (and, through them, every box) and shows
// the application title on the taskbar. The application object (application.h) is that window;
// forms and message boxes find it here without knowing the application.
class TOwnerWindow {
public:
    TOwnerWindow(const TOwnerWindow&) = delete;
    TOwnerWindow& operator=(const TOwnerWindow&) = delete;

    // The application title (Windows-1252), "Vorla" unless set otherwise.
    static const std::string& Title();
    static void SetTitle(std::string_view title);

    // The window that owns every form: the live owner window, else none.
    static HWND OwnerWindow();
    HWND Handle() const { return handle_; }

    // The program icon (resource MAINICON, else the system's application icon), shared: the
    // taskbar entry and the caption bars show it.
    static HICON ProgramIcon();

protected:
    TOwnerWindow() = default;
    ~TOwnerWindow() = default;

    // Makes this window, once created, the owner of every form and box made from then on; and
    // no longer, before it goes.
    void BecomeOwner();
    void StopOwning();

    HWND handle_ = nullptr;
};

// Disables every visible, enabled top-level window of the program except `keep`, for as long as
// it lives or until Restore(): what a modal window or box does to the others.
class TDisabledWindows {
public:
    explicit TDisabledWindows(HWND keep);
    ~TDisabledWindows();
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

    // Enables again what was disabled; later calls do nothing.
    void Restore();

private:
    std::vector<HWND> disabled_;
};

// Under Wine the X window manager, not the program, gives a window the keyboard: when a box
// closes, it offers the focus to the window the box leaves on top, a moment later. Returns once
// `window` has had that offer (or after a quarter of a second without it); on Windows, at once.
// Meanwhile the program handles what the system sends it, and typed keys wait their turn.
void AwaitKeyboardBack(HWND window);

} // namespace vorla::win32
