// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"

#include <string_view>

// The program's modal message boxes. Each is made for the occasion and freed once dismissed; the
// calling handler waits inside the box's modal loop, during which every window of the program is
// still repainted but takes no input. Texts are Windows-1252, shown as plain text (no markup);
// each line feed starts a new line, and long lines are wrapped by Qt's message box (at half the
// screen's width, at most 500 pixels). The box is centred on the screen and has one button "OK",
// which is its default and cancel button: Enter, Esc, a click on it or the close box dismiss it.
namespace vorla::qt {

// A box with the given caption, icon and text; returns once dismissed.
void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon);

// A notice of the game: caption the application title ("Vorla"), no icon.
void ShowMessage(std::string_view text);

// A dialog box of the given kind with one "OK" button; returns mrOk once dismissed.
TModalResult MessageDlg(std::string_view text, TMessageKind kind);

} // namespace vorla::qt
