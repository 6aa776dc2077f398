// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>

namespace vorla::fuzz {

// Loads `input` as a word list, with LoadFromText and through the resource with
// LoadFromResource, and checks the words against the line rule stated afresh here: the text ends
// at its first NUL byte; CR LF, CR alone and LF alone each end one line; a last line without a
// terminator is a word, a terminator at the very end adds none. Fails through Fail().
void CheckWordListInput(std::span<const unsigned char> input);

} // namespace vorla::fuzz
