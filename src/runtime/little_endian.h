// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

#include <cstddef>
#include <cstdint>

namespace vorla {

// The unsigned little-endian number of `count` bytes (1 to 4) of `bytes` from `at`, as the
// headers of bitmaps and icons store their fields; the caller has checked they lie inside.
inline std::uint32_t ReadLE(ResourceBytes bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

} // namespace vorla
