// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/draw_command.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <span>

class QPainter;

namespace vorla::qt {

// Replays the rules' drawing commands (TDrawCommand) on a QPainter: the game window's canvas. It
// keeps its pen, brush and current point from one replay to the next, so the window holds one
// TCanvas for its whole life and replays onto the painter of each paint event. It lives with the
// windows, not in the toolkit layer, which knows nothing of the rules' drawing commands.
//
// A new canvas has a black solid pen 1 pixel wide, a solid white brush and the current point
// at (0, 0). Drawing is aliased (whole pixels, no smoothing); lines of any width have round ends
// and joins. Ellipse(P1, P2) is inscribed in the rectangle from P1 to P2, P2's column and row
// excluded, its outline centred on that rectangle's edge; the brush fills it unless the brush
// style is Clear. Draw(P1) draws the picture given to Replay at its own size, its top-left
// corner at P1 (nothing when that picture is null).
class TCanvas {
public:
    void Replay(QPainter& painter, std::span<const TDrawCommand> commands,
                const QPixmap& picture = QPixmap());

    // What the canvas keeps between replays; only the tests look at it.
    struct TState {
        QColor PenColor;
        int PenWidth;
        bool BrushIsClear;
        QPoint PenPos;
    };
    TState StateForTests() const { return {penColor_, penWidth_, brushClear_, penPos_}; }

private:
    void Apply(QPainter& painter, const TDrawCommand& command, const QPixmap& picture);

    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    bool brushClear_ = false;
    QPoint penPos_;
};

} // namespace vorla::qt
