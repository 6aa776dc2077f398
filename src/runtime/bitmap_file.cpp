// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/bitmap_file.h"

#include "runtime/little_endian.h"

#include <cstdint>

namespace vorla {

// Works out from a bitmap's info header where its pixels start, and writes that offset and the
// total size into a new file header. The pixels follow the info header, any separate colour masks
// and the colour table, whose sizes depend on the header's kind. The result holds only the 14
// bytes; the caller still has to put them before the bitmap.
std::optional<std::array<unsigned char, 14>> BitmapFileHeader(ResourceBytes dib) {
    if (dib.size() < 16) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = ReadLE(dib, 0, 4);
    // Besides refusing unknown kinds, this makes the reads below stay inside the data: the longer
    // headers have at least 40 bytes, and the last field read ends at byte 36.
    if ((headerSize != 12 && headerSize != 40 && headerSize < 52) || dib.size() < headerSize) {
        return std::nullopt;
    }
    std::uint32_t colours = 0; // bytes of the colour table
    std::uint32_t masks = 0;   // bytes of the colour masks after a 40-byte header
    if (headerSize == 12) {
        const std::uint32_t bitCount = ReadLE(dib, 10, 2);
        colours = (bitCount <= 8 ? (1u << bitCount) : 0) * 3; // RGBTRIPLE entries
    } else {
        const std::uint32_t bitCount = ReadLE(dib, 14, 2);
        const std::uint32_t compression = ReadLE(dib, 16, 4);
        const std::uint32_t used = ReadLE(dib, 32, 4);
        // A stated number of colours wins; zero means a full table up to 8 bits per pixel and none
        // above. With 8 bits that is 256 entries of 4 bytes, so a 40-byte header puts the pixels
        // at 14 + 40 + 1024 = 1078.
        colours = (used != 0 ? used : (bitCount <= 8 ? (1u << bitCount) : 0)) * 4;
        if (headerSize == 40 &&
            (compression == 3 || compression == 6)) { // BI_BITFIELDS, BI_ALPHABITFIELDS
            masks = compression == 3 ? 12 : 16;
        }
    }
    const std::uint64_t fileSize = 14 + std::uint64_t{dib.size()};
    const std::uint64_t pixelOffset = 14 + std::uint64_t{headerSize} + masks + colours;
    if (fileSize > UINT32_MAX || pixelOffset > fileSize) {
        return std::nullopt;
    }
    std::array<unsigned char, 14> header{'B', 'M'};
    // Both numbers are stored lowest byte first, at 2 to 5 and 10 to 13; the bytes between stay
    // zero.
    for (int i = 0; i < 4; ++i) {
        header[2 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(fileSize >> (8 * i));
        header[10 + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(pixelOffset >> (8 * i));
    }
    return header;
}

} // namespace vorla
