// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/word_list.h"

#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorla {
namespace {

// The number of lines of a text whose lines all end alike (CR LF, CR or LF), to size the word
// array once: growing it word by word costs several times the split itself. Mixed terminators
// may give more lines than this; the array then simply grows.
std::size_t LineCountHint(std::string_view text) {
    std::size_t cr = 0;
    std::size_t lf = 0;
    for (const char c : text) {
        cr += c == '\r' ? 1 : 0;
        lf += c == '\n' ? 1 : 0;
    }
    const bool lastLineOpen = !text.empty() && text.back() != '\r' && text.back() != '\n';
    return std::max(cr, lf) + (lastLineOpen ? 1 : 0);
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
    std::string bytes;
    std::vector<std::uint32_t> ends;
    bytes.reserve(text.size());
    ends.reserve(LineCountHint(text));
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos != end) {
        const char* stop = pos;
        while (stop != end && *stop != '\r' && *stop != '\n') {
            ++stop;
        }
        bytes.append(pos, stop);
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
        pos = stop;
        if (pos != end && *pos == '\r') {
            ++pos;
        }
        if (pos != end && *pos == '\n') {
            ++pos;
        }
    }
    bytes_ = std::move(bytes);
    ends_ = std::move(ends);
}

std::string TWordList::WordAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ends_.size()) {
        throw EStringListError(index);
    }
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return bytes_.substr(start, ends_[i] - start);
}

std::string TWordList::PickWord() const {
    return WordAt(Random(wordCount_));
}

} // namespace vorla
