// SPDX-License-Identifier: GPL-2.0-or-later
// The proposal dialog's button glyphs: 16-colour BMPs holding an enabled and a disabled image of
// 18 x 18 side by side, on an olive ground that the button makes transparent.
#include "picture_bytes.h"
#include "row_name.h"
#include "runtime/resources.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

namespace vorla {
namespace {

using testing::ByteReader;
using testing::kPaletteEntryBytes;
using testing::kStandardPalette;
using testing::PaletteEntry;
using testing::PrintTo; // GoogleTest prints a row as its name
using testing::Rgb;

constexpr Rgb kOlive{128, 128, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kWhite{255, 255, 255};

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

// A 4-bit bottom-up BMP, read through its headers.
class Glyph {
public:
    explicit Glyph(ResourceBytes data)
        : bytes_(data) {}

    const ByteReader& bytes() const { return bytes_; }
    std::int32_t Width() const { return bytes_.S32LE(kFileHeader + 4); }
    std::int32_t Height() const { return bytes_.S32LE(kFileHeader + 8); }
    std::uint16_t BitsPerPixel() const { return bytes_.U16LE(kFileHeader + 14); }
    std::uint32_t Compression() const { return bytes_.U32LE(kFileHeader + 16); }
    std::uint32_t PaletteSize() const {
        const std::uint32_t used = bytes_.U32LE(kFileHeader + 32);
        return used == 0 ? 1u << BitsPerPixel() : used;
    }
    std::uint32_t PixelOffset() const { return bytes_.U32LE(10); }
    Rgb Palette(std::size_t index) const {
        return PaletteEntry(bytes_, kFileHeader + kInfoHeader, index);
    }

    // Colour of pixel (x, y), y counted from the top as on screen.
    Rgb At(std::size_t x, std::size_t y) const {
        const std::size_t stride = (static_cast<std::size_t>(Width()) * 4 + 31) / 32 * 4;
        const std::size_t row = static_cast<std::size_t>(Height()) - 1 - y;
        const std::uint8_t pair = bytes_.U8(PixelOffset() + row * stride + x / 2);
        return Palette(testing::Nibble(pair, x % 2 == 0));
    }

private:
    ByteReader bytes_;
};

struct GlyphCase {
    std::string name;
    const char* resource;
    std::set<std::tuple<int, int, int>> markColours; // what the enabled image is drawn in
};

std::tuple<int, int, int> Key(Rgb c) {
    return {c.red, c.green, c.blue};
}

class ButtonGlyph : public ::testing::TestWithParam<GlyphCase> {
protected:
    Glyph glyph() const { return Glyph(FindResource(GetParam().resource, ResourceType::Bitmap)); }
};

TEST_P(ButtonGlyph, HeadersDescribeA36By18SixteenColourBitmap) {
    const Glyph g = glyph();
    const ByteReader& bytes = g.bytes();
    EXPECT_EQ(bytes.Text(0, 2), "BM");
    EXPECT_EQ(bytes.U32LE(2), bytes.size());
    EXPECT_EQ(bytes.U32LE(kFileHeader), kInfoHeader);
    EXPECT_EQ(g.Width(), 36);
    EXPECT_EQ(g.Height(), 18) << "bottom-up rows";
    EXPECT_EQ(bytes.U16LE(kFileHeader + 12), 1) << "planes";
    EXPECT_EQ(g.BitsPerPixel(), 4);
    EXPECT_EQ(g.Compression(), 0u) << "uncompressed (BI_RGB)";
    EXPECT_EQ(g.PaletteSize(), 16u);
    EXPECT_EQ(g.PixelOffset(), kFileHeader + kInfoHeader + 16 * kPaletteEntryBytes);
    EXPECT_GE(bytes.size(), g.PixelOffset() + 18 * 20) << "18 rows of 20 bytes";
}

TEST_P(ButtonGlyph, UsesTheStandardPalette) {
    const Glyph g = glyph();
    for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
        EXPECT_EQ(g.Palette(i), kStandardPalette[i]) << "entry " << i;
    }
}

TEST_P(ButtonGlyph, BottomLeftPixelIsTheOliveGround) {
    const Glyph g = glyph();
    EXPECT_EQ(g.At(0, 17), kOlive);
    // The ground also frames both images, so neither mark touches the transparent colour's
    // reference corner or the other image.
    for (std::size_t x : {0u, 17u, 18u, 35u}) {
        EXPECT_EQ(g.At(x, 0), kOlive) << x;
        EXPECT_EQ(g.At(x, 17), kOlive) << x;
    }
}

TEST_P(ButtonGlyph, EnabledImageIsDrawnInTheMarkColours) {
    const Glyph g = glyph();
    std::set<std::tuple<int, int, int>> used;
    for (std::size_t y = 0; y < 18; ++y) {
        for (std::size_t x = 0; x < 18; ++x) {
            if (g.At(x, y) != kOlive) {
                used.insert(Key(g.At(x, y)));
            }
        }
    }
    EXPECT_EQ(used, GetParam().markColours);
}

TEST_P(ButtonGlyph, DisabledImageIsGreyAndWhite) {
    const Glyph g = glyph();
    std::set<std::tuple<int, int, int>> used;
    for (std::size_t y = 0; y < 18; ++y) {
        for (std::size_t x = 18; x < 36; ++x) {
            if (g.At(x, y) != kOlive) {
                used.insert(Key(g.At(x, y)));
            }
        }
    }
    EXPECT_EQ(used, (std::set{Key(kGrey), Key(kWhite)}));
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ButtonGlyph,
    ::testing::Values(
        // Check mark: two greens edged in navy.
        GlyphCase{"Ok", "BBOK", {{0, 128, 0}, {0, 255, 0}, {0, 0, 128}}},
        // Cross: dark red and red, with a grey shadow.
        GlyphCase{"Cancel", "BBCANCEL", {{128, 0, 0}, {255, 0, 0}, {128, 128, 128}}}),
    testing::RowName{});

} // namespace
} // namespace vorla
