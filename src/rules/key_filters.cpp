// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/key_filters.h"

#include "rules/letters.h"

namespace vorla {
namespace {

constexpr unsigned char Backspace = 0x08;

constexpr unsigned char UpperCase(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 0x20) : c;
}

// Folding of the small accented letters of the proposal field; 0 means "not folded".
constexpr unsigned char Fold(unsigned char c) {
    switch (c) {
    case 0xF9: // ù
    case 0xFB: // û
    case 0xFC: // ü
        return 'U';
    case 0xE8: // è
    case 0xE9: // é
    case 0xEA: // ê
    case 0xEB: // ë
        return 'E';
    case 0xEE: // î
    case 0xEF: // ï
        return 'I';
    case 0xF4: // ô
    case 0xF6: // ö
        return 'O';
    case 0xE7: // ç
        return 'C';
    case 0xE2:      // â
    case 0xE4:      // ä
        return 'a'; // upper-cased below, like any small letter
    default:
        return 0;
    }
}

} // namespace

TGameKey FilterGameKey(char key) {
    const unsigned char upper = UpperCase(static_cast<unsigned char>(key));
    return TGameKey{static_cast<char>(upper), IsGameLetter(static_cast<char>(upper))};
}

char FilterProposalKey(char key) {
    auto c = static_cast<unsigned char>(key);
    if (const unsigned char folded = Fold(c); folded != 0) {
        c = folded;
    }
    c = UpperCase(c);
    if (IsGameLetter(static_cast<char>(c)) || c == Backspace) {
        return static_cast<char>(c);
    }
    return 0;
}

std::string FilterProposalText(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (const char key = FilterProposalKey(c); key != 0 && key != Backspace) {
            kept += key;
        }
    }
    return kept;
}

} // namespace vorla
