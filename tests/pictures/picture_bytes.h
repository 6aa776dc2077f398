// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vorla::testing {

// Bounds-checked reads of the integers that picture headers are made of, so that a truncated
// picture fails its test instead of reading past its end.
class PictureBytes {
public:
    explicit PictureBytes(ResourceBytes bytes)
        : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }

    std::uint8_t U8(std::size_t at) const {
        Need(at, 1);
        return bytes_[at];
    }
    std::uint16_t U16LE(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::uint16_t U16BE(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    std::uint32_t U32LE(std::size_t at) const {
        return static_cast<std::uint32_t>(U16LE(at)) | static_cast<std::uint32_t>(U16LE(at + 2))
                                                           << 16;
    }
    std::int32_t S32LE(std::size_t at) const { return static_cast<std::int32_t>(U32LE(at)); }
    std::string Text(std::size_t at, std::size_t count) const {
        Need(at, count);
        return std::string(reinterpret_cast<const char*>(bytes_.data() + at), count);
    }

private:
    void Need(std::size_t at, std::size_t count) const {
        if (at > bytes_.size() || count > bytes_.size() - at) {
            throw std::out_of_range("picture truncated at byte " + std::to_string(at));
        }
    }

    ResourceBytes bytes_;
};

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

// Palette entry `index` of a bitmap whose colour table starts at `table` (blue, green, red, 0).
inline Rgb PaletteEntry(const PictureBytes& bytes, std::size_t table, std::size_t index) {
    const std::size_t at = table + 4 * index;
    return Rgb{bytes.U8(at + 2), bytes.U8(at + 1), bytes.U8(at)};
}

} // namespace vorla::testing
