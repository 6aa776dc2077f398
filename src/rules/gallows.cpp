// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/gallows.h"

#include <cstddef>

namespace vorla {
namespace {

// The strokes drawn for a miss count are then exactly the first ones, one per wrong letter.
constexpr bool OneStrokePerMiss() {
    for (std::size_t i = 0; i < GallowsStrokes.size(); ++i) {
        if (GallowsStrokes[i].MinMisses != static_cast<std::int32_t>(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(OneStrokePerMiss());

} // namespace

std::vector<TDrawCommand> DrawGallows(std::int32_t missCount) {
    std::vector<TDrawCommand> commands;
    commands.reserve(3 + 2 * GallowsStrokes.size());
    // Set every time: the figure must not depend on what the canvas was left with.
    commands.push_back(TDrawCommand::BrushStyle(TBrushStyle::Clear)); // the head is a ring
    commands.push_back(TDrawCommand::PenColor(clRed));
    commands.push_back(TDrawCommand::PenWidth(4));
    for (const TGallowsStroke& stroke : GallowsStrokes) {
        if (stroke.MinMisses > missCount) {
            continue;
        }
        switch (stroke.Shape) {
        case TStrokeShape::Line:
            commands.push_back(TDrawCommand::MoveTo(stroke.First));
            commands.push_back(TDrawCommand::LineTo(stroke.Second));
            break;
        case TStrokeShape::Ellipse:
            commands.push_back(TDrawCommand::Ellipse(stroke.First, stroke.Second));
            break;
        }
    }
    return commands;
}

} // namespace vorla
