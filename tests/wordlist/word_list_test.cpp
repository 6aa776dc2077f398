// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "rules/word_list.h"
#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

using namespace std::string_literals; // "...\0..."s keeps the NUL bytes

// The words of the list, read through WordAt; also checks that the index after the last fails.
std::vector<std::string> Words(const TWordList& list) {
    std::vector<std::string> out;
    // No bound on purpose of the loop itself: the EStringListError of the first index past the end
    // is what stops it. WordCount could not serve as the bound, since it stays 0 after
    // LoadFromText alone. Any other exception goes through to the test.
    for (std::int32_t i = 0;; ++i) {
        try {
            out.push_back(list.WordAt(i));
        } catch (const EStringListError&) {
            return out;
        }
    }
}

// --- Line rule of LoadFromText ----------------------------------------------------------------

struct LineRow {
    std::string name;
    std::string previous; // loaded first, so that every row also shows what a reload keeps
    std::string text;
    // The expected words in order; an empty string stands for an empty line, and an empty vector
    // for a list without words.
    std::vector<std::string> words;
};

class LineRule : public ::testing::TestWithParam<LineRow> {};

TEST_P(LineRule, GivesTheLinesAsWords) {
    const LineRow& row = GetParam();
    TWordList list;
    // A fresh list would hide leftovers. In SecondLoadReplaces, three words are loaded first and
    // one after them, and the row passes only if B and C are gone.
    list.LoadFromText(row.previous);
    list.LoadFromText(row.text);
    EXPECT_EQ(Words(list), row.words);
    EXPECT_EQ(list.WordCount(), 0) << "only LoadFromResource sets WordCount";
}

// CR LF counts as one line end, a lone CR or LF as one each, and text after the last end is still
// a word. MixedLineEnds traced: CR ends A, LF ends B, CR LF ends C, LF ends D, the next LF ends an
// empty line, CR ends E, the next CR ends another empty line, and F stands open: eight words. The
// rows with a NUL need the `s` suffix, as a plain literal converted to std::string would stop at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    WordList, LineRule,
    ::testing::Values(
        LineRow{"CrLf", "", "ZOO\r\nZOOS\r\n", {"ZOO", "ZOOS"}},
        LineRow{"LfAlone", "", "ZOO\nZOOS\n", {"ZOO", "ZOOS"}},
        LineRow{"CrAlone", "", "ZOO\rZOOS\r", {"ZOO", "ZOOS"}},
        LineRow{"LfCrEndsTwoLines", "", "ZOO\n\rZOOS", {"ZOO", "", "ZOOS"}},
        LineRow{"CrLfCrLfGivesEmptyWord", "", "ZOO\r\n\r\nZOOS\r\n", {"ZOO", "", "ZOOS"}},
        LineRow{"NoTerminator", "", "ZOO", {"ZOO"}}, LineRow{"CrLfAlone", "", "\r\n", {""}},
        LineRow{"EmptyText", "", "", {}}, LineRow{"NulEndsTheText", "", "ZOO\0ZOOS\r\n"s, {"ZOO"}},
        LineRow{"NulFirst", "", "\0ZOO\r\n"s, {}},
        LineRow{"NoTrimmingNoCaseChange", "", " zoo \r\n", {" zoo "}},
        LineRow{"SecondLoadReplaces", "A\r\nB\r\nC\r\n", "ZOO\r\n", {"ZOO"}},
        LineRow{"EmptySecondLoadEmpties", "A\r\nB\r\n", "", {}},
        LineRow{
            "MixedLineEnds", "", "A\rB\nC\r\nD\n\nE\r\rF", {"A", "B", "C", "D", "", "E", "", "F"}},
        LineRow{"LfLongAfterCrs", "", "A\rB\rC\rDDDDDDDD\nE", {"A", "B", "C", "DDDDDDDD", "E"}}),
    testing::RowName());

// --- Indices
// --------------------------------------------------------------------------------------

