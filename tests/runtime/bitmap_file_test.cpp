// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "runtime/bitmap_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// Checks the 14-byte file header that BitmapFileHeader makes for a bitmap held in memory without
// one. Dib builds the start of such a bitmap field by field, and each case pairs it with the
// offset at which its pixels should begin, or with nothing when the bitmap is unknown or too
// short. The single test body then decodes the header and compares its fields.
struct DibCase {
    const char* name;
    std::vector<unsigned char> dib;
    std::optional<std::uint32_t> pixelOffset; // nothing: no header can be made
};

// A bitmap of `size` bytes whose info header is `headerSize` bytes, with the given bit count,
// compression and number of colours used.
std::vector<unsigned char> Dib(std::uint32_t headerSize, std::uint16_t bitCount,
                               std::uint32_t compression, std::uint32_t used, std::size_t size) {
    // Never under 40 bytes at first, because the writes below reach byte 35 even when the case
    // asks for 15; the last resize cuts it back.
    std::vector<unsigned char> dib(std::max<std::size_t>(size, 40));
    // Writes the lowest byte first, as bitmap headers need: 40 in four bytes becomes 28 00 00 00.
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            dib[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
        }
    };
    put(0, headerSize, 4);
    // The 12-byte core header has its bit count at offset 10 and no fields for compression or
    // colours used.
    if (headerSize == 12) {
        put(10, bitCount, 2);
    } else {
        put(14, bitCount, 2);
        put(16, compression, 4);
        put(32, used, 4);
    }
    dib.resize(size); // a bitmap cut short
    return dib;
}

class BitmapFileHeaderOf : public ::testing::TestWithParam<DibCase> {};

TEST_P(BitmapFileHeaderOf, GivesThePixelOffsetAndTheFileSize) {
    const DibCase& c = GetParam();
    const auto header = BitmapFileHeader(ResourceBytes(c.dib.data(), c.dib.size()));
    ASSERT_EQ(header.has_value(), c.pixelOffset.has_value());
    // Both sides agree that there is no header, so stop before it is dereferenced.
    if (!header) {
        return;
    }
    const auto le32 = [&](std::size_t at) {
        return std::uint32_t{(*header)[at]} | std::uint32_t{(*header)[at + 1]} << 8 |
               std::uint32_t{(*header)[at + 2]} << 16 | std::uint32_t{(*header)[at + 3]} << 24;
    };
    EXPECT_EQ((*header)[0], 'B');
    EXPECT_EQ((*header)[1], 'M');
    EXPECT_EQ(le32(2), 14 + c.dib.size()) << "file size";
    EXPECT_EQ(le32(6), 0u) << "reserved";
    EXPECT_EQ(le32(10), *c.pixelOffset);
}

// The middle term of each offset is the palette or the masks: 16 colours of 4 bytes give 64, 3
// used colours give 12, three masks give 12, and 256 core entries of 3 bytes give 768. In the last
// case 256 entries would need 1024 bytes where only 16 follow the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapFileHeaderOf,
    ::testing::Values(
        DibCase{"SixteenColours", Dib(40, 4, 0, 0, 40 + 64 + 360), 14 + 40 + 64},
        DibCase{"ColoursUsedCountsOverBitCount", Dib(40, 8, 0, 3, 40 + 12 + 4), 14 + 40 + 12},
        DibCase{"TrueColourHasNoTable", Dib(40, 24, 0, 0, 40 + 12), 14 + 40},
        DibCase{"BitFieldsAddThreeMasks", Dib(40, 16, 3, 0, 40 + 12 + 8), 14 + 40 + 12},
        DibCase{"CoreHeaderHasThreeByteEntries", Dib(12, 8, 0, 0, 12 + 768 + 4), 14 + 12 + 768},
        DibCase{"Version5HeaderKeepsItsMasksInside", Dib(124, 32, 3, 0, 124 + 4), 14 + 124},
        DibCase{"UnknownHeaderSize", Dib(20, 4, 0, 0, 64), std::nullopt},
        DibCase{"TooShortForAnyHeader", Dib(40, 4, 0, 0, 15), std::nullopt},
        DibCase{"TruncatedInsideItsHeader", Dib(40, 4, 0, 0, 36), std::nullopt},
        DibCase{"TableLongerThanTheBitmap", Dib(40, 8, 0, 0, 40 + 16), std::nullopt}),
    testing::RowName{});

} // namespace
} // namespace vorla
