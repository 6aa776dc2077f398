// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorla {

// What the game window makes of a typed character: the character upper-cased ("a" to "z" only),
// and whether that is one of the game letters "A" to "Z".
struct TGameKey {
    char Key;
    bool IsLetter;
};

// Characters are Windows-1252 codes, compared as unsigned bytes.
TGameKey FilterGameKey(char key);

// What the proposal field receives for a typed character: "A" to "Z" (small letters upper-cased,
// fourteen small accented letters folded to their base letter), backspace unchanged, or 0 to
// swallow the key.
char FilterProposalKey(char key);

// What the proposal field receives of a pasted text (Windows-1252): each character as the field
// would receive it typed (FilterProposalKey), backspaces dropped, since a paste deletes nothing.
std::string FilterProposalText(std::string_view text);

} // namespace vorla
