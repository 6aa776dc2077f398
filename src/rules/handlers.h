// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/draw_command.h"
#include "rules/game.h"
#include "rules/word_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the game's three windows decide, apart from any toolkit: the program's shared state and
// the work of the handlers. Every front end's windows call these, so the program behaves the same
// whichever toolkit shows it; the front ends only show and read.
namespace vorla {

// The program's one word list. It exists, empty, before any window is made; the game window
// fills it when it is created and every game draws its words from it.
extern TWordList WordList;

// The text of the last proposal accepted by the proposal dialog, exactly as the field held it,
// blanks around it included. The dialog writes it; the game window reads it once the dialog has
// closed with OK. Empty when the program starts.
extern std::string Proposal;

// Shown by the proposal dialog's error box when OK is pressed with a blank field.
inline constexpr const char* BlankProposalMessage =
    "Erreur ! Vous devez saisir une proposition avant d'appuyer sur OK !";

// A character typed on the game window: upper-cased in place ("a" to "z" only), and handed to
// the game when it is a letter "A" to "Z". Never swallowed.
void GameKeyPress(TGame& game, char& key);

// OK pressed in the proposal dialog with `fieldText` in its field: a text that is not blank
// goes into Proposal unchanged and the answer is true (the dialog closes with OK); a blank one
// changes nothing and the answer is false (the dialog shows its error box).
bool AcceptProposal(std::string_view fieldText);

// What the game window's paint replays: the background tiled over the client area, then the
// gallows figure for `missCount`.
std::vector<TDrawCommand> GamePaint(std::int32_t clientWidth, std::int32_t clientHeight,
                                    std::int32_t tileWidth, std::int32_t tileHeight,
                                    std::int32_t missCount);

} // namespace vorla
