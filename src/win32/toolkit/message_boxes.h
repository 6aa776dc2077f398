// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/exceptions.h"
#include "win32/toolkit/modal_result.h"

#include <exception>
#include <string_view>
#include <utility>

// The program's modal message boxes: the system's own (MessageBoxW), owned by the window they
// interrupt (the active one; else the application window), so without a taskbar entry of their
// own. While one is up every other window of the program is disabled but still repainted; the
// call returns once the box is dismissed, and the window that was active is active again.
// Texts are Windows-1252; each line feed starts a new line. One button "OK", which Enter, Esc, a
// click or the close box press alike.
namespace vorla::win32 {

enum class TMessageIcon { None, Stop };

void ShowMessageBox(std::string_view caption, std::string_view text, TMessageIcon icon);

// A notice of the game: caption the application title ("Vorla"), no icon.
void ShowMessage(std::string_view text);

// Kinds of dialog box, each with its caption and icon.
enum class TMessageKind {
    Error, // "Erreur", the error (stop) icon
};

// A dialog box of the given kind with one "OK" button; returns mrOk once dismissed.
TModalResult MessageDlg(std::string_view text, TMessageKind kind);

// Shows the error box for `error`: caption the application title, the stop icon, the error's
// text (ExceptionText) and one "OK" button. Never throws.
void ShowException(std::exception_ptr error) noexcept;

// Runs one event handler; an error that escapes it is shown by ShowException, and the program
// goes on in the state the handler left. Returns true when the handler returned normally.
template <class Handler> bool RunHandler(Handler&& handler) noexcept {
    return RunGuarded(std::forward<Handler>(handler), ShowException);
}

} // namespace vorla::win32
