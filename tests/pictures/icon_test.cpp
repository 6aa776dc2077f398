// SPDX-License-Identifier: GPL-2.0-or-later
// The program icon: one 32 x 32 image in 16 colours whose colour plane is all black and whose
// AND mask cuts the gallows figure out of a transparent ground.
#include "picture_bytes.h"
#include "runtime/resources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

namespace vorla {
namespace {

using testing::ByteReader;
using testing::kPaletteEntryBytes;
using testing::kStandardPalette;
using testing::PaletteEntry;
using testing::Rgb;

constexpr std::size_t kDirectory = 6;
constexpr std::size_t kEntry = 16;
constexpr std::size_t kSide = 32;
constexpr std::size_t kColourBytes = kSide * kSide / 2; // 4 bits a pixel, rows of 16 bytes
constexpr std::size_t kMaskStride = 4;                  // 32 bits, already a multiple of 4 bytes

class ProgramIcon : public ::testing::Test {
protected:
    ByteReader bytes{FindResource("MAINICON", ResourceType::Icon)};

    std::size_t Image() const { return bytes.U32LE(kDirectory + 12); }
    std::size_t Palette() const { return Image() + 40; }
    std::size_t ColourPlane() const { return Palette() + 16 * kPaletteEntryBytes; }
    std::size_t Mask() const { return ColourPlane() + kColourBytes; }

    // True where the icon shows its figure; y counted from the top as on screen.
    bool Opaque(std::size_t x, std::size_t y) const {
        const std::size_t row = kSide - 1 - y;
        const std::uint8_t bits = bytes.U8(Mask() + row * kMaskStride + x / 8);
        return (bits & (0x80u >> (x % 8))) == 0;
    }
};

TEST_F(ProgramIcon, DirectoryHoldsOne32By32SixteenColourImage) {
    EXPECT_EQ(bytes.U16LE(0), 0) << "reserved";
    EXPECT_EQ(bytes.U16LE(2), 1) << "type: icon";
    EXPECT_EQ(bytes.U16LE(4), 1) << "image count";
    EXPECT_EQ(bytes.U8(kDirectory + 0), kSide);
    EXPECT_EQ(bytes.U8(kDirectory + 1), kSide);
    EXPECT_EQ(bytes.U8(kDirectory + 2), 16) << "colour count";
    EXPECT_EQ(bytes.U16LE(kDirectory + 6), 4) << "bits per pixel";
    EXPECT_EQ(Image(), kDirectory + kEntry);
    EXPECT_EQ(Image() + bytes.U32LE(kDirectory + 8), bytes.size()) << "image runs to the end";
}

TEST_F(ProgramIcon, ImageHeaderCountsColourPlaneAndMask) {
    EXPECT_EQ(bytes.U32LE(Image()), 40u);
    EXPECT_EQ(bytes.S32LE(Image() + 4), 32);
    EXPECT_EQ(bytes.S32LE(Image() + 8), 64) << "colour plane and mask, one above the other";
    EXPECT_EQ(bytes.U16LE(Image() + 12), 1) << "planes";
    EXPECT_EQ(bytes.U16LE(Image() + 14), 4) << "bits per pixel";
    EXPECT_EQ(bytes.U32LE(Image() + 16), 0u) << "uncompressed";
    EXPECT_EQ(Mask() + kSide * kMaskStride, bytes.size());
    for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
        EXPECT_EQ(PaletteEntry(bytes, Palette(), i), kStandardPalette[i]) << "entry " << i;
    }
}

TEST_F(ProgramIcon, ColourPlaneIsAllBlack) {
    for (std::size_t i = 0; i < kColourBytes; ++i) {
        const std::uint8_t pair = bytes.U8(ColourPlane() + i);
        for (bool left : {true, false}) {
            ASSERT_EQ(PaletteEntry(bytes, Palette(), testing::Nibble(pair, left)), (Rgb{0, 0, 0}))
                << "byte " << i;
        }
    }
}

TEST_F(ProgramIcon, MaskDrawsAFigureAcrossTheIcon) {
    std::size_t opaque = 0;
    std::size_t left = kSide, right = 0, top = kSide, bottom = 0;
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < kSide; ++x) {
            if (Opaque(x, y)) {
                ++opaque;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Neither empty nor full: a line drawing on a transparent ground.
    EXPECT_GT(opaque, 0u);
    EXPECT_LT(opaque, kSide * kSide / 2);
    // The gallows spans most of the icon, taller than wide as in the game.
    EXPECT_GE(bottom - top + 1, 26u);
    EXPECT_GE(right - left + 1, 22u);
    EXPECT_GT(bottom - top, right - left);
    for (auto [x, y] : {std::pair{0u, 0u}, {31u, 0u}, {31u, 31u}}) {
        EXPECT_FALSE(Opaque(x, y)) << "corner " << x << "," << y;
    }
}

} // namespace
} // namespace vorla
