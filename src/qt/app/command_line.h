// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace vorla::qt {

// The program's command line, read before anything else (no display is needed for it):
//  - no argument, or only "--": the game starts (returns nothing);
//  - -h, --help: the usage on `out`, exit code 0;
//  - -v, --version: the version and licence on `out`, exit code 0;
//  - any other argument: one line that names it and the usage on `err`, exit code 2.
// The first argument that decides wins. The texts are French, in UTF-8.
std::optional<int> HandleCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err);

// The usage text that --help prints.
const char* UsageText();

} // namespace vorla::qt
