// SPDX-License-Identifier: GPL-2.0-or-later
// The list the game ships with, read the way the game reads it: through the embedded resource.
#include "rules/word_list.h"
#include "runtime/resources.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorla {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

// The tests share one copy of the list: GoogleTest calls SetUpTestSuite once before the first of
// them and TearDownTestSuite once after the last, so the resource is loaded and copied a single
// time. A test must leave words_ and count_ as it finds them, or the tests after it see the
// change.
class ShippedList : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TWordList list;
        list.LoadFromResource();
        count_ = list.WordCount();
        words_ = new std::vector<std::string>;
        // The words are copied out because `list` is gone when this function returns. WordCount is
        // the bound, so a count below the real number of words would cut the copy short, and the
        // rebuilt text in ResourceIsOneWordPerCrLfLine would no longer match.
        for (std::int32_t i = 0; i < count_; ++i) {
            words_->push_back(list.WordAt(i));
        }
    }
    static void TearDownTestSuite() {
        delete words_;
        words_ = nullptr;
    }

    // `keep` is a plain function pointer, so a lambda passed here cannot capture anything. The
    // words come out in list order, which lets ElementsAre check their order as well.
    static std::vector<std::string> WordsWhere(bool (*keep)(const std::string&)) {
        std::vector<std::string> out;
        std::copy_if(words_->begin(), words_->end(), std::back_inserter(out), keep);
        return out;
    }

    static inline std::int32_t count_ = 0;
    static inline std::vector<std::string>* words_ = nullptr;
};

TEST_F(ShippedList, HoldsAllItsWordsInOrder) {
    // ASSERT rather than EXPECT: on a shorter list, front(), the fixed indices and the iterator
    // sums below would reach outside the vector.
    ASSERT_EQ(count_, 37413);
    ASSERT_EQ(words_->size(), 37413u);
    EXPECT_EQ(words_->front(), "A");
    EXPECT_EQ((*words_)[1], "ABAISSAIENT");
    EXPECT_EQ((*words_)[37412], "ZOOS");
    EXPECT_THAT(std::vector<std::string>(words_->begin(), words_->begin() + 4),
                ElementsAre("A", "ABAISSAIENT", "ABAISSAIS", "ABAISSAIT"));
    EXPECT_THAT(std::vector<std::string>(words_->end() - 3, words_->end()),
                ElementsAre("ZIGZAGUES", "ZOO", "ZOOS"));
    // Strictly ascending bytes, hence no duplicates.
    EXPECT_EQ(std::adjacent_find(words_->begin(), words_->end(), std::greater_equal<>()),
              words_->end());
}

TEST_F(ShippedList, ResourceIsOneWordPerCrLfLine) {
    const ResourceBytes bytes = FindResource(TWordList::ResourceName, ResourceType::RCData);
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The letters counted in HasTheLengthTable plus two bytes of line end for each word: 338,655 +
    // 2 * 37,413 = 413,481.
    EXPECT_EQ(text.size(), 413481u);
    // Rebuilding the text from the words gives the resource back: every word, the last one too,
    // is followed by CR LF, and there is no empty line, NUL byte or stray terminator.
    std::string rebuilt;
    for (const std::string& w : *words_) {
        rebuilt += w + "\r\n";
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch down to this message; EXPECT_EQ would print
    // both texts.
    EXPECT_TRUE(rebuilt == text) << "the resource is not the words each followed by CR LF";

    std::set<char> bytesSeen(text.begin(), text.end());
    std::set<char> allowed = {'\r', '\n'};
    for (char c = 'A'; c <= 'Z'; ++c) {
        allowed.insert(c);
    }
    EXPECT_EQ(bytesSeen, allowed) << "only A to Z, CR and LF, and all 26 letters";
}

TEST_F(ShippedList, HasTheLengthTable) {
    std::map<std::size_t, int> lengths;
    std::size_t letters = 0;
    for (const std::string& w : *words_) {
        ++lengths[w.size()];
        letters += w.size();
    }
    // The counts add up to 37,413 and length times count to 338,655, so a changed word list
    // changes this table together with the totals in the tests above.
    const std::map<std::size_t, int> expected = {
        {1, 2},     {2, 35},   {3, 176},  {4, 614},   {5, 1534},  {6, 2929},
        {7, 4478},  {8, 5767}, {9, 6109}, {10, 5625}, {11, 4434}, {12, 2961},
        {13, 1640}, {14, 745}, {15, 261}, {16, 86},   {17, 11},   {18, 6}};
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(letters, 338655u);
}

TEST_F(ShippedList, HasTheFixedWords) {
    EXPECT_THAT(WordsWhere([](const std::string& w) { return w.size() == 1; }),
                ElementsAre("A", "Y"));
    EXPECT_THAT(WordsWhere([](const std::string& w) { return w[0] == 'W'; }),
                ElementsAre("WAGON", "WAGONS"));
    EXPECT_THAT(WordsWhere([](const std::string& w) { return w[0] == 'X'; }),
                ElementsAre("XYLOPHONE", "XYLOPHONES"));
    EXPECT_THAT(
        WordsWhere([](const std::string& w) { return w.size() == 18; }),
        ElementsAreArray({"CONFECTIONNASSIONS", "CONFECTIONNERAIENT", "PHOTOGRAPHIASSIONS",
                          "PHOTOGRAPHIERAIENT", "TOURBILLONNASSIONS", "TOURBILLONNERAIENT"}));
    // The table above gives 35 words of two letters; these five need only be among them, whereas
    // ElementsAre names the whole selection.
    EXPECT_THAT(WordsWhere([](const std::string& w) { return w.size() == 2; }),
                IsSupersetOf({"AH", "DE", "JE", "UN", "VU"}));
    // Folded spellings and inflected forms.
    EXPECT_THAT(*words_, IsSupersetOf({"ECOLE", "GARCON", "COEUR", "ABAISSASSIONS"}));
}

TEST_F(ShippedList, EveryLetterBeginsSomeWord) {
    std::set<char> initials;
    for (const std::string& w : *words_) {
        initials.insert(w[0]);
    }
    // ResourceIsOneWordPerCrLfLine allows no letters but A to Z, so 26 different initials means
    // each of them.
    EXPECT_EQ(initials.size(), 26u);
}

} // namespace
} // namespace vorla
