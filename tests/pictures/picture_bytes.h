// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "byte_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

namespace vorla::testing {

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend void PrintTo(const Rgb& c, std::ostream* out) {
        *out << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
    }
};

// The standard 16-colour palette, in the order Windows keeps it in 4-bit bitmaps and icons.
inline constexpr std::array<Rgb, 16> kStandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {128, 128, 128},
    {192, 192, 192},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// One 4-bit palette index of a byte that holds two pixels, the left one in the high half.
inline std::size_t Nibble(std::uint8_t pair, bool left) {
    return left ? static_cast<std::size_t>(pair >> 4) : static_cast<std::size_t>(pair & 0x0F);
}

// The size of a colour table entry: blue, green, red, 0.
inline constexpr std::size_t kPaletteEntryBytes = 4;

// Palette entry `index` of a bitmap whose colour table starts at `table`.
inline Rgb PaletteEntry(const ByteReader& bytes, std::size_t table, std::size_t index) {
    const std::size_t at = table + kPaletteEntryBytes * index;
    return Rgb{bytes.U8(at + 2), bytes.U8(at + 1), bytes.U8(at)};
}

} // namespace vorla::testing
