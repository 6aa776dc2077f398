// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint_check.h"

#include "check_failure.h"
#include "rules/background.h"
#include "rules/draw_command.h"
#include "rules/gallows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace vorla::fuzz {
namespace {

// Commands for 0 to 11 wrong letters: three settings, two per line, one for the head.
constexpr std::array<std::size_t, 12> CommandCounts{3, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 24};

bool InFigureBox(TPoint p) {
    return p.X >= 410 && p.X <= 618 && p.Y >= 100 && p.Y <= 340;
}

// How many of the steps 0, step, 2 x step, ... below `count` stay within 32-bit coordinates.
std::int64_t Reachable(std::int64_t count, std::int64_t step) {
    if (count <= 0) {
        return 0;
    }
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    return std::min(count, max / step + 1);
}

} // namespace

void CheckGallows(std::int32_t missCount) {
    const std::vector<TDrawCommand> commands = DrawGallows(missCount);
    const std::int32_t strokes = std::clamp(missCount, 0, 11);
    if (commands.size() != CommandCounts[static_cast<std::size_t>(strokes)]) {
        Fail("DrawGallows(" + std::to_string(missCount) + ") gave the wrong number of commands");
    }
    Require(commands[0] == TDrawCommand::BrushStyle(TBrushStyle::Clear) &&
                commands[1] == TDrawCommand::PenColor(clRed) &&
                commands[2] == TDrawCommand::PenWidth(4),
            "DrawGallows does not begin with the pen and brush settings");
    for (std::size_t i = 3; i < commands.size(); ++i) {
        const TDrawCommand& c = commands[i];
        const bool stroke = c.Op == TDrawOp::MoveTo || c.Op == TDrawOp::LineTo ||
                            (c.Op == TDrawOp::Ellipse && InFigureBox(c.P2));
        Require(stroke && InFigureBox(c.P1), "a gallows command is no stroke within the figure");
    }
    if (strokes > 0) {
        const std::vector<TDrawCommand> fewer = DrawGallows(strokes - 1);
        Require(std::equal(fewer.begin(), fewer.end(), commands.begin()),
                "one more wrong letter redrew the earlier strokes otherwise");
    }
}

void CheckTiles(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t tileWidth,
                std::int32_t tileHeight) {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    if (tileWidth >= 1 && tileHeight >= 1) {
        columns = Reachable(std::int64_t{clientWidth} / tileWidth + 2, tileWidth);
        rows = Reachable(std::int64_t{clientHeight} / tileHeight + 2, tileHeight);
    }
    if (columns * rows > MaxCheckedTiles) {
        return;
    }
    const std::vector<TDrawCommand> commands =
        TileBackground(clientWidth, clientHeight, tileWidth, tileHeight);
    Require(static_cast<std::int64_t>(commands.size()) == columns * rows,
            "TileBackground gave the wrong number of tiles");
    if (rows == 0) {
        return; // no tile at all: the count above was the whole check
    }
    // Column by column, each from top to bottom.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto c = static_cast<std::int64_t>(i) / rows;
        const auto r = static_cast<std::int64_t>(i) % rows;
        const TDrawCommand expected = TDrawCommand::Draw(TPoint{
            static_cast<std::int32_t>(c * tileWidth), static_cast<std::int32_t>(r * tileHeight)});
        Require(commands[i] == expected, "a tile is out of place or out of order");
    }
}

} // namespace vorla::fuzz
