// SPDX-License-Identifier: GPL-2.0-or-later
// The two window pictures are JFIF JPEGs that every decoder reads: baseline, 8-bit, 3 components.
#include "picture_bytes.h"
#include "row_name.h"
#include "runtime/resources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vorla {
namespace {

using testing::ByteReader;
using testing::PrintTo; // GoogleTest prints a row as its name

// Walks the marker segments of an embedded JPEG up to its frame header and compares what it finds
// with a table of expected sizes. ParseJpeg fills a JpegHeader, which the parameterised tests
// check against their JpegCase row, and a last test feeds it broken bytes to see it throw. The
// numbers start at -1, a value no byte or word of the stream can give.
struct JpegHeader {
    int jfifMajor = -1;
    int jfifMinor = -1;
    int frameMarker = -1; // the SOFn marker that describes the frame
    int precision = -1;
    int width = -1;
    int height = -1;
    int components = -1;
    bool endsWithEoi = false;
};

// C4, C8 and CC lie within the SOF range but mark Huffman tables, a reserved code and arithmetic
// conditioning; taken as frames, their contents would be read as a size.
bool IsFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Reads the segments from SOI up to the frame header; throws on a malformed stream.
JpegHeader ParseJpeg(const ByteReader& bytes) {
    JpegHeader header;
    if (bytes.U16BE(0) != 0xFFD8) {
        throw std::runtime_error("no SOI");
    }
    // The segment length sits at bytes 4 and 5, so the identifier starts at 6. The explicit count
    // of 5 keeps its closing NUL, which a plain C string would drop.
    if (bytes.U16BE(2) != 0xFFE0 || bytes.Text(6, 5) != std::string("JFIF\0", 5)) {
        throw std::runtime_error("first segment is not the JFIF APP0");
    }
    header.jfifMajor = bytes.U8(11);
    header.jfifMinor = bytes.U8(12);
    // Back to the APP0 marker, so that the loop skips it by its own length like other segments.
    std::size_t at = 2;
    while (true) {
        if (bytes.U8(at) != 0xFF) {
            throw std::runtime_error("no marker at byte " + std::to_string(at));
        }
        const int marker = bytes.U8(at + 1);
        const std::size_t length = bytes.U16BE(at + 2);
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2) {
            throw std::runtime_error("bad segment length");
        }
        // Compressed data follows a scan header with no length to skip it by, so the walk cannot
        // go on.
        if (marker == 0xDA) {
            throw std::runtime_error("scan before any frame header");
        }
        if (IsFrameMarker(marker)) {
            header.frameMarker = marker;
            header.precision = bytes.U8(at + 4);
            // The frame header stores height before width.
            header.height = bytes.U16BE(at + 5);
            header.width = bytes.U16BE(at + 7);
            header.components = bytes.U8(at + 9);
            break;
        }
        // The length leaves out the two marker bytes: an APP0 of length 16 moves the walk from 2
        // to 20.
        at += 2 + length;
    }
    // Looks only at the last two bytes, so padding after the end marker would make this false.
    header.endsWithEoi = bytes.U16BE(bytes.size() - 2) == 0xFFD9;
    return header;
}

constexpr std::size_t KiB = 1024;

struct JpegCase {
    std::string name;
    const char* resource;
    int width;
    int height;
    std::size_t minBytes;
    std::size_t maxBytes;
};

class WindowPicture : public ::testing::TestWithParam<JpegCase> {};

TEST_P(WindowPicture, IsBaselineJfifOfItsSize) {
    const JpegCase& c = GetParam();
    const ByteReader bytes(FindResource(c.resource, ResourceType::RCData));
    const JpegHeader header = ParseJpeg(bytes);
    EXPECT_EQ(header.jfifMajor, 1);
    EXPECT_EQ(header.jfifMinor, 1);
    EXPECT_EQ(header.frameMarker, 0xC0) << "not baseline (SOF0)";
    EXPECT_EQ(header.precision, 8);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
    EXPECT_EQ(header.components, 3);
    EXPECT_TRUE(header.endsWithEoi);
}

TEST_P(WindowPicture, FileSizeIsInRange) {
    const JpegCase& c = GetParam();
    const std::size_t size = FindResource(c.resource, ResourceType::RCData).size();
    EXPECT_GE(size, c.minBytes);
    EXPECT_LE(size, c.maxBytes);
}

INSTANTIATE_TEST_SUITE_P(Resources, WindowPicture,
                         ::testing::Values(JpegCase{"Title", "TITRE", 241, 250, 5 * KiB, 7 * KiB},
                                           JpegCase{"Tile", "FOND", 130, 129, KiB, 32 * KiB}),
                         testing::RowName{});

TEST(JpegParser, RejectsTruncatedAndForeignData) {
    // The APP0 claims 16 bytes but the data stops after "JF", so reading the identifier runs past
    // the end and must throw.
    const std::array<unsigned char, 8> truncated{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'};
    EXPECT_THROW(ParseJpeg(ByteReader(ResourceBytes(truncated))), std::exception);
    const std::array<unsigned char, 8> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_THROW(ParseJpeg(ByteReader(ResourceBytes(png))), std::exception);
}

} // namespace
} // namespace vorla
