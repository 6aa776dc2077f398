// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <string>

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

} // namespace vorla
