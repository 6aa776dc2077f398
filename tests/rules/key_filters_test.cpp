// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "rules/key_filters.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// The verdicts of both filters for every code, written out range by range from the table of
// codes rather than derived from upper-casing and folding rules.
enum class Proposal { Swallowed, Unchanged, Capital };

struct CodeRange {
    unsigned first;
    unsigned last;
    Proposal proposal;
    bool gameLetter;
};

const std::vector<CodeRange> Ranges = {
    {0x00, 0x07, Proposal::Swallowed, false}, // control characters
    {0x08, 0x08, Proposal::Unchanged, false}, // backspace
    {0x09, 0x1F, Proposal::Swallowed, false}, // tab, line feed, return, escape, Ctrl+letter
    {0x20, 0x20, Proposal::Swallowed, false}, // space
    {0x21, 0x40, Proposal::Swallowed, false}, // digits and signs
    {0x41, 0x5A, Proposal::Unchanged, true},  // "A" to "Z"
    {0x5B, 0x60, Proposal::Swallowed, false}, // signs between "Z" and "a"
    {0x61, 0x7A, Proposal::Capital, true},    // "a" to "z"
    {0x7B, 0x7F, Proposal::Swallowed, false}, // signs and delete
    {0x80, 0xDF, Proposal::Swallowed, false}, // euro, OE, capital accented letters, sharp s
};

// Codes E0 to FF in the proposal field: 0 swallows.
constexpr std::array<unsigned char, 32> SmallAccented{
    0,   0,   'A', 0,   'A', 0, 0,   'C', // E0 a-grave .. E7 c-cedilla
    'E', 'E', 'E', 'E', 0,   0, 'I', 'I', // E8 e-grave .. EF i-diaeresis
    0,   0,   0,   0,   'O', 0, 'O', 0,   // F0 eth .. F7 division sign
    0,   'U', 0,   'U', 'U', 0, 0,   0,   // F8 o-slash .. FF y-diaeresis
};

TEST(KeyFilters, EveryCodeGetsTheVerdictOfTheCodeTable) {
    std::vector<bool> covered(256, false);
    for (const CodeRange& range : Ranges) {
        for (unsigned code = range.first; code <= range.last; ++code) {
            covered[code] = true;
            const char key = static_cast<char>(code);
            const char capital = static_cast<char>(code - 0x20);
            const char expected = range.proposal == Proposal::Swallowed   ? '\0'
                                  : range.proposal == Proposal::Unchanged ? key
                                                                          : capital;
            EXPECT_EQ(FilterProposalKey(key), expected) << "code 0x" << std::hex << code;

            const TGameKey game = FilterGameKey(key);
            EXPECT_EQ(game.IsLetter, range.gameLetter) << "code 0x" << std::hex << code;
            EXPECT_EQ(game.Key, range.proposal == Proposal::Capital ? capital : key)
                << "code 0x" << std::hex << code;
        }
    }
    for (unsigned code = 0xE0; code <= 0xFF; ++code) {
        covered[code] = true;
        const char key = static_cast<char>(code);
        EXPECT_EQ(FilterProposalKey(key), static_cast<char>(SmallAccented[code - 0xE0]))
            << "code 0x" << std::hex << code;
        const TGameKey game = FilterGameKey(key);
        EXPECT_FALSE(game.IsLetter) << "code 0x" << std::hex << code;
        EXPECT_EQ(game.Key, key) << "code 0x" << std::hex << code;
    }
    EXPECT_EQ(std::count(covered.begin(), covered.end(), true), 256);
}

std::string TypeIntoProposalField(const std::string& keys) {
    std::string field;
    for (const char key : keys) {
        if (const char c = FilterProposalKey(key); c == '\b') {
            if (!field.empty()) {
                field.pop_back();
            }
        } else if (c != '\0') {
            field += c;
        }
    }
    return field;
}

struct TypingCase {
    const char* name;
    std::string keys;
    std::string field;
};

class ProposalTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ProposalTypingTest, WritesTheFieldInTheLettersOfTheWordList) {
    EXPECT_EQ(TypeIntoProposalField(GetParam().keys), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProposalTypingTest,
    ::testing::Values(TypingCase{"AccentsFold", "\xE9l\xE8ve", "ELEVE"},
                      TypingCase{"AGraveIsSwallowed", "voil\xE0", "VOIL"},
                      TypingCase{"DejaLosesItsLastLetter", "d\xE9j\xE0", "DEJ"},
                      TypingCase{"CircumflexAGivesCapitalA", "\xE2\xE4", "AA"},
                      TypingCase{"PhraseBecomesOneRun", "aujourd'hui porte-monnaie",
                                 "AUJOURDHUIPORTEMONNAIE"},
                      TypingCase{"BackspaceDeletes", "ZOOX\bS", "ZOOS"},
                      TypingCase{"OeLigatureIsSwallowed", "c\x9Cur", "CUR"}),
    testing::RowName{});

// A pasted text: what typing its characters one by one gives, except that a backspace in it
// deletes nothing.
TEST_P(ProposalTypingTest, PastedWithoutItsBackspacesGivesWhatTypingGives) {
    std::string keys = GetParam().keys;
    std::erase(keys, '\b');
    EXPECT_EQ(FilterProposalText(keys), TypeIntoProposalField(keys));
}

struct PasteCase {
    const char* name;
    std::string pasted;
    std::string field;
};

class ProposalPasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(ProposalPasteTest, AddsWhatTypingWouldHaveAdded) {
    EXPECT_EQ(FilterProposalText(GetParam().pasted), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProposalPasteTest,
    ::testing::Values(PasteCase{"SmallLettersBecomeCapitals", "maison", "MAISON"},
                      PasteCase{"AccentsFoldAndAGraveGoes", "d\xE9j\xE0", "DEJ"},
                      PasteCase{"BlanksAndLineEndsGo", " \tzoo\r\n", "ZOO"},
                      PasteCase{"BackspaceDeletesNothing", "ZOOX\bS", "ZOOXS"},
                      PasteCase{"DigitsAndSignsAloneLeaveNothing", "12 - 3 ?\x80", ""},
                      PasteCase{"NothingLeavesNothing", "", ""},
                      PasteCase{"NulBytesGo", std::string("Z\0O\0O", 5), "ZOO"}),
    testing::RowName{});

TEST(FilterGameKey, SmallAndCapitalLettersAreTheSameGuess) {
    EXPECT_EQ(FilterGameKey('q').Key, 'Q');
    EXPECT_TRUE(FilterGameKey('q').IsLetter);
    EXPECT_EQ(FilterGameKey('Q').Key, 'Q');
    EXPECT_TRUE(FilterGameKey('Q').IsLetter);
    // An accented letter is no guess in the game window, and is left as typed.
    EXPECT_FALSE(FilterGameKey('\xE9').IsLetter);
    EXPECT_EQ(FilterGameKey('\xE9').Key, '\xE9');
}

} // namespace
} // namespace vorla
