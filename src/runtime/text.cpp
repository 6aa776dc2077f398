// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/text.h"

#include <algorithm>

namespace vorla {

// Trimming only narrows the view and copies nothing, so the result lives no longer than the
// caller's bytes. All-blank text comes back empty.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsBlankByte);
}

} // namespace vorla
