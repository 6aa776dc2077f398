// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/handlers.h"

#include "rules/background.h"
#include "rules/gallows.h"
#include "rules/key_filters.h"
#include "runtime/text.h"

namespace vorla {

// Holds the state the windows share, and turns a key, a proposal or a paint request into calls on
// the rules without any toolkit type.
TWordList WordList;
std::string Proposal;

void GameKeyPress(TGame& game, char& key) {
    const TGameKey typed = FilterGameKey(key);
    key = typed.Key;
    if (typed.IsLetter) {
        game.GuessLetter(key);
    }
}

bool AcceptProposal(std::string_view fieldText) {
    if (IsBlank(fieldText)) {
        return false;
    }
    // Copies the characters, so the proposal stays valid after the caller's text is gone.
    Proposal = fieldText;
    return true;
}

std::vector<TDrawCommand> GamePaint(std::int32_t clientWidth, std::int32_t clientHeight,
                                    std::int32_t tileWidth, std::int32_t tileHeight,
                                    std::int32_t missCount) {
    std::vector<TDrawCommand> commands =
        TileBackground(clientWidth, clientHeight, tileWidth, tileHeight);
    // Goes after the tiles, since commands are replayed in order and later tiles would cover the
    // strokes.
    const std::vector<TDrawCommand> figure = DrawGallows(missCount);
    commands.insert(commands.end(), figure.begin(), figure.end());
    return commands;
}

} // namespace vorla
