// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace vorla::fuzz {

// A rule of the program found broken while an input was played.
class TCheckFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a broken rule is reported. The fuzz targets abort at once, so that libFuzzer keeps the
// input and the sanitizer prints where it happened; the replay tests throw TCheckFailure, so that
// one bad input fails one test case.
enum class TFailureMode { Abort, Throw };

void SetFailureMode(TFailureMode mode);

[[noreturn]] void Fail(const std::string& what);

inline void Require(bool ok, const char* what) {
    if (!ok) {
        Fail(what);
    }
}

} // namespace vorla::fuzz
