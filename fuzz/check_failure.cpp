// SPDX-License-Identifier: GPL-2.0-or-later
#include "check_failure.h"

#include <cstdio>
#include <cstdlib>

namespace vorla::fuzz {
namespace {

// The mode lives in a function-local static, so it is ready at its first use; Abort holds until
// SetFailureMode is called, and applies to the whole process.
TFailureMode& Mode() {
    static TFailureMode mode = TFailureMode::Abort;
    return mode;
}

} // namespace

void SetFailureMode(TFailureMode mode) {
    Mode() = mode;
}

void Fail(const std::string& what) {
    if (Mode() == TFailureMode::Throw) {
        throw TCheckFailure(what);
    }
    std::fprintf(stderr, "vorla fuzz check failed: %s\n", what.c_str());
    std::abort();
}

} // namespace vorla::fuzz
