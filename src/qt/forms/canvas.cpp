// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vorla::qt {
namespace {

QPoint ToQt(TPoint p) {
    return {p.X, p.Y};
}

// Draws `picture` at its own size with its edges on whole device pixels. On a screen scaled by a
// fraction (1.25) a picture's edge falls inside a pixel, which neither of two neighbouring
// pictures would then cover; rounded the same way, each edge is where its neighbour's begins.
void DrawOnWholePixels(QPainter& painter, QPoint at, const QPixmap& picture) {
    const QTransform device = painter.deviceTransform();
    const QRectF exact = device.mapRect(QRectF(at, picture.deviceIndependentSize()));
    const QRectF whole(QPointF(std::round(exact.left()), std::round(exact.top())),
                       QPointF(std::round(exact.right()), std::round(exact.bottom())));
    painter.drawPixmap(device.inverted().mapRect(whole), picture, QRectF(picture.rect()));
}

} // namespace

void TCanvas::Replay(QPainter& painter, std::span<const TDrawCommand> commands,
                     const QPixmap& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Pictures from their own pixels: on a scaled screen Qt would otherwise smooth them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const TDrawCommand& command : commands) {
        Apply(painter, command, picture);
    }
    painter.restore();
}

void TCanvas::Apply(QPainter& painter, const TDrawCommand& command, const QPixmap& picture) {
    const auto pen = [this] {
        return QPen(penColor_, std::max(penWidth_, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    switch (command.Op) {
    case TDrawOp::BrushStyle:
        brushClear_ = command.Brush == TBrushStyle::Clear;
        break;
    case TDrawOp::PenColor:
        penColor_ = QColor(command.Color.Red, command.Color.Green, command.Color.Blue);
        break;
    case TDrawOp::PenWidth:
        penWidth_ = command.Width;
        break;
    case TDrawOp::MoveTo:
        penPos_ = ToQt(command.P1);
        break;
    case TDrawOp::LineTo:
        painter.setPen(pen());
        painter.drawLine(penPos_, ToQt(command.P1));
        penPos_ = ToQt(command.P1);
        break;
    case TDrawOp::Ellipse: {
        painter.setPen(pen());
        painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
        const QRect box(ToQt(command.P1), ToQt(command.P2) - QPoint(1, 1));
        painter.drawEllipse(box);
        break;
    }
    case TDrawOp::Draw:
        if (!picture.isNull()) {
            DrawOnWholePixels(painter, ToQt(command.P1), picture);
        }
        break;
    }
}

} // namespace vorla::qt
