// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/word_list.h"

namespace vorla {

// The program's one word list. It exists, empty, before any window is made; the game window
// fills it when it is created and every game draws its words from it. Never freed before the
// program ends, so no window outlives it.
extern TWordList WordList;

} // namespace vorla
