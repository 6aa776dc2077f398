// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/background.h"

#include <limits>

namespace vorla {

std::vector<TDrawCommand> TileBackground(std::int32_t clientWidth, std::int32_t clientHeight,
                                         std::int32_t tileWidth, std::int32_t tileHeight) {
    // An empty tile cannot tile anything (and would divide by zero).
    if (tileWidth < 1 || tileHeight < 1) {
        return {};
    }
    // In 64 bits: the two extra columns and rows overflow 32 bits for the largest areas.
    const std::int64_t columns = std::int64_t{clientWidth} / tileWidth + 2;
    const std::int64_t rows = std::int64_t{clientHeight} / tileHeight + 2;
    // No row means no tile in any column, however many columns (and the other way round).
    if (columns < 1 || rows < 1) {
        return {};
    }
    constexpr std::int64_t maxCoordinate = std::numeric_limits<std::int32_t>::max();

    std::vector<TDrawCommand> commands;
    for (std::int64_t c = 0; c < columns; ++c) {
        const std::int64_t x = c * tileWidth;
        // A tile whose corner lies beyond any 32-bit coordinate lies beyond the client area.
        if (x > maxCoordinate) {
            break;
        }
        for (std::int64_t r = 0; r < rows; ++r) {
            const std::int64_t y = r * tileHeight;
            if (y > maxCoordinate) {
                break;
            }
            commands.push_back(TDrawCommand::Draw(
                TPoint{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}));
        }
    }
    return commands;
}

} // namespace vorla
