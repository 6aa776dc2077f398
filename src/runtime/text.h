// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace vorla {

// Text helpers on Windows-1252 byte strings, as the rules see text: a "blank" byte is any byte
// from 0 to 32 (space and the control characters).

constexpr bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// `text` without its leading and trailing blank bytes.
std::string_view TrimBlanks(std::string_view text);

// True when `text` is empty or holds only blank bytes.
bool IsBlank(std::string_view text);

} // namespace vorla
