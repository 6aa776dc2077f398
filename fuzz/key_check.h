// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace vorla::fuzz {

// Both key filters on one typed character, against their tables stated afresh: FilterGameKey
// upper-cases "a" to "z" only and accepts exactly "A" to "Z"; FilterProposalKey gives "A" to "Z"
// (after folding fourteen small accented letters), backspace, or 0. Fails through Fail().
void CheckKeyFilters(char key);

// CheckKeyFilters for all 256 characters.
void CheckKeyFiltersOnEveryCode();

} // namespace vorla::fuzz
