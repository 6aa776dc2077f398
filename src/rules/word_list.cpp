// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/word_list.h"

#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorla {
namespace {

constexpr std::uint64_t Ones = 0x0101010101010101U;
constexpr std::uint64_t Highs = 0x8080808080808080U;

// Eight bytes from `at`, the first in the lowest bits.
std::uint64_t Block(const char* at) {
    std::uint64_t block = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&block, at, sizeof block);
    } else {
        for (int i = 7; i >= 0; --i) {
            block = (block << 8) | static_cast<unsigned char>(at[i]);
        }
    }
    return block;
}

// The high bit of each byte of `block` that is `byte`, and no other bit.
std::uint64_t BytesEqual(std::uint64_t block, char byte) {
    const std::uint64_t diff = block ^ (Ones * static_cast<unsigned char>(byte));
    return ~(((diff & ~Highs) + ~Highs) | diff) & Highs;
}

// The first CR or LF in [from, to), or `to`. Eight bytes at a time: a word is looked for past
// up to IndexStep lines, and a library search per line costs more than these short lines.
const char* FindLineEnd(const char* from, const char* to) {
    while (to - from >= 8) {
        const std::uint64_t block = Block(from);
        const std::uint64_t ends = BytesEqual(block, '\r') | BytesEqual(block, '\n');
        if (ends != 0) {
            return from + std::countr_zero(ends) / 8;
        }
        from += 8;
    }
    while (from != to && *from != '\r' && *from != '\n') {
        ++from;
    }
    return from;
}

// Where the line after a line that ends at `end` starts: past its CR, its LF, or both.
std::size_t NextLineStart(std::string_view text, std::size_t end) {
    if (end < text.size() && text[end] == '\r') {
        ++end;
    }
    if (end < text.size() && text[end] == '\n') {
        ++end;
    }
    return end;
}

} // namespace

void TWordList::LoadFromResource() {
    const ResourceBytes bytes = FindResource(ResourceName, ResourceType::RCData);
    Assign(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
           IsProgramResource(bytes));
    wordCount_ = static_cast<std::int32_t>(lineCount_);
}

void TWordList::LoadFromText(std::string_view text) {
    Assign(text, false);
}

void TWordList::Assign(std::string_view text, bool lastsForProgram) {
    // The end of the text counts as a NUL byte, and a NUL byte ends it.
    text = text.substr(0, text.find('\0'));
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("word list text longer than 4 GiB");
    }
    // Every CR ends a line, and every LF but one just after a CR. The lines are counted a block
    // of eight bytes at a time; a block holds an indexed line's end only once in IndexStep lines.
    std::vector<std::uint32_t> starts{0};
    std::size_t ends = 0;
    std::uint64_t crBefore = 0; // the high bit of the first byte: the byte before it was a CR
    std::size_t at = 0;
    for (; text.size() - at >= 8; at += 8) {
        const std::uint64_t block = Block(text.data() + at);
        const std::uint64_t cr = BytesEqual(block, '\r');
        const std::uint64_t lf = BytesEqual(block, '\n');
        std::uint64_t lineEnds = cr | (lf & ~((cr << 8) | crBefore));
        crBefore = cr >> 56;
        // One per line end, summed into the top byte: no popcount instruction on every CPU.
        const auto found = static_cast<std::size_t>(((lineEnds >> 7) * Ones) >> 56);
        if ((ends % IndexStep) + found >= IndexStep) {
            for (std::size_t n = ends; lineEnds != 0; ++n, lineEnds &= lineEnds - 1) {
                if ((n + 1) % IndexStep == 0) {
                    const std::size_t end =
                        at + static_cast<std::size_t>(std::countr_zero(lineEnds)) / 8;
                    starts.push_back(static_cast<std::uint32_t>(NextLineStart(text, end)));
                }
            }
        }
        ends += found;
    }
    for (; at < text.size(); ++at) {
        const bool lfOfCrLf = text[at] == '\n' && at > 0 && text[at - 1] == '\r';
        if (text[at] == '\r' || (text[at] == '\n' && !lfOfCrLf)) {
            if (++ends % IndexStep == 0) {
                starts.push_back(static_cast<std::uint32_t>(NextLineStart(text, at)));
            }
        }
    }
    // Text after the last line end is one more line.
    const bool openLastLine = !text.empty() && text.back() != '\r' && text.back() != '\n';

    if (lastsForProgram) {
        copy_.clear();
        copy_.shrink_to_fit();
        inPlace_ = text.data();
        size_ = text.size();
    } else {
        copy_ = std::string(text);
        inPlace_ = nullptr;
        size_ = 0;
    }
    starts_ = std::move(starts);
    lineCount_ = ends + (openLastLine ? 1 : 0);
}

std::string TWordList::WordAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lineCount_) {
        throw EStringListError(index);
    }
    const std::string_view text = Text();
    const auto i = static_cast<std::size_t>(index);
    std::size_t start = starts_[i / IndexStep];
    for (std::size_t skip = i % IndexStep; skip > 0; --skip) {
        start = NextLineStart(
            text, static_cast<std::size_t>(
                      FindLineEnd(text.data() + start, text.data() + text.size()) - text.data()));
    }
    const char* const end = FindLineEnd(text.data() + start, text.data() + text.size());
    return {text.data() + start, end};
}

std::string TWordList::PickWord() const {
    return WordAt(Random(wordCount_));
}

} // namespace vorla
