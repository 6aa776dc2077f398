// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace vorla {

// Base of every error the program raises. The message is a Windows-1252 byte string, like every
// text of the rules; the windows convert it when they show it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A resource asked for by name is not in the program.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string& resourceName);
};

// An index outside a list.
class EStringListError : public Exception {
public:
    explicit EStringListError(std::int32_t index);
};

// The text shown for an error that escapes an event handler: the Windows-1252 Message() of a
// vorla::Exception, what() of any other std::exception, a fixed text for anything else.
std::string ExceptionText(std::exception_ptr error);

// Runs one event handler; an exception that escapes it goes to `showError` (which must not
// throw), and the program goes on in the state the handler left. Returns true when the handler
// returned normally. Each front end's RunHandler gives it that front end's error box.
template <class Handler, class ErrorShower>
bool RunGuarded(Handler&& handler, ErrorShower&& showError) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        std::forward<ErrorShower>(showError)(std::current_exception());
        return false;
    }
}

} // namespace vorla
