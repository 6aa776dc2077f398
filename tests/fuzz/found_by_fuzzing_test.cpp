// SPDX-License-Identifier: GPL-2.0-or-later
// Faults the fuzz targets found, each kept as a readable case beside the input in cases/.
#include "rules/background.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace vorla {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A tiling with no row (or no column) has no tile. TileBackground used to walk every one of up to
// two thousand million empty columns first, and to compute the two extra columns or rows in 32
// bits, which overflowed (cases/game/tiles_no_row_*, tiles_no_column_*; the overflow shows under
// make test-sanitize).
TEST(FoundByFuzzing, TilingWithNoRowOrNoColumnIsEmptyWhateverTheOtherSize) {
    EXPECT_TRUE(TileBackground(1160000000, -1000, 1, 1).empty());
    EXPECT_TRUE(TileBackground(Max, -1000, 1, 1).empty());
    EXPECT_TRUE(TileBackground(-1000, Max, 1, 1).empty());
}

} // namespace
} // namespace vorla
