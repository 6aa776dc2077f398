// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// The game's vocabulary: the words of the embedded resource "LISTE", one per line, in the order
// of the lines. Loaded once at start-up and read once per question.
class TWordList {
public:
    // Name of the embedded resource that holds the list.
    static constexpr const char* ResourceName = "LISTE";

    // Loads the embedded list and sets WordCount. Throws EResNotFound when the program has no
    // list; the list is then left as it was.
    void LoadFromResource();

    // Replaces the words with the lines of `text` (CR LF, CR or LF end a line; a NUL byte ends
    // the text). Leaves WordCount as it was: only LoadFromResource sets it.
    void LoadFromText(std::string_view text);

    // The word at `index`; throws EStringListError when index is outside the words.
    std::string WordAt(std::int32_t index) const;

    // A word drawn at random among the first WordCount words, all equally likely; index 0 when
    // WordCount is 0, so an empty list throws EStringListError.
    std::string PickWord() const;

    // The number of words of the last successful LoadFromResource; 0 before.
    std::int32_t WordCount() const { return wordCount_; }

private:
    // The text as loaded, and where each line's word ends in it; a word starts past the line end
    // of the word before it. One copy of the text and one small array, rather than one string
    // per word: the list is loaded at start-up, where each allocation and each fresh page of
    // memory costs.
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
    std::int32_t wordCount_ = 0;
};

} // namespace vorla
