// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/exceptions.h"

#include <exception>
#include <utility>

// The program's default error handling: an exception that escapes an event handler is shown in
// the error box and the program goes on in the state the handler left. No exception ever
// crosses the system's message loop: every window procedure and timer of the toolkit layer
// calls its handlers through RunHandler, and the application's loop catches whatever is left.
namespace vorla::win32 {

// Shows the error box for `error`: caption the application title, the stop icon, the error's
// text (ExceptionText) and one "OK" button. Returns once the box is dismissed. Never throws.
void ShowException(std::exception_ptr error) noexcept;

// Runs one event handler; an error that escapes it is shown by ShowException, and the program
// goes on in the state the handler left. Returns true when the handler returned normally.
template <class Handler> bool RunHandler(Handler&& handler) noexcept {
    return RunGuarded(std::forward<Handler>(handler), ShowException);
}

} // namespace vorla::win32
