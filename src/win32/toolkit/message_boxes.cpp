// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/message_boxes.h"

#include "runtime/exceptions.h"
#include "win32/toolkit/owner_window.h"
#include "win32/toolkit/placement.h"
#include "win32/toolkit/text.h"

#include <cstdio>
#include <windows.h>

namespace vorla::win32 {
namespace {

UINT IconStyle(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Stop:
        return MB_ICONSTOP;
    case TMessageIcon::None:
        break;
    }
    return 0;
}

} // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon) {
    const HWND interrupted = GetActiveWindow();
    // The box belongs to the window it interrupts, as a dialog belongs to its owner: the system
    // disables that window while the box is up and enables it again before the box goes, so that
    // the activation goes back to it. A box whose owner is disabled at that moment hands the
    // activation to whatever window the desktop finds next, another program's as often as not.
    // Without a window of ours in front, the application window owns it.
    const bool ownedByInterrupted = interrupted != nullptr && IsWindowVisible(interrupted);
    const HWND owner = ownedByInterrupted ? interrupted : TOwnerWindow::OwnerWindow();
    // Every other window of the program is disabled meanwhile; the owner is the system's to
    // disable and enable.
    TDisabledWindows disabled(owner);
    // The system centres a box on its owner's monitor: the application window, which has no
    // size, goes to the middle of the player's monitor first.
    if (!ownedByInterrupted && owner != nullptr) {
        const POINT middle = CentredIn(PlayersWorkArea(interrupted), 0, 0);
        SetWindowPos(owner, nullptr, middle.x, middle.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | IconStyle(icon) | MB_SETFOREGROUND);
    disabled.Restore();
    if (ownedByInterrupted && IsWindowVisible(interrupted) && GetActiveWindow() != interrupted) {
        SetActiveWindow(interrupted); // the window the box interrupted goes on
    }
    if (ownedByInterrupted) {
        AwaitKeyboardBack(interrupted);
    }
}

void ShowMessage(std::string_view text) {
    ShowMessageBox(TOwnerWindow::Title(), text, TMessageIcon::None);
}

TModalResult MessageDlg(std::string_view text, TMessageKind kind) {
    const TMessageLook look = MessageLook(kind);
    ShowMessageBox(look.Caption, text, look.Icon);
    return mrOk;
}

} // namespace vorla::win32
