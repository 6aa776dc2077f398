// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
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
    // Lines between two entries of the index of line starts.
    static constexpr std::size_t IndexStep = 64;

    // Takes `text` as the list: read in place when it lasts as long as the program (the list the
    // program carries), else copied.
    void Assign(std::string_view text, bool lastsForProgram);
    std::string_view Text() const { return inPlace_ ? std::string_view(inPlace_, size_) : copy_; }

    // The text is not split into words at start-up: only the lines are counted, and where every
    // IndexStep-th line starts is noted; a word is found from the nearest noted line. The
    // program's own list is read where it lies. Each allocation and each fresh page of memory
    // costs at start-up, and a question reads a single word.
    std::string copy_;
    const char* inPlace_ = nullptr;     // the text, when read in place
    std::size_t size_ = 0;              // its length, when read in place
    std::vector<std::uint32_t> starts_; // where lines 0, IndexStep, 2 * IndexStep, ... start
    std::size_t lineCount_ = 0;
    std::int32_t wordCount_ = 0;
};

} // namespace vorla
