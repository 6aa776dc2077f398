// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/draw_command.h"

#include <cstdint>
#include <vector>

namespace vorla {

// Draw commands that tile the background picture over a client area, column by column, each
// column from top to bottom, always two columns and two rows beyond what integer division gives,
// so the tiles reach past the right and bottom edges. A tile narrower or lower than one pixel
// gives no commands.
std::vector<TDrawCommand> TileBackground(std::int32_t clientWidth, std::int32_t clientHeight,
                                         std::int32_t tileWidth, std::int32_t tileHeight);

} // namespace vorla
