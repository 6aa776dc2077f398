// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/picture_files.h"
#include "qt/toolkit/pictures.h"
#include "runtime/exceptions.h"
#include "runtime/resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vorla::qt {
namespace {

using vorla::testing::EncodePicture;
using vorla::testing::GlyphStrip;
using vorla::testing::SixteenColourBitmap;

// Nothing is copied: the view points into `bytes`, which must outlive it and stay unmodified, so a
// temporary must not be passed where the view is kept. The length is given explicitly because
// picture data contains zero bytes.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// qRgb() sets the alpha to 255, so these compare equal to opaque pixels.
const QRgb Green = qRgb(0, 128, 0);
const QRgb Silver = qRgb(192, 192, 192);

TEST(Pictures, JpegFromRCDataDecodesAtItsSize) {
    QImage source(241, 250, QImage::Format_RGB32);
    source.fill(QColor(200, 30, 30));
    const QByteArray jpeg = EncodePicture(source, "JPEG");
    ASSERT_FALSE(jpeg.isEmpty());
    const ScopedResource resource("TITRE", ResourceType::RCData, View(jpeg));
    const QImage picture = LoadPicture("TITRE", ResourceType::RCData);
    EXPECT_EQ(picture.size(), QSize(241, 250));
    const QColor centre = picture.pixelColor(120, 125);
    // JPEG is lossy, so each channel may be off by up to 8: red passes from 192 to 208.
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 30, 8);
}

TEST(Pictures, MissingResourceThrowsResNotFound) {
    const ScopedMissingResource hidden("FOND", ResourceType::RCData);
    EXPECT_THROW(LoadPicture("FOND", ResourceType::RCData), EResNotFound);
}

TEST(Pictures, BytesThatAreNoPictureThrowWithTheName) {
    const ScopedResource resource("FOND", ResourceType::RCData, std::string_view("not a JPEG"));
    // Written as try and catch because the message is checked as well as the throw. FAIL covers
    // the case where nothing is thrown.
    try {
        LoadPicture("FOND", ResourceType::RCData);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Image FOND illisible");
    }
}

TEST(Pictures, SixteenColourBitmapWithAndWithoutFileHeaderDecodeAlike) {
    const QByteArray file = GlyphStrip(Green, Silver, true);
    // The last argument leaves out the file header that starts with "BM". Windows stores bitmap
    // resources in this bare form, so the loader has to cope with both.
    const QByteArray bare = GlyphStrip(Green, Silver, false);
    QImage fromFile;
    QImage fromBare;
    {
        const ScopedResource resource("BBOK", ResourceType::Bitmap, View(file));
        fromFile = LoadPicture("BBOK", ResourceType::Bitmap);
    }
    {
        const ScopedResource resource("BBOK", ResourceType::Bitmap, View(bare));
        fromBare = LoadPicture("BBOK", ResourceType::Bitmap);
    }
    ASSERT_EQ(fromFile.size(), QSize(36, 18));
    ASSERT_EQ(fromBare.size(), QSize(36, 18));
    // The alpha bits are set on both sides so that only the colours are compared.
    EXPECT_EQ(fromFile.pixel(8, 8) | 0xFF000000u, Green | 0xFF000000u);
    // The bottom-left pixel belongs to the olive ground around the figure, which the glyph tests
    // below expect to become transparent.
    EXPECT_EQ(fromFile.pixel(0, 17) | 0xFF000000u, qRgb(128, 128, 0));
    // Both images are brought to one format first, so that the comparison is of pixels and not of
    // how each was stored.
    EXPECT_EQ(fromFile.convertToFormat(QImage::Format_RGB32),
              fromBare.convertToFormat(QImage::Format_RGB32));
}

TEST(Pictures, SixteenColourBitmapRefusesPixelsThatDoNotFillIt) {
    const std::array<QRgb, 16> palette{};
    const auto pixels = [](std::size_t count) {
        return std::vector<std::uint8_t>(count, 1);
    };
    EXPECT_NO_THROW(SixteenColourBitmap(2, 2, palette, pixels(4)));
    EXPECT_THROW(SixteenColourBitmap(2, 2, palette, pixels(3)), std::invalid_argument);
    EXPECT_THROW(SixteenColourBitmap(2, 2, palette, pixels(5)), std::invalid_argument);
    // Minus 2 times minus 2 is 4, which matches the pixel count, so the sizes have to be checked
    // by themselves. The same goes for 0 by 0 with no pixels.
    EXPECT_THROW(SixteenColourBitmap(-2, -2, palette, pixels(4)), std::invalid_argument);
    EXPECT_THROW(SixteenColourBitmap(0, 0, palette, pixels(0)), std::invalid_argument);
}

