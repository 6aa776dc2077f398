// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/word_list.h"

#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorla {
namespace {

// The first CR or LF in [from, to), or `to`. Eight bytes at a time: the list is split at
// start-up, and its lines are so short that a library search per line costs more than the bytes.
const char* FindLineEnd(const char* from, const char* to) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101U;
        constexpr std::uint64_t highs = 0x8080808080808080U;
        while (to - from >= 8) {
            std::uint64_t block = 0;
            std::memcpy(&block, from, sizeof block);
            const std::uint64_t cr = block ^ (ones * '\r');
            const std::uint64_t lf = block ^ (ones * '\n');
            // The high bit of each byte that was a CR or an LF; bits above the first such byte
            // may be set wrongly, but the lowest set bit is exact.
            const std::uint64_t ends = (((cr - ones) & ~cr) | ((lf - ones) & ~lf)) & highs;
            if (ends != 0) {
                return from + std::countr_zero(ends) / 8;
            }
            from += sizeof block;
        }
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
    LoadFromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    wordCount_ = static_cast<std::int32_t>(ends_.size());
}

void TWordList::LoadFromText(std::string_view text) {
    // The end of the text counts as a NUL byte, and a NUL byte ends it.
    text = text.substr(0, text.find('\0'));
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("word list text longer than 4 GiB");
    }
    std::string bytes(text);
    std::vector<std::uint32_t> ends;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* pos = begin;
    while (pos != end) {
        const char* const stop = FindLineEnd(pos, end);
        const auto at = static_cast<std::size_t>(stop - begin);
        ends.push_back(static_cast<std::uint32_t>(at));
        pos = begin + NextLineStart(bytes, at);
    }
    bytes_ = std::move(bytes);
    ends_ = std::move(ends);
}

std::string TWordList::WordAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ends_.size()) {
        throw EStringListError(index);
    }
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = i == 0 ? 0 : NextLineStart(bytes_, ends_[i - 1]);
    return bytes_.substr(start, ends_[i] - start);
}

std::string TWordList::PickWord() const {
    return WordAt(Random(wordCount_));
}

} // namespace vorla
