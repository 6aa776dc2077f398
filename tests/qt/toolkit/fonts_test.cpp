// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/fonts.h"
#include "row_name.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>
#include <ostream>

namespace vorla::qt {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

// The name labels the test case; the other fields are the request and what the chosen face must
// satisfy. A minimumWeight of 0 sets no real bound, as font weights are positive.
struct FontRow {
    std::string name;
    std::string face;
    int pixels;
    bool bold;
    bool fixedPitch;
    int minimumWeight;
};

class FontFallback : public ::testing::TestWithParam<FontRow> {};

// The QFont holds what was asked for, while QFontInfo describes the face actually matched. The
// size is therefore checked on the first, and family, pitch and weight on the second, so a missing
// face still has to give a usable one.
TEST_P(FontFallback, GivesAnInstalledFaceOfTheSameKind) {
    const FontRow& row = GetParam();
    const QFont font = MakeFont(row.face, row.pixels, row.bold);
    const QFontInfo info(font);
    EXPECT_EQ(font.pixelSize(), row.pixels);
    EXPECT_TRUE(QFontDatabase::hasFamily(info.family())) << info.family().toStdString();
    EXPECT_EQ(info.fixedPitch(), row.fixedPitch) << info.family().toStdString();
    EXPECT_GE(info.weight(), row.minimumWeight) << info.family().toStdString();
}

// The faces named here need not be installed. Courier New must give a fixed pitch and the others a
// proportional one, and the bold rows also require a matched face that is at least bold.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontFallback,
    ::testing::Values(FontRow{"CourierNewPattern", "Courier New", 37, true, true, QFont::Bold},
                      FontRow{"CourierNewTried", "Courier New", 21, true, true, QFont::Bold},
                      FontRow{"MsSansSerifWindow", "MS Sans Serif", 11, false, false, 0},
                      FontRow{"MsSansSerifBold", "MS Sans Serif", 13, true, false, QFont::Bold},
                      FontRow{"ArialBlackTitle", "Arial Black", 96, true, false, QFont::Bold}),
    vorla::testing::RowName());

TEST(Fonts, WindowFontIsElevenPixelsRegular) {
    const QFont font = WindowFont();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.weight(), QFont::Normal);
}

TEST(Fonts, EachRequestGetsItsOwnSizeAndWeight) {
    // The stand-in for a face is chosen once; size and weight still follow every request.
    const QFont boldPattern = MakeFont("Courier New", 37, true);
    const QFont regular = MakeFont("Courier New", 12, false);
    EXPECT_EQ(boldPattern.family(), regular.family());
    EXPECT_EQ(boldPattern.pixelSize(), 37);
    EXPECT_EQ(boldPattern.weight(), QFont::Bold);
    EXPECT_EQ(regular.pixelSize(), 12);
    EXPECT_EQ(regular.weight(), QFont::Normal);
    // Two equal requests must give equal fonts.
    EXPECT_EQ(MakeFont("MS Sans Serif", 24), MakeFont("MS Sans Serif", 24));
}

} // namespace
} // namespace vorla::qt