TEST(Pictures, GlyphGroundIsTransparentAndImagesAreSplit) {
    const QByteArray file = GlyphStrip(Green, Silver);
    const ScopedResource resource("BBOK", ResourceType::Bitmap, View(file));
    const QImage strip = LoadPicture("BBOK", ResourceType::Bitmap);
    // The strip is 36 wide and holds two images side by side: image 0 is columns 0 to 17 and image
    // 1 is columns 18 to 35. Pixel (8, 8) of the disabled image is therefore (26, 8) in the strip.
    const QImage enabled = GlyphImage(strip, 2, 0);
    const QImage disabled = GlyphImage(strip, 2, 1);
    ASSERT_EQ(enabled.size(), QSize(18, 18));
    EXPECT_EQ(qAlpha(enabled.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(enabled.pixel(17, 17)), 0);
    EXPECT_EQ(enabled.pixel(8, 8), Green | 0xFF000000u);
    EXPECT_EQ(disabled.pixel(8, 8), Silver | 0xFF000000u);
    EXPECT_EQ(qAlpha(disabled.pixel(2, 2)), 0);
    // With two images the valid indexes are 0 and 1; an index past the end gives a null image, not
    // a read outside the strip.
    EXPECT_TRUE(GlyphImage(strip, 2, 2).isNull());
}

TEST(Pictures, GlyphIconHasEnabledAndDisabledImages) {
    const QByteArray file = GlyphStrip(Green, Silver);
    const ScopedResource resource("BBCANCEL", ResourceType::Bitmap, View(file));
    const QIcon icon = LoadGlyph("BBCANCEL");
    ASSERT_FALSE(icon.isNull());
    const QImage normal = icon.pixmap(18, 18, QIcon::Normal).toImage();
    // Qt would make a greyed image of its own if the icon had none for the disabled mode. The
    // exact silver below shows that the strip's second image was used.
    const QImage disabled = icon.pixmap(18, 18, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.pixel(8, 8), Green | 0xFF000000u);
    EXPECT_EQ(disabled.pixel(8, 8), Silver | 0xFF000000u);
    EXPECT_EQ(qAlpha(normal.pixel(1, 1)), 0);
}

TEST(Pictures, MissingOrBrokenGlyphGivesNoIcon) {
    {
        const ScopedMissingResource hidden("BBOK", ResourceType::Bitmap);
        // LoadGlyph reports a missing or unreadable picture as a null icon, where LoadPicture
        // throws.
        EXPECT_TRUE(LoadGlyph("BBOK").isNull());
    }
    const ScopedResource broken("BBOK", ResourceType::Bitmap, std::string_view("BM garbage"));
    EXPECT_TRUE(LoadGlyph("BBOK").isNull());
}

TEST(Pictures, IconResourceDecodes) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 4; i < 28; ++i) {
        image.setPixel(i, 28, qRgb(0, 0, 0));
    }
    const QByteArray ico = EncodePicture(image, "ICO");
    ASSERT_FALSE(ico.isEmpty());
    const ScopedResource resource("MAINICON", ResourceType::Icon, View(ico));
    const QIcon icon = LoadIcon("MAINICON");
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(LoadPicture("MAINICON", ResourceType::Icon).size(), QSize(32, 32));
    // Hides the name while `resource` is still in scope, so the icon that loaded a moment ago can
    // no longer be found.
    const ScopedMissingResource hidden("MAINICON", ResourceType::Icon);
    EXPECT_TRUE(LoadIcon("MAINICON").isNull());
}

// Appends the lowest `count` bytes of the value, lowest first: 0x1234 with a count of 2 gives 34
// 12. The count must not exceed 4, as a shift by 32 or more is undefined for a 32-bit value.
void AppendLE(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(value >> (8 * i)));
    }
}

