// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resource_types.h"

#include <array>
#include <optional>

namespace vorla {

// The 14-byte header ("BM", file size, pixel offset) that opens a .bmp file and that a Windows
// bitmap resource, a bare device-independent bitmap, goes without; worked out from the bitmap's
// own info header. Nothing when `dib` does not start with an info header of a known size
// (12, 40, or 52 and more bytes) or is too short to hold it.
std::optional<std::array<unsigned char, 14>> BitmapFileHeader(ResourceBytes dib);

} // namespace vorla
