// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "rules/background.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vorla {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PrintTo; // GoogleTest prints a row as its name

// The command expected for a tile whose top left corner is at (x, y).
TDrawCommand Tile(std::int32_t x, std::int32_t y) {
    return TDrawCommand::Draw({x, y});
}

TEST(TileBackground, TheGameWindowTakesSevenColumnsOfFiveTilesColumnByColumn) {
    // 688 / 130 is 5 and 446 / 129 is 3 in whole numbers. Two more of each make 7 columns of 5
    // tiles, 35 in all.
    const std::vector<TDrawCommand> commands = TileBackground(688, 446, 130, 129);
    ASSERT_EQ(commands.size(), 35u);
    std::size_t i = 0;
    // The outer loop is over x because the order counts: a whole column comes before the next one
    // starts, so index 5 is the top of the second column.
    for (const std::int32_t x : {0, 130, 260, 390, 520, 650, 780}) {
        for (const std::int32_t y : {0, 129, 258, 387, 516}) {
            EXPECT_EQ(commands[i], Tile(x, y)) << "tile " << i;
            ++i;
        }
    }
    EXPECT_EQ(commands[1], Tile(0, 129));
    EXPECT_EQ(commands[5], Tile(130, 0));
    EXPECT_EQ(commands.back(), Tile(780, 516));
}

// A client area, a tile size and the grid they must give. Zero columns and rows mean that no tile
// is expected.
struct GridCase {
    const char* name;
    std::int32_t clientWidth, clientHeight, tileWidth, tileHeight;
    std::size_t columns, rows;
};

class TileGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(TileGridTest, GivesTwoMoreColumnsAndRowsThanIntegerDivision) {
    const GridCase& c = GetParam();
    // Only the number of tiles is compared; their places and order are checked by the tests around
    // this one.
    EXPECT_EQ(TileBackground(c.clientWidth, c.clientHeight, c.tileWidth, c.tileHeight).size(),
              c.columns * c.rows);
}

// An exact multiple gets no fewer tiles: 650 / 130 is 5, plus 2 makes 7. One pixel less gives 649
// / 130 = 4 and so 6 columns. A zero tile side has to be caught before the division, and a
// negative one gives nothing either.
INSTANTIATE_TEST_SUITE_P(Sizes, TileGridTest,
                         ::testing::Values(GridCase{"GameWindow", 688, 446, 130, 129, 7, 5},
                                           GridCase{"ExactMultiple", 650, 387, 130, 129, 7, 5},
                                           GridCase{"OnePixelShortOfAMultiple", 649, 386, 130, 129,
                                                    6, 4},
                                           GridCase{"EmptyClientArea", 0, 0, 130, 129, 2, 2},
                                           GridCase{"OnePixelTile", 3, 2, 1, 1, 5, 4},
                                           GridCase{"ZeroTileWidth", 688, 446, 0, 129, 0, 0},
                                           GridCase{"ZeroTileHeight", 688, 446, 130, 0, 0, 0},
                                           GridCase{"NegativeTile", 688, 446, -130, -129, 0, 0}),
                         testing::RowName{});

TEST(TileBackground, AnEmptyClientAreaStillGetsFourTiles) {
    // Zero divided by the tile size is 0, and the two extra columns and rows still make a grid of
    // 2 by 2.
    EXPECT_THAT(TileBackground(0, 0, 130, 129),
                ElementsAre(Tile(0, 0), Tile(0, 129), Tile(130, 0), Tile(130, 129)));
}

TEST(TileBackground, ATileWithoutAreaGivesNothing) {
    // The tile size decides, whether or not there is an area to cover.
    EXPECT_THAT(TileBackground(688, 446, 0, 0), IsEmpty());
    EXPECT_THAT(TileBackground(0, 0, 0, 0), IsEmpty());
}

TEST(TileBackground, TilesBeyondThirtyTwoBitCoordinatesAreLeftOut) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // max / max is 1, so there would be three columns. The third would start at twice the maximum,
    // which a 32-bit coordinate can't hold, so it is dropped and two columns of two tiles remain.
    EXPECT_THAT(TileBackground(max, 0, max, 129),
                ElementsAre(Tile(0, 0), Tile(0, 129), Tile(max, 0), Tile(max, 129)));
}

} // namespace
} // namespace vorla
