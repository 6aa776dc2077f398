// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/random.h"

#include <gtest/gtest.h>
#include <vector>

namespace vorla {
namespace {

// Checks the range, repeatability and spread of the numbers drawn by Random. The generator's state
// is shared and RandSeed resets it, so each test seeds first and doesn't depend on which tests ran
// before.
TEST(Random, EmptyOrNegativeRangeGivesZero) {
    RandSeed(1);
    // The last value is the smallest 32-bit integer, written as a subtraction because 2147483648
    // doesn't fit an int.
    for (std::int32_t range : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ(Random(range), 0) << range;
    }
}

TEST(Random, SameSeedReplaysTheSameDraws) {
    RandSeed(42);
    std::vector<std::int32_t> first;
    first.reserve(50);
    for (int i = 0; i < 50; ++i) {
        first.push_back(Random(1000));
    }
    // Seeding again rewinds the sequence to its first draw.
    RandSeed(42);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random(1000), first[static_cast<std::size_t>(i)]);
    }
}

TEST(Random, DrawsCoverTheRangeEvenly) {
    RandSeed(7);
    constexpr std::int32_t range = 7;
    constexpr int draws = 70000;
    std::vector<int> counts(range);
    for (int i = 0; i < draws; ++i) {
        const std::int32_t r = Random(range);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, range);
        ++counts[static_cast<std::size_t>(r)];
    }
    // Expected 10,000 each; the bound is some 12 standard deviations, so this never flakes.
    constexpr double expected = static_cast<double>(draws) / range;
    for (int c : counts) {
        // One standard deviation is the square root of 70000 * 1/7 * 6/7, about 93.
        EXPECT_NEAR(c, expected, 1100);
    }
}

TEST(Random, LargestRangeStaysInBounds) {
    RandSeed(3);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t r = Random(2147483647);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 2147483647);
    }
}

} // namespace
} // namespace vorla
