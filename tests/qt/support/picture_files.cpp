// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/picture_files.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace vorla::testing {
namespace {

// Builds picture files in memory: through Qt's image writer for a named format, or byte by byte
// for 16-colour bitmaps. The bitmap builder checks its sizes first, then appends headers, palette
// and rows in file order, with the Put helpers writing each number low byte first whatever the
// machine's own order. The glyph strip is a palette and an index array handed to that builder.
void Put16(QByteArray& bytes, std::uint32_t value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first: 0x01020304 comes out as 04 03 02 01.
void Put32(QByteArray& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

} // namespace

QByteArray EncodePicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

QByteArray SixteenColourBitmap(int width, int height, const std::array<QRgb, 16>& palette,
                               const std::vector<std::uint8_t>& pixels, bool fileHeader) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a bitmap needs a positive width and height");
    }
    // Sizes in std::size_t: a wide bitmap's byte counts overflow 32 bits before they are checked.
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    if (pixels.size() != w * h) {
        throw std::invalid_argument("the pixels do not fill the bitmap");
    }
    // Rows are padded to a multiple of 4 bytes: 36 pixels take 144 bits, rounded up to five 32-bit
    // words, so 20 bytes.
    const std::size_t rowBytes = (w * 4 + 31) / 32 * 4;
    const std::size_t infoAndPalette = 40 + palette.size() * 4;
    const std::size_t imageBytes = rowBytes * h;
    // The 14 bytes of the file header count even when it is left out, so both forms have the same
    // limit.
    if (14 + infoAndPalette + imageBytes > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("the bitmap is too large for its 32-bit sizes");
    }
    const auto u32 = [](std::size_t value) {
        return static_cast<std::uint32_t>(value);
    };

    QByteArray bytes;
    if (fileHeader) {
        bytes.append("BM");
        Put32(bytes, u32(14 + infoAndPalette + imageBytes));
        Put32(bytes, 0);
        // Where the pixels start, counted from the start of the file: 14 + 40 + 64 = 118.
        Put32(bytes, u32(14 + infoAndPalette));
    }
    Put32(bytes, 40);
    Put32(bytes, u32(w));
    Put32(bytes, u32(h)); // positive: bottom-up
    Put16(bytes, 1);
    Put16(bytes, 4);
    Put32(bytes, 0); // BI_RGB
    Put32(bytes, u32(imageBytes));
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, 16);
    Put32(bytes, 0);
    for (const QRgb colour : palette) {
        // The format stores blue first and pads each entry to 4 bytes.
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append('\0');
    }
    // Runs from h - 1 down to 0. The comparison comes before the decrement, so the body never sees
    // the unsigned counter wrapped.
    for (std::size_t y = h; y-- > 0;) {
        QByteArray row(static_cast<qsizetype>(rowBytes), '\0');
        for (std::size_t x = 0; x < w; ++x) {
            // Keeps an index above 15 from spilling into the neighbouring pixel's half: 17 becomes
            // 1.
            const std::uint8_t index = pixels[y * w + x] & 0x0F;
            auto& byte = reinterpret_cast<unsigned char&>(row[static_cast<qsizetype>(x / 2)]);
            // The left pixel of a pair takes the high half, so indices 1 and 2 give 0x12.
            byte = static_cast<unsigned char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
    return bytes;
}

QByteArray GlyphStrip(QRgb enabled, QRgb disabled, bool fileHeader) {
    constexpr std::size_t Side = 18; // of each image
    constexpr std::size_t Width = 2 * Side;
    std::array<QRgb, 16> palette{};
    palette[0] = qRgb(128, 128, 0); // olive ground
    palette[1] = enabled;
    palette[2] = disabled;
    std::vector<std::uint8_t> pixels(Width * Side, 0);
    for (std::size_t y = 6; y < 12; ++y) {
        for (std::size_t x = 6; x < 12; ++x) {
            pixels[y * Width + x] = 1;
            // The same square one image further right, in columns 24 to 29 of the strip.
            pixels[y * Width + Side + x] = 2;
        }
    }
    return SixteenColourBitmap(static_cast<int>(Width), static_cast<int>(Side), palette, pixels,
                               fileHeader);
}

} // namespace vorla::testing
