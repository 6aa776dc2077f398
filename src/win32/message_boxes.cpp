// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/message_boxes.h"

#include "win32/application.h"
#include "win32/text.h"

#include <windows.h>

namespace vorla::win32 {
namespace {

UINT IconStyle(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Stop:
        return MB_ICONSTOP;
    case TMessageIcon::Warning:
        return MB_ICONWARNING;
    case TMessageIcon::Information:
        return MB_ICONINFORMATION;
    case TMessageIcon::None:
        break;
    }
    return 0;
}

} // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon) {
    const HWND previouslyActive = GetActiveWindow();
    // Every window of the program is disabled, the owner included, so the box itself leaves the
    // owner's state alone and puts back nothing we did not take.
    TDisabledWindows disabled(nullptr);
    MessageBoxW(TApplication::OwnerWindow(), Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | IconStyle(icon) | MB_SETFOREGROUND);
    disabled.Restore();
    if (previouslyActive != nullptr && IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive); // the window the box interrupted goes on
    }
}

void ShowMessage(std::string_view text) {
    ShowMessageBox(TApplication::Title(), text, TMessageIcon::None);
}

TModalResult MessageDlg(std::string_view text, TMessageKind kind) {
    switch (kind) {
    case TMessageKind::Error:
        ShowMessageBox("Erreur", text, TMessageIcon::Stop);
        break;
    case TMessageKind::Warning:
        ShowMessageBox("Avertissement", text, TMessageIcon::Warning);
        break;
    case TMessageKind::Information:
        ShowMessageBox("Information", text, TMessageIcon::Information);
        break;
    }
    return mrOk;
}

} // namespace vorla::win32
