// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// WordList, the program's one word list, is shared by every front end.
#include "rules/handlers.h"
