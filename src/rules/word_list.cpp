#include "rules/word_list.h"

#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

namespace vorla {

void TWordList::LoadFromResource() {
    const ResourceBytes bytes = FindResource(ResourceName, ResourceType::RCData);
    LoadFromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    wordCount_ = static_cast<std::int32_t>(words_.size());
}

void TWordList::LoadFromText(std::string_view text) {
    words_.clear();
    // The end of the text counts as a NUL byte, and a NUL byte ends it.
    text = text.substr(0, text.find('\0'));
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        words_.emplace_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') {
            ++pos;
        }
        if (pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
}

std::string TWordList::WordAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= words_.size()) {
        throw EStringListError(index);
    }
    return words_[static_cast<std::size_t>(index)];
}

std::string TWordList::PickWord() const {
    return WordAt(Random(wordCount_));
}

} // namespace vorla
