// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/shape.h"

#include <QPainter>

namespace vorla::qt {

// Fills the whole widget with the brush colour, then lays the pen over its edges as four strips.
// The setters only store a value and call update(), so several changes made before the next paint
// event cost one repaint.
TShape::TShape(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void TShape::SetPenColor(const QColor& color) {
    penColor_ = color;
    update();
}

void TShape::SetPenWidth(int width) {
    penWidth_ = width;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, brushColor_);
    if (penWidth_ > 0) {
        // The outline lies inside the rectangle, as wide as the pen.
        const int w = penWidth_;
        painter.fillRect(QRect(area.left(), area.top(), area.width(), w), penColor_);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: with height 10 and
        // w 2 it is 9, and the strip covers rows 8 and 9.
        painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), penColor_);
        painter.fillRect(QRect(area.left(), area.top(), w, area.height()), penColor_);
        painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), penColor_);
    }
}

} // namespace vorla::qt
