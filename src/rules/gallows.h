// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/draw_command.h"
#include "rules/game.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vorla {

enum class TStrokeShape : std::uint8_t { Line, Ellipse };

// One stroke of the gallows figure, drawn from the MinMisses-th wrong letter on. A line runs from
// First to Second; the ellipse is inscribed in the rectangle with corners First (top-left) and
// Second (bottom-right).
struct TGallowsStroke {
    std::int32_t MinMisses;
    TStrokeShape Shape;
    TPoint First;
    TPoint Second;
};

// The whole figure is placed from the top of the post.
inline constexpr TPoint GallowsAnchor{450, 100};

namespace detail {
constexpr TGallowsStroke Stroke(std::int32_t minMisses, TStrokeShape shape, TPoint first,
                                TPoint second) {
    return {minMisses, shape, TPoint{GallowsAnchor.X + first.X, GallowsAnchor.Y + first.Y},
            TPoint{GallowsAnchor.X + second.X, GallowsAnchor.Y + second.Y}};
}
} // namespace detail

// The figure's strokes in drawing order, one per wrong letter, as offsets from the anchor.
// Left and right are as seen on the screen.
inline constexpr std::array<TGallowsStroke, TGame::MaxMisses> GallowsStrokes{{
    detail::Stroke(1, TStrokeShape::Line, {-40, 240}, {40, 240}),   // base, centred on the post
    detail::Stroke(2, TStrokeShape::Line, {0, 240}, {0, 0}),        // post
    detail::Stroke(3, TStrokeShape::Line, {0, 0}, {168, 0}),        // beam
    detail::Stroke(4, TStrokeShape::Line, {0, 48}, {48, 0}),        // brace, at 45 degrees
    detail::Stroke(5, TStrokeShape::Line, {112, 0}, {112, 40}),     // rope
    detail::Stroke(6, TStrokeShape::Ellipse, {104, 40}, {120, 56}), // head, hung on the rope
    detail::Stroke(7, TStrokeShape::Line, {112, 56}, {112, 96}),    // body
    detail::Stroke(8, TStrokeShape::Line, {112, 64}, {88, 88}),     // left arm
    detail::Stroke(9, TStrokeShape::Line, {112, 64}, {136, 88}),    // right arm
    detail::Stroke(10, TStrokeShape::Line, {112, 96}, {88, 120}),   // left leg
    detail::Stroke(11, TStrokeShape::Line, {112, 96}, {136, 120}),  // right leg
}};

// The figure for `missCount` wrong letters: the pen and brush settings, then every stroke whose
// MinMisses is at most `missCount` (none for 0 or less, all for MaxMisses or more).
std::vector<TDrawCommand> DrawGallows(std::int32_t missCount);

} // namespace vorla
