// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"

#include <cstdint>

namespace vorla::fuzz {

// The game window's client area and its tile picture.
inline constexpr std::int32_t ClientWidth = layout::GameWindow.ClientWidth;
inline constexpr std::int32_t ClientHeight = layout::GameWindow.ClientHeight;
inline constexpr std::int32_t TileWidth = 130;
inline constexpr std::int32_t TileHeight = 129;

// DrawGallows for any miss count: the pen and brush settings first, then as many strokes as
// wrong letters (none below 1, all eleven from 11 on), each a prefix of the next count's, all
// within the figure's box. Fails through Fail().
void CheckGallows(std::int32_t missCount);

// TileBackground: Draw commands at (C x tileWidth, R x tileHeight), column by column, for
// clientWidth div tileWidth + 2 columns and clientHeight div tileHeight + 2 rows, corners beyond
// 32-bit coordinates left out; none for a tile under one pixel. Arguments that would ask for more
// than MaxCheckedTiles are not drawn: the window asks for 35, and big tilings only slow the
// fuzzer down. Fails through Fail().
inline constexpr std::int64_t MaxCheckedTiles = 1 << 14;
void CheckTiles(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t tileWidth,
                std::int32_t tileHeight);

} // namespace vorla::fuzz
