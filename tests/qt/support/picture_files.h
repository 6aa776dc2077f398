// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <vector>

// Picture files made in a test, to stand in for the embedded resources (see ScopedResource in
// runtime/resources.h).
namespace vorla::testing {

// `image` encoded in `format` ("JPEG", "BMP", "ICO", ...).
QByteArray EncodePicture(const QImage& image, const char* format);

// A 16-colour bitmap (4 bits a pixel, uncompressed, bottom-up rows as Windows stores them).
// `pixels` holds width * height palette indices, top row first. With `fileHeader` false, the
// 14-byte "BM" file header is left out, as in a bitmap resource. Throws std::invalid_argument when
// the sizes are not positive or `pixels` does not hold exactly width * height indices.
QByteArray SixteenColourBitmap(int width, int height, const std::array<QRgb, 16>& palette,
                               const std::vector<std::uint8_t>& pixels, bool fileHeader = true);

// A glyph strip as the buttons use: two images of 18 x 18 side by side (36 x 18) on the olive
// ground (128, 128, 0). The first image holds a 6 x 6 square of `enabled` at (6, 6), the second
// the same square in `disabled`.
QByteArray GlyphStrip(QRgb enabled, QRgb disabled, bool fileHeader = true);

} // namespace vorla::testing
