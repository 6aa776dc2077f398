// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

namespace vorla::qt {

// A label that shows its picture (setPixmap) at its top-left corner from the picture's own
// pixels: on a scaled screen Qt would smooth it, so that at a scale of 2 every edge is blurred
// over half a pixel; here each of its pixels stays a square of equal pixels.
class TPictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPictureLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorla::qt
