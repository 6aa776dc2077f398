// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/picture_files.h"

#include <QBuffer>
#include <QImageWriter>

namespace vorla::testing {
namespace {

// Builds picture files in memory for tests, either through Qt's image writer or byte by byte as a
// 16-colour bitmap. The hand-made path appends an optional file header, the info header, the
// palette and the pixel rows in that order, with Put16 and Put32 writing numbers lowest byte
// first. GlyphStrip uses it to draw a small two-cell strip.
void Put16(QByteArray& bytes, std::uint32_t value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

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
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    // Rows take 4 bits a pixel, rounded up to a multiple of 4 bytes: 36 pixels are 144 bits, so
    // (144 + 31) / 32 = 5 groups, or 20 bytes.
    const std::uint32_t rowBytes = ((w * 4 + 31) / 32) * 4;
    const std::uint32_t infoAndPalette = 40 + 16 * 4;

    QByteArray bytes;
    // The file header is 14 bytes, so the pixels start at 14 + 104 = 118. A 36 by 18 picture has
    // 360 bytes of pixels and makes a file of 478.
    if (fileHeader) {
        bytes.append("BM");
        Put32(bytes, 14 + infoAndPalette + rowBytes * h);
        Put32(bytes, 0);
        Put32(bytes, 14 + infoAndPalette);
    }
    Put32(bytes, 40);
    Put32(bytes, w);
    Put32(bytes, h); // positive: bottom-up
    Put16(bytes, 1);
    Put16(bytes, 4);
    Put32(bytes, 0); // BI_RGB
    Put32(bytes, rowBytes * h);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, 16);
    Put32(bytes, 0);
    // Palette entries are stored blue, green, red and a zero byte.
    for (const QRgb colour : palette) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append('\0');
    }
    // The caller's pixels start with the top row and must number width * height; the file wants
    // the bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(rowBytes), '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = pixels[static_cast<std::size_t>(y * width + x)] & 0x0F;
            auto& byte = reinterpret_cast<unsigned char&>(row[x / 2]);
            // The left pixel of a pair goes in the high half: indexes 1 and 2 make the byte 0x12.
            byte = static_cast<unsigned char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
    return bytes;
}

QByteArray GlyphStrip(QRgb enabled, QRgb disabled, bool fileHeader) {
    std::array<QRgb, 16> palette{};
    palette[0] = qRgb(128, 128, 0); // olive ground
    palette[1] = enabled;
    palette[2] = disabled;
    // Two 18 by 18 cells side by side, each with a 6 by 6 square in its middle: columns 6 to 11
    // use colour 1, columns 24 to 29 colour 2.
    std::vector<std::uint8_t> pixels(36 * 18, 0);
    for (int y = 6; y < 12; ++y) {
        for (int x = 6; x < 12; ++x) {
            pixels[static_cast<std::size_t>(y * 36 + x)] = 1;
            pixels[static_cast<std::size_t>(y * 36 + x + 18)] = 2;
        }
    }
    return SixteenColourBitmap(36, 18, palette, pixels, fileHeader);
}

} // namespace vorla::testing
