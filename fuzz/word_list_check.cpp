// SPDX-License-Identifier: GPL-2.0-or-later
#include "word_list_check.h"

#include "check_failure.h"
#include "rules/word_list.h"
#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::fuzz {
namespace {

// The text as lines joined by single LF bytes: cut at the first NUL, every CR LF and every other
// CR turned into one LF. Each LF of the result then ends exactly one word.
std::string OneTerminator(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string JoinWithLf(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        joined += words[i];
    }
    return joined;
}

std::vector<std::string> ReadWords(const TWordList& list, std::size_t count) {
    std::vector<std::string> words;
    words.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        words.push_back(list.WordAt(static_cast<std::int32_t>(i)));
    }
    return words;
}

// WordAt refuses exactly past `count` words and before index 0, naming the index asked for.
void CheckBounds(const TWordList& list, std::size_t count) {
    for (const std::int64_t index : {static_cast<std::int64_t>(count), std::int64_t{-1}}) {
        try {
            (void)list.WordAt(static_cast<std::int32_t>(index));
            Fail("WordAt(" + std::to_string(index) + ") gave a word past the list");
        } catch (const EStringListError& e) {
            Require(e.Message() == "Indice de liste hors limites (" + std::to_string(index) + ")",
                    "WordAt's error does not name the index");
        }
    }
}

} // namespace

void CheckWordListInput(std::span<const unsigned char> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());

    const std::string lines = OneTerminator(text);
    std::size_t expectedCount = 0;
    std::string expectedJoined = lines;
    if (!lines.empty()) {
        expectedCount = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
        if (lines.back() == '\n') {
            expectedJoined.pop_back();
        } else {
            ++expectedCount;
        }
    }
    // Beyond the reach of a 32-bit index: not a list the game can be given.
    if (expectedCount > 0x7FFFFFFF) {
        return;
    }

    TWordList list;
    list.LoadFromText("ZOO\r\nZOOS\r\nEXTRA\r\n");
    list.LoadFromText(text); // replaces, never appends
    Require(list.WordCount() == 0, "LoadFromText changed WordCount");
    const std::vector<std::string> words = ReadWords(list, expectedCount);
    CheckBounds(list, expectedCount);
    Require(JoinWithLf(words) == expectedJoined, "the words joined back differ from the lines");
    for (const std::string& word : words) {
        Require(word.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a word holds a CR, LF or NUL byte");
    }

    // Nothing after a NUL byte counts.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        TWordList cut;
        cut.LoadFromText(text.substr(0, nul));
        Require(ReadWords(cut, expectedCount) == words, "bytes after a NUL changed the words");
        CheckBounds(cut, expectedCount);
    }

    // The same bytes as the embedded list: the same words, and WordCount set.
    TWordList loaded;
    {
        const ScopedResource resource(TWordList::ResourceName, ResourceType::RCData, text);
        loaded.LoadFromResource();
    }
    Require(loaded.WordCount() == static_cast<std::int32_t>(expectedCount),
            "WordCount is not the number of lines");
    Require(ReadWords(loaded, expectedCount) == words, "LoadFromResource gave other words");

    RandSeed(input.size());
    if (expectedCount == 0) {
        try {
            (void)loaded.PickWord();
            Fail("PickWord gave a word from an empty list");
        } catch (const EStringListError& e) {
            Require(e.Message() == "Indice de liste hors limites (0)",
                    "PickWord on an empty list does not fail at index 0");
        }
    } else {
        const std::string picked = loaded.PickWord();
        Require(std::find(words.begin(), words.end(), picked) != words.end(),
                "PickWord gave a word that is not in the list");
    }
}

} // namespace vorla::fuzz
