// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"

#include <string_view>

// The program's modal message boxes: the system's own (MessageBoxW), owned by the window they
// interrupt (the active one; else the application window), so without a taskbar entry of their
// own. While one is up every other window of the program is disabled but still repainted; the
// call returns once the box is dismissed, and the window that was active is active again.
// Texts are Windows-1252; each line feed starts a new line. One button "OK", which Enter, Esc, a
// click or the close box press alike.
namespace vorla::win32 {

void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon);

// A notice of the game: caption the application title ("Vorla"), no icon.
void ShowMessage(std::string_view text);

// A dialog box of the given kind with one "OK" button; returns mrOk once dismissed.
TModalResult MessageDlg(std::string_view text, TMessageKind kind);

} // namespace vorla::win32
