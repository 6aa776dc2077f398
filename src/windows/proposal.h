// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace vorla {

// The text of the last proposal accepted by the proposal dialog (Windows-1252), exactly as the
// field held it, blanks around it included. The dialog writes it; the game window reads it once
// the dialog has closed with mrOk. Empty when the program starts.
extern std::string Proposal;

} // namespace vorla
