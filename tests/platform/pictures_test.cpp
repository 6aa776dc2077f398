// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures.h"
#include "runtime/exceptions.h"
#include "runtime/resources.h"
#include "support/picture_files.h"

#include <QPixmap>
#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vorla::platform {
namespace {

using vorla::testing::EncodePicture;
using vorla::testing::GlyphStrip;
using vorla::testing::SixteenColourBitmap;

// Checks how pictures, button glyphs and icons are loaded from resources, including missing and
// unreadable ones. Each loading test encodes a small image or picks bad bytes, puts them in place
// of a named resource with ScopedResource, or hides the name with ScopedMissingResource, and loads
// while that guard is in scope. View lends the bytes of a QByteArray without copying, so the array
// must outlive the view.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// qRgb sets alpha to 255, so Green is 0xFF008000 and can be compared directly with an opaque
// pixel.
const QRgb Green = qRgb(0, 128, 0);
const QRgb Silver = qRgb(192, 192, 192);

TEST(Pictures, JpegFromRCDataDecodesAtItsSize) {
    QImage source(241, 250, QImage::Format_RGB32);
    source.fill(QColor(200, 30, 30));
    const QByteArray jpeg = EncodePicture(source, "JPEG");
    // Encoding yields nothing when Qt has no JPEG writer; stopping here keeps that apart from a
    // loading failure.
    ASSERT_FALSE(jpeg.isEmpty());
    const ScopedResource resource("TITRE", ResourceType::RCData, View(jpeg));
    const QImage picture = LoadPicture("TITRE", ResourceType::RCData);
    EXPECT_EQ(picture.size(), QSize(241, 250));
    const QColor centre = picture.pixelColor(120, 125);
    // JPEG is lossy, so even a flat colour may come back a few steps off.
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 30, 8);
}

TEST(Pictures, MissingResourceThrowsResNotFound) {
    const ScopedMissingResource hidden("FOND", ResourceType::RCData);
    EXPECT_THROW(LoadPicture("FOND", ResourceType::RCData), EResNotFound);
}

TEST(Pictures, BytesThatAreNoPictureThrowWithTheName) {
    const ScopedResource resource("FOND", ResourceType::RCData, std::string_view("not a JPEG"));
    // Caught by hand rather than with EXPECT_THROW because the message, which must name the
    // resource, is checked too.
    try {
        LoadPicture("FOND", ResourceType::RCData);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Image FOND illisible");
    }
}

TEST(Pictures, SixteenColourBitmapWithAndWithoutFileHeaderDecodeAlike) {
    const QByteArray file = GlyphStrip(Green, Silver, true);
    const QByteArray bare = GlyphStrip(Green, Silver, false);
    QImage fromFile;
    QImage fromBare;
    {
        // The inner scopes end the first replacement of BBOK before the second begins.
        const ScopedResource resource("BBOK", ResourceType::Bitmap, View(file));
        fromFile = LoadPicture("BBOK", ResourceType::Bitmap);
    }
    {
        const ScopedResource resource("BBOK", ResourceType::Bitmap, View(bare));
        fromBare = LoadPicture("BBOK", ResourceType::Bitmap);
    }
    ASSERT_EQ(fromFile.size(), QSize(36, 18));
    ASSERT_EQ(fromBare.size(), QSize(36, 18));
    // Setting the alpha bits on both sides compares colour alone, whatever alpha the loaded image
    // carries.
    EXPECT_EQ(fromFile.pixel(8, 8) | 0xFF000000u, Green | 0xFF000000u);
    EXPECT_EQ(fromFile.pixel(0, 17) | 0xFF000000u, qRgb(128, 128, 0));
    // QImage equality also depends on the format, so both are brought to one format first.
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
    // The product of -2 and -2 is 4, which matches the pixel count, so the sign has to be checked
    // separately.
    EXPECT_THROW(SixteenColourBitmap(-2, -2, palette, pixels(4)), std::invalid_argument);
    // Zero pixels do fill a 0 by 0 picture; the empty size itself is what must be refused.
    EXPECT_THROW(SixteenColourBitmap(0, 0, palette, pixels(0)), std::invalid_argument);
}

TEST(Pictures, GlyphGroundIsTransparentAndImagesAreSplit) {
    const QByteArray file = GlyphStrip(Green, Silver);
    const ScopedResource resource("BBOK", ResourceType::Bitmap, View(file));
    const QImage strip = LoadPicture("BBOK", ResourceType::Bitmap);
    // Two images share a strip 36 wide, so each is 18 wide: image 0 takes columns 0 to 17 and
    // image 1 columns 18 to 35. Pixel (8, 8) of the disabled one is thus (26, 8) in the strip.
    const QImage enabled = GlyphImage(strip, 2, 0);
    const QImage disabled = GlyphImage(strip, 2, 1);
    ASSERT_EQ(enabled.size(), QSize(18, 18));
    EXPECT_EQ(qAlpha(enabled.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(enabled.pixel(17, 17)), 0);
    EXPECT_EQ(enabled.pixel(8, 8), Green | 0xFF000000u);
    EXPECT_EQ(disabled.pixel(8, 8), Silver | 0xFF000000u);
    EXPECT_EQ(qAlpha(disabled.pixel(2, 2)), 0);
    // Indexes count from 0, so 2 is one past the last image and gives a null image rather than an
    // exception.
    EXPECT_TRUE(GlyphImage(strip, 2, 2).isNull());
}

TEST(Pictures, GlyphIconHasEnabledAndDisabledImages) {
    const QByteArray file = GlyphStrip(Green, Silver);
    const ScopedResource resource("BBCANCEL", ResourceType::Bitmap, View(file));
    const QIcon icon = LoadGlyph("BBCANCEL");
    ASSERT_FALSE(icon.isNull());
    const QImage normal = icon.pixmap(18, 18, QIcon::Normal).toImage();
    // Qt derives a greyed pixmap when an icon has none for the disabled mode; the exact silver
    // below shows that the strip's second image was used.
    const QImage disabled = icon.pixmap(18, 18, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.pixel(8, 8), Green | 0xFF000000u);
    EXPECT_EQ(disabled.pixel(8, 8), Silver | 0xFF000000u);
    EXPECT_EQ(qAlpha(normal.pixel(1, 1)), 0);
}

// LoadGlyph reports both failures as a null icon, where LoadPicture throws, so a caller has to
// test for null.
TEST(Pictures, MissingOrBrokenGlyphGivesNoIcon) {
    {
        const ScopedMissingResource hidden("BBOK", ResourceType::Bitmap);
        EXPECT_TRUE(LoadGlyph("BBOK").isNull());
    }
    // The bytes begin with the BM signature of a bitmap file, but nothing decodable follows.
    const ScopedResource broken("BBOK", ResourceType::Bitmap, std::string_view("BM garbage"));
    EXPECT_TRUE(LoadGlyph("BBOK").isNull());
}

TEST(Pictures, IconResourceDecodes) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Draws 24 opaque black pixels along row 28, from x = 4 to 27, on the transparent ground.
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
    // Declared while the replacement above is still in scope, so the later guard must win for the
    // icon to be missing.
    const ScopedMissingResource hidden("MAINICON", ResourceType::Icon);
    EXPECT_TRUE(LoadIcon("MAINICON").isNull());
}

} // namespace
} // namespace vorla::platform
