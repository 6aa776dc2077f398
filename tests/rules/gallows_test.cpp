// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/gallows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vorla {
namespace {

using ::testing::ElementsAre;
using C = TDrawCommand;

// Checks the drawing commands DrawGallows returns for a number of misses against a second copy of
// the figure, written out by hand. The expected list is three pen and brush settings followed by
// the strokes earned so far. Figure builds it from Strokes, so whole command lists can be compared
// in order. Counts below zero and above eleven are covered too, and the last test looks at the
// points in the GallowsStrokes table itself.
const C Brush = C::BrushStyle(TBrushStyle::Clear);
const C Red = C::PenColor(TColor{255, 0, 0});
const C Width4 = C::PenWidth(4);

std::vector<C> Line(int x1, int y1, int x2, int y2) {
    return {C::MoveTo({x1, y1}), C::LineTo({x2, y2})};
}

// The whole figure, stroke by stroke, in absolute coordinates.
const std::vector<std::vector<C>> Strokes = {
    Line(410, 340, 490, 340),             // base
    Line(450, 340, 450, 100),             // post
    Line(450, 100, 618, 100),             // beam
    Line(450, 148, 498, 100),             // brace
    Line(562, 100, 562, 140),             // rope
    {C::Ellipse({554, 140}, {570, 156})}, // head
    Line(562, 156, 562, 196),             // body
    Line(562, 164, 538, 188),             // left arm
    Line(562, 164, 586, 188),             // right arm
    Line(562, 196, 538, 220),             // left leg
    Line(562, 196, 586, 220),             // right leg
};

std::vector<C> Figure(std::size_t strokes) {
    std::vector<C> commands = {Brush, Red, Width4};
    // The index is not checked, so the count must not exceed the eleven entries of Strokes.
    for (std::size_t i = 0; i < strokes; ++i) {
        commands.insert(commands.end(), Strokes[i].begin(), Strokes[i].end());
    }
    return commands;
}

TEST(DrawGallows, CommandCountsGrowOneStrokePerMiss) {
    // A straight stroke adds two commands and the head, the sixth stroke, adds one: 3 + 5 * 2 = 13
    // for five misses, 14 for six, 14 + 5 * 2 = 24 for eleven.
    const std::vector<std::size_t> expected = {3, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 24};
    for (std::int32_t misses = 0; misses <= 11; ++misses) {
        EXPECT_EQ(DrawGallows(misses).size(), expected[static_cast<std::size_t>(misses)])
            << misses << " misses";
    }
}

TEST(DrawGallows, NoMissOrANegativeCountGivesTheSettingsOnly) {
    for (const std::int32_t misses : {0, -1, -11, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THAT(DrawGallows(misses), ElementsAre(Brush, Red, Width4)) << misses;
    }
}

TEST(DrawGallows, OneMissDrawsTheBase) {
    EXPECT_THAT(DrawGallows(1),
                ElementsAre(Brush, Red, Width4, C::MoveTo({410, 340}), C::LineTo({490, 340})));
}

TEST(DrawGallows, SixMissesEndWithTheHeadAsARing) {
    const std::vector<C> commands = DrawGallows(6);
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands.back(), C::Ellipse({554, 140}, {570, 156}));
    EXPECT_EQ(commands, Figure(6));
}

TEST(DrawGallows, ElevenMissesDrawTheWholeFigureAndMoreAddNothing) {
    const std::vector<C> commands = DrawGallows(11);
    ASSERT_EQ(commands.size(), 24u);
    // With 24 commands, indexes 22 and 23 hold the last stroke, the right leg.
    EXPECT_EQ(commands[22], C::MoveTo({562, 196}));
    EXPECT_EQ(commands[23], C::LineTo({586, 220}));
    EXPECT_EQ(commands, Figure(11));
    EXPECT_EQ(DrawGallows(12), commands);
    EXPECT_EQ(DrawGallows(std::numeric_limits<std::int32_t>::max()), commands);
}

TEST(DrawGallows, EveryMissCountDrawsExactlyTheFirstStrokes) {
    for (std::size_t misses = 0; misses <= 11; ++misses) {
        EXPECT_EQ(DrawGallows(static_cast<std::int32_t>(misses)), Figure(misses)) << misses;
    }
}

TEST(GallowsStrokes, HangFromTheTopOfThePostWithinTheFigureBox) {
    EXPECT_EQ(GallowsAnchor, (TPoint{450, 100}));
    for (const TGallowsStroke& s : GallowsStrokes) {
        for (const TPoint p : {s.First, s.Second}) {
            // The box runs from the left end of the base (410) to the right end of the beam (618),
            // and from the beam (100) down to the base (340).
            EXPECT_TRUE(p.X >= 410 && p.X <= 618 && p.Y >= 100 && p.Y <= 340)
                << "stroke " << s.MinMisses;
        }
    }
}

} // namespace
} // namespace vorla