// An icon file of one 16-colour image whose pixel (x, y) is transparent where `clear` says.
QByteArray SixteenColourIcon(int width, int height, const std::function<bool(int, int)>& clear) {
    std::array<QRgb, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Sixteen different colours, from (0, 255, 90) to (240, 15, 90), so that a wrong palette
        // index shows as a wrong colour.
        palette[i] = qRgb(static_cast<int>(i) * 16, 255 - static_cast<int>(i) * 16, 90);
    }
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each row is the one above it shifted by three colours, so rows read upside down or
            // out of step don't match.
            pixels.push_back(static_cast<std::uint8_t>((x + 3 * y) % 16));
        }
    }
    // Without the file header, because an image inside an icon starts directly with its bitmap
    // header.
    QByteArray image = SixteenColourBitmap(width, height, palette, pixels, false);
    QByteArray doubled;
    AppendLE(doubled, static_cast<std::uint32_t>(2 * height), 4);
    // Bytes 8 to 11 of the bitmap header hold the height. An icon counts the colour rows and the
    // mask rows together there, so a height of 32 is stored as 64.
    image.replace(8, 4, doubled); // colours and mask, one above the other
    // The mask has one bit per pixel, and its rows are padded to whole groups of 4 bytes: 20
    // pixels take 4 bytes, 48 pixels take 8.
    const int stride = (width + 31) / 32 * 4;
    for (int row = height - 1; row >= 0; --row) { // bottom row first
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (clear(x, row)) {
                // The leftmost pixel is the highest bit of its byte, and a set bit means
                // transparent: x = 10 sets 0x20 in byte 1.
                line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
            }
        }
        image.append(line);
    }
    QByteArray file;
    AppendLE(file, 0, 2);
    AppendLE(file, 1, 2); // an icon
    AppendLE(file, 1, 2); // one image
    // The directory gives width and height one byte each, so this helper suits sizes from 1 to
    // 255.
    file.append(static_cast<char>(width));
    file.append(static_cast<char>(height));
    AppendLE(file, 16, 2); // colours, reserved
    AppendLE(file, 1, 2);  // planes
    AppendLE(file, 4, 2);  // bits a pixel
    AppendLE(file, static_cast<std::uint32_t>(image.size()), 4);
    // Where the image starts: after the 6-byte header and the single 16-byte directory entry.
    AppendLE(file, 22, 4);
    return file + image;
}

QImage ReadWithQtIconReader(const QByteArray& bytes) {
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer refuses setData() while open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // If Qt's icon plug-in is missing or the bytes can't be read, the result is a null image,
    // which the caller must check for.
    return QImageReader(&buffer, "ico").read().convertToFormat(QImage::Format_ARGB32);
}

// The program reads the images of its icon itself (start-up need not load Qt's icon plug-in);
// it must see exactly what Qt's own icon reader sees.
TEST(Pictures, IconReadsAsQtsIconReaderReadsIt) {
    // The widths differ in padding. At 48 pixels the colour rows take 24 bytes and need none,
    // while the mask rows grow from 6 bytes to 8.
    const std::vector<QByteArray> icons = {
        // As the program's own: 32 x 32, the figure cut out of a transparent ground.
        SixteenColourIcon(32, 32, [](int x, int y) { return x < 4 || x > 27 || y < 2; }),
        // Rows of 20 pixels: the colour rows and the mask rows both padded to 4 bytes.
        SixteenColourIcon(20, 7, [](int x, int y) { return (x + y) % 3 == 0; }),
        SixteenColourIcon(48, 48, [](int x, int y) { return x < 5 || y > 40; }),
    };
    for (const QByteArray& icon : icons) {
        const QImage expected = ReadWithQtIconReader(icon);
        ASSERT_FALSE(expected.isNull());
        const ScopedResource resource("MAINICON", ResourceType::Icon, View(icon));
        EXPECT_EQ(
            LoadPicture("MAINICON", ResourceType::Icon).convertToFormat(QImage::Format_ARGB32),
            expected);
        const QIcon loaded = LoadIcon("MAINICON");
        EXPECT_EQ(loaded.availableSizes(), QList<QSize>{expected.size()});
    }
}

TEST(Pictures, BrokenIconIsRefused) {
    QByteArray icon = SixteenColourIcon(20, 7, [](int, int) { return false; });
    // The mask is 7 rows of 4 bytes, 28 in all, so 18 remain. The colours are complete, yet the
    // icon has to be refused rather than shown with part of its mask.
    icon.truncate(icon.size() - 10); // the mask cut short
    const ScopedResource resource("MAINICON", ResourceType::Icon, View(icon));
    EXPECT_THROW(LoadPicture("MAINICON", ResourceType::Icon), vorla::Exception);
    EXPECT_TRUE(LoadIcon("MAINICON").isNull());
}

} // namespace
} // namespace vorla::qt
