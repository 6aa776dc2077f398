// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/exceptions.h"

#include <exception>
#include <string>
#include <utility>

// The program's default error handling: an exception that escapes an event handler is shown in
// the error box and the program goes on in the state the handler left. No exception ever
// crosses Qt's event loop: every place where the toolkit layer calls a handler goes through
// RunHandler, and the program's QApplication (TGuardedApplication) catches whatever is left.
namespace vorla::qt {

// The text the error box shows for an exception (runtime/exceptions.h), shared by every front end.
using vorla::ExceptionText;

// Shows the error box for `error`: caption the application title ("Vorla"), the stop icon, the
// exception's text and one "OK" button. Returns once the box is dismissed. Never throws; without
// a QApplication the text goes to standard error.
void ShowException(std::exception_ptr error) noexcept;

// Runs one event handler; an exception that escapes it is shown by ShowException. Returns true
// when the handler returned normally.
template <class Handler> bool RunHandler(Handler&& handler) noexcept {
    return RunGuarded(std::forward<Handler>(handler), ShowException);
}

} // namespace vorla::qt
