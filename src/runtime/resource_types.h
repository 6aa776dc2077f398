// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>

namespace vorla {

// Kinds of embedded resource, numbered as the Windows resource types they stand for.
enum class ResourceType : int {
    Bitmap = 2,
    Icon = 3,
    RCData = 10,
};

using ResourceBytes = std::span<const unsigned char>;

} // namespace vorla