TEST(WordList, IndexOutsideTheShippedListFailsWithIt) {
    TWordList list;
    list.LoadFromResource();
    ASSERT_EQ(list.WordCount(), 37413);
    EXPECT_EQ(list.WordAt(0), "A");
    EXPECT_EQ(list.WordAt(list.WordCount() - 1), "ZOOS");

    // The indices just outside both ends, then the extremes of the type: the message must show the
    // index as it was passed, sign and all digits included.
    const std::map<std::int32_t, std::string> messages = {
        {-1, "Indice de liste hors limites (-1)"},
        {37413, "Indice de liste hors limites (37413)"},
        {std::numeric_limits<std::int32_t>::min(), "Indice de liste hors limites (-2147483648)"},
        {std::numeric_limits<std::int32_t>::max(), "Indice de liste hors limites (2147483647)"}};
    for (const auto& [index, message] : messages) {
        try {
            (void)list.WordAt(index);
            // ADD_FAILURE lets the loop go on to the other indices, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no error for index " << index;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    EXPECT_EQ(list.WordCount(), 37413) << "a failed WordAt changes nothing";
    EXPECT_EQ(list.WordAt(1), "ABAISSAIENT");
}

TEST(WordList, PickOnEmptyListFailsWithIndexZero) {
    TWordList list;
    try {
        (void)list.PickWord();
        // FAIL records the failure and returns; it throws nothing, so the catch below cannot
        // swallow it.
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Indice de liste hors limites (0)");
    }
}

// --- WordCount --------------------------------------------------------------------------------

TEST(WordList, LoadFromTextLeavesWordCount) {
    const ScopedResource small("LISTE", ResourceType::RCData, std::string_view("ZOO\r\nZOOS\r\n"));
    TWordList list;
    list.LoadFromResource();
    ASSERT_EQ(list.WordCount(), 2);
    list.LoadFromText("A\r\nB\r\nC\r\nD\r\n");
    EXPECT_EQ(list.WordCount(), 2);
    // Index 3 lies beyond the WordCount of 2 and still gives a word: WordAt goes by the words
    // held, not by the count.
    EXPECT_EQ(list.WordAt(3), "D");
}

TEST(WordList, FailedLoadFromResourceKeepsWordsAndCount) {
    const ScopedResource small("LISTE", ResourceType::RCData, std::string_view("ZOO\r\nZOOS\r\n"));
    TWordList list;
    list.LoadFromResource();
    // Declared after the first load, which has to succeed, and destroyed before `small`, so the
    // two replacements of LISTE are undone in reverse order.
    const ScopedMissingResource hidden("LISTE", ResourceType::RCData);
    try {
        list.LoadFromResource();
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        // The literal is split because a hex escape takes every hex digit that follows: the final
        // `e` written directly after \xE9 would become part of the escape.
        EXPECT_EQ(e.Message(), "Ressource LISTE non trouv\xE9"
                               "e");
    }
    EXPECT_EQ(list.WordCount(), 2);
    EXPECT_EQ(Words(list), (std::vector<std::string>{"ZOO", "ZOOS"}));
}

TEST(WordList, ResourceInAnyFormatGivesItsLines) {
    // The resource goes through the same line rule as any text, and WordCount counts what it gave.
    const ScopedResource other("LISTE", ResourceType::RCData, std::string_view("ZOO\nA\r\rB"));
    TWordList list;
    list.LoadFromResource();
    // The empty line between the two CRs is counted like any other word.
    EXPECT_EQ(list.WordCount(), 4);
    EXPECT_EQ(Words(list), (std::vector<std::string>{"ZOO", "A", "", "B"}));
}

TEST(WordList, ListPutInPlaceForAWhileIsKeptAfterIt) {
    TWordList list;
    {
        std::string text = "ZOO\r\nZOOS\r\n";
        const ScopedResource scoped("LISTE", ResourceType::RCData, std::string_view(text));
        list.LoadFromResource();
        // Overwrites the text at its own length while the resource is still in place; then both go
        // at the end of the block. Anything still reading this buffer would give X's, so the
        // checks below show that the loaded words do not depend on it.
        text.assign(text.size(), 'X');
    }
    EXPECT_EQ(list.WordCount(), 2);
    EXPECT_EQ(Words(list), (std::vector<std::string>{"ZOO", "ZOOS"}));
}

// --- Long lists ---------------------------------------------------------------------------------

// `count` words of 0 to 20 letters, their line ends turning through CR LF, LF and CR, so that
// words and line ends fall at every place of the eight-byte blocks the list is read in, and
// across them; the last line end left out when `openEnd`.
std::pair<std::string, std::vector<std::string>> MakeList(std::size_t count, bool openEnd) {
    // The order matters together with the 21 below. Empty words fall on multiples of 21, which are
    // multiples of 3 too, so each one ends in CR LF and follows a word ended by CR: CR, CR LF
    // reads as two line ends. With LF in first place, that CR and LF would join into one end and
    // the empty word would be lost.
    static constexpr std::array<const char*, 3> lineEnds = {"\r\n", "\n", "\r"};
    std::string text;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) {
        // Word i has i % 21 letters, all the same: "", "B", "CC", "DDD" and so on, empty again at
        // i = 21.
        words.emplace_back(i % 21, static_cast<char>('A' + i % 26));
        text += words.back();
        if (i + 1 < count || !openEnd) {
            text += lineEnds[i % 3];
        }
    }
    // With 22 words and an open end, for example, word 21 is empty and has no line end, so the
    // text shows no trace of it and 21 words are expected.
    if (openEnd && !words.empty() && words.back().empty()) {
        words.pop_back(); // nothing after the last line end: no line
    }
    return {text, words};
}

struct LongListRow {
    std::string name;
    std::size_t count;
    bool openEnd;
};

class LongList : public ::testing::TestWithParam<LongListRow> {};

TEST_P(LongList, EveryWordIsFoundFromTextAndFromResource) {
    const auto [text, words] = MakeList(GetParam().count, GetParam().openEnd);
    TWordList fromText;
    fromText.LoadFromText(text);
    EXPECT_EQ(Words(fromText), words);

    // The view refers to `text`, which is declared earlier and so outlives the resource.
    const ScopedResource resource("LISTE", ResourceType::RCData, std::string_view(text));
    TWordList fromResource;
    fromResource.LoadFromResource();
    EXPECT_EQ(fromResource.WordCount(), static_cast<std::int32_t>(words.size()));
    EXPECT_EQ(Words(fromResource), words);
}

// "One" is a single empty word, so its text is just CR LF. In the open rows the last word has
// letters and must be found without a line end: for 65 it is word 64, "M".
INSTANTIATE_TEST_SUITE_P(WordList, LongList,
                         ::testing::Values(LongListRow{"One", 1, false},
                                           LongListRow{"SixtyThree", 63, false},
                                           LongListRow{"SixtyFour", 64, false},
                                           LongListRow{"SixtyFive", 65, true},
                                           LongListRow{"HundredTwentyEight", 128, true},
                                           LongListRow{"HundredTwentyNine", 129, false},
                                           LongListRow{"Thousand", 1000, false},
                                           LongListRow{"ThousandOpen", 1000, true}),
                         testing::RowName());

// --- Random pick --------------------------------------------------------------------------------

TEST(WordList, PicksCoverEveryWordEvenly) {
    const ScopedResource small("LISTE", ResourceType::RCData,
                               std::string_view("A\r\nWAGON\r\nXYLOPHONE\r\nZOO\r\nZOOS\r\n"));
    TWordList list;
    list.LoadFromResource();
    ASSERT_EQ(list.WordCount(), 5);
    // A fixed seed, set before the first pick, gives the same picks in each run, so the bounds
    // below cannot fail by chance now and then.
    RandSeed(20240611);

    constexpr int picks = 50000;
    std::map<std::string, int> counts;
    int repeats = 0;
    std::string last;
    for (int i = 0; i < picks; ++i) {
        std::string word = list.PickWord();
        // `last` starts empty and no word here is, so the first pick never counts as a repeat. The
        // comparison has to come before the move, which gives `last` the new word and leaves
        // `word` unspecified.
        repeats += word == last ? 1 : 0;
        last = std::move(word);
        ++counts[last];
    }
    // A word never picked has no entry in `counts`, so the loop below would pass over it; this
    // check is what notices it.
    ASSERT_EQ(counts.size(), 5u) << "every word is picked, and only words of the list";
    // One pick in five: the share of each word, and of picks that repeat the one before.
    constexpr double fifth = picks / 5.0;
    for (const auto& [word, count] : counts) {
        // Expected 10,000 each, standard deviation about 90: the bound is over 10 of them.
        EXPECT_NEAR(count, fifth, 1000) << word;
    }
    // Picks are independent: the same word comes twice in a row about one time in five.
    EXPECT_GT(repeats, 0);
    EXPECT_NEAR(repeats, fifth, 1000);
}

TEST(WordList, SingleWordIsAlwaysPicked) {
    const ScopedResource one("LISTE", ResourceType::RCData, std::string_view("ZOO\r\n"));
    TWordList list;
    list.LoadFromResource();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(list.PickWord(), "ZOO");
    }
}

} // namespace
} // namespace vorla
