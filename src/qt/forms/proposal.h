// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Proposal, the text the proposal dialog hands to the game window, is shared by every front end.
#include "rules/handlers.h"
