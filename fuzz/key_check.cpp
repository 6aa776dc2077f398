// SPDX-License-Identifier: GPL-2.0-or-later
#include "key_check.h"

#include "check_failure.h"
#include "rules/key_filters.h"

#include <string>
#include <string_view>

namespace vorla::fuzz {
namespace {

// The proposal field's folding: each small accented letter below the letter it becomes.
constexpr std::string_view Folded = "\xF9\xFB\xFC\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xE7\xE2\xE4";
constexpr std::string_view FoldedTo = "UUUEEEEIIOOCAA";

std::string Hex(unsigned char c) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    return {digits[c >> 4], digits[c & 15]};
}

} // namespace

void CheckKeyFilters(char key) {
    const auto code = static_cast<unsigned char>(key);
    const bool small = code >= 'a' && code <= 'z';
    const unsigned char upper = small ? static_cast<unsigned char>(code - 32) : code;
    const bool letter = upper >= 'A' && upper <= 'Z';

    const TGameKey game = FilterGameKey(key);
    if (static_cast<unsigned char>(game.Key) != upper || game.IsLetter != letter) {
        Fail("FilterGameKey is wrong for code " + Hex(code));
    }

    unsigned char proposal = 0;
    if (const auto at = Folded.find(key); at != std::string_view::npos) {
        proposal = static_cast<unsigned char>(FoldedTo[at]);
    } else if (letter || code == 0x08) {
        proposal = upper;
    }
    if (static_cast<unsigned char>(FilterProposalKey(key)) != proposal) {
        Fail("FilterProposalKey is wrong for code " + Hex(code));
    }
}

void CheckKeyFiltersOnEveryCode() {
    for (int code = 0; code < 256; ++code) {
        CheckKeyFilters(static_cast<char>(code));
    }
}

} // namespace vorla::fuzz
