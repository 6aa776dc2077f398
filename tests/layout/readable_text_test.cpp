// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout/readable_text.h"
#include "row_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace vorla::layout {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

// Checks that ReadableOn keeps a text colour that contrasts enough with its ground and otherwise
// gives black or white, and that ContrastRatio has the expected ends and symmetry. Colours are
// compared as text, so that a failure shows their components.
std::string Described(const TColor& color) {
    return "RGB(" + std::to_string(color.Red) + ", " + std::to_string(color.Green) + ", " +
           std::to_string(color.Blue) + ")";
}

// One pair of text and ground with the colour expected in drawn, which equals text where the pair
// is readable.
struct ReadableRow {
    std::string name;
    TColor text; // the system's colour
    TColor ground;
    TColor drawn;
};

class ReadableText : public ::testing::TestWithParam<ReadableRow> {};

TEST_P(ReadableText, IsDrawnInTheSystemsColourOnlyWhereItReads) {
    const ReadableRow& row = GetParam();
    EXPECT_EQ(Described(ReadableOn(row.text, row.ground)), Described(row.drawn))
        << "contrast " << ContrastRatio(row.text, row.ground);
}

constexpr TColor Black = Rgb(0, 0, 0);
constexpr TColor White = Rgb(255, 255, 255);

// The replacement depends on the ground. On maroon, black reaches a contrast of only about 1.9:1
// and white about 10.9:1, so white is expected there, while yellow takes black.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ReadableText,
    ::testing::Values(
        // The proposal dialog's yellow under the system's default colours and the themes.
        ReadableRow{"DefaultBlackOnYellow", Black, clYellow, Black},
        ReadableRow{"HighContrastWhiteOnYellow", White, clYellow, Black},
        ReadableRow{"HighContrastGreenOnYellow", Rgb(0, 255, 0), clYellow, Black},
        ReadableRow{"HighContrastCyanOnYellow", Rgb(0, 255, 255), clYellow, Black},
        ReadableRow{"NavyOnYellowReads", Rgb(0, 0, 128), clYellow, Rgb(0, 0, 128)},
        // Either side of a contrast of 4.5:1 (4.55 and 4.48).
        ReadableRow{"GreyJustReadableOnYellow", Rgb(113, 113, 113), clYellow, Rgb(113, 113, 113)},
        ReadableRow{"GreyJustUnreadableOnYellow", Rgb(114, 114, 114), clYellow, Black},
        // Dark grounds take white.
        ReadableRow{"BlackOnDarkBrown", Black, Rgb(31, 17, 6), White},
        ReadableRow{"BlackOnMaroon", Black, clMaroon, White},
        ReadableRow{"WhiteOnMaroonReads", White, clMaroon, White}),
    ::vorla::testing::RowName());

// Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and a colour on itself gives 1. The lighter
// colour is the numerator whichever argument it is.
TEST(ReadableText, ContrastRunsFromOneToTwentyOneWhicheverColourComesFirst) {
    EXPECT_DOUBLE_EQ(ContrastRatio(clYellow, clYellow), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(clRed, clYellow), ContrastRatio(clYellow, clRed));
}

} // namespace
} // namespace vorla::layout
