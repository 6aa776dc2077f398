// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/word_list_instance.h"

namespace vorla {

TWordList WordList;

} // namespace vorla
