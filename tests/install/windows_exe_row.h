// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <ostream>

// One Windows executable to read: built for `arch` (i686 or x86_64) in the build folder `build`.
struct WindowsExeRow {
    const char* name;
    const char* arch;
    const char* build;
    const char* path;

    friend void PrintTo(const WindowsExeRow& row, std::ostream* out) { *out << row.name; }
};
