// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/picture_label.h"

#include <QPainter>

namespace vorla::qt {

// Draws a set pixmap directly instead of through QLabel, so the label's alignment, margins and
// frame have no effect on it; without a picture QLabel paints as usual.
TPictureLabel::TPictureLabel(QWidget* parent)
    : QLabel(parent) {}

void TPictureLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A pixmap 200 pixels wide with a device pixel ratio of 2 is drawn 100 units wide.
    painter.drawPixmap(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), picture);
}

} // namespace vorla::qt
