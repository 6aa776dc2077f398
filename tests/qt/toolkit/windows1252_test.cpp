// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/windows1252.h"
#include "row_name.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>

namespace vorla::qt {
namespace {

using vorla::testing::PrintTo; // GoogleTest prints a row as its name

TEST(Windows1252, EveryCodeRoundTrips) {
    std::string all;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        // Code 0 goes in first, so both conversions have to go by the string's length and not stop
        // at a zero byte.
        all.push_back(static_cast<char>(code));
    }
    const QString text = FromWin1252(all);
    // One UTF-16 unit per code. An ASSERT, as the way back means little if the length is already
    // wrong.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToWin1252(text), all);
}

TEST(Windows1252, HighCodesAreTheWindowsSigns) {
    // 80 to 9F, with U+0081, U+008D, U+008F, U+0090 and U+009D for the five undefined codes.
    const std::array<char16_t, 32> expected{u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡',
                                            u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
                                            0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—',
                                            u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ'};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char code = static_cast<char>(0x80 + i);
        // Names the failing code in hex, such as "code 9f" for the last entry.
        SCOPED_TRACE(::testing::Message() << "code " << std::hex << 0x80 + i);
        EXPECT_EQ(FromWin1252(std::string(1, code)), QString(QChar(expected[i])));
    }
}

TEST(Windows1252, LatinOneRangeIsUnchanged) {
    EXPECT_EQ(FromWin1252("Gagn\xE9 !"), QStringLiteral("Gagné !"));
    // The two ends of the range, the no-break space and "ÿ": from A0 to FF a code equals its
    // Unicode number.
    EXPECT_EQ(FromWin1252("\xA0\xFF"), QStringLiteral("\u00A0ÿ"));
    EXPECT_EQ(ToWin1252(QStringLiteral("déjà vu")), "d\xE9j\xE0 vu");
}

struct UnmappableRow {
    std::string name;
    QString text;
    std::string expected;
};

class Windows1252Unmappable : public ::testing::TestWithParam<UnmappableRow> {};

// Characters that have a code stand among the rows too, to show that only those without one are
// replaced.
TEST_P(Windows1252Unmappable, BecomesQuestionMarks) {
    EXPECT_EQ(ToWin1252(GetParam().text), GetParam().expected);
}

// U+008D keeps its value because code 8D is undefined in Windows-1252 and stands for that control.
// U+0085 has no code, since 85 is taken by "…". U+1F600 fills two UTF-16 units but gives one
// question mark, so pairs have to be read together; half a pair on its own also gives one, and the
// "x" after it survives.
INSTANTIATE_TEST_SUITE_P(
    Substitution, Windows1252Unmappable,
    ::testing::Values(
        UnmappableRow{"DoubleAcuteO", QStringLiteral("Erdős"), "Erd?s"},
        UnmappableRow{"EuroSignHasACode", QStringLiteral("5 €"), "5 \x80"},
        UnmappableRow{"OeLigatureHasACode", QStringLiteral("œuf"),
                      "\x9C"
                      "uf"},
        UnmappableRow{"UndefinedCodeControlKeepsItsCode", QString(QChar(0x8D)), "\x8D"},
        UnmappableRow{"OtherC1ControlHasNone", QString(QChar(0x85)), "?"},
        UnmappableRow{"CharacterBeyondBmpIsOneSubstitute", QStringLiteral("a\U0001F600b"), "a?b"},
        UnmappableRow{"LoneSurrogateIsOneSubstitute", QString(QChar(0xD800)) + QStringLiteral("x"),
                      "?x"}),
    vorla::testing::RowName());

} // namespace
} // namespace vorla::qt
