// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "runtime/text.h"

#include <gtest/gtest.h>
#include <string>

namespace vorla {
namespace {

// Checks that TrimBlanks strips bytes 0 to 32 from both ends only, and that IsBlank agrees with it
// on every row.
struct TrimCase {
    const char* name;
    std::string text;
    std::string trimmed;
};

class TrimBlanksTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanksTest, RemovesBytesZeroToThirtyTwoAtBothEnds) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(std::string(TrimBlanks(c.text)), c.trimmed);
    // A text is blank exactly when trimming leaves nothing.
    EXPECT_EQ(IsBlank(c.text), c.trimmed.empty());
}

// Explicit lengths keep the NUL bytes, at which a plain literal would stop. Where char is signed,
// \xA0 is negative, so a signed comparison with 32 would wrongly trim it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimBlanksTest,
    ::testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"Word", "ZOO", "ZOO"},
                      TrimCase{"Spaces", "  ZOO  ", "ZOO"},
                      TrimCase{"ControlBytes", std::string("\x01\t\nZOO\r\x1F ", 9), "ZOO"},
                      TrimCase{"NulBytes", std::string("\0ZOO\0", 5), "ZOO"},
                      TrimCase{"InnerBlanksKept", " Z O ", "Z O"},
                      TrimCase{"NoBreakSpaceIsNoBlank", "\xA0ZOO", "\xA0ZOO"},
                      TrimCase{"DeleteIsNoBlank", "\x7FZOO", "\x7FZOO"},
                      TrimCase{"OnlyBlanks", " \t\r\n ", ""}),
    testing::RowName{});

} // namespace
} // namespace vorla
