// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace vorla::qt {

// A filled rectangle painted on its parent's surface, outlined by a pen: the red frame of the
// proposal dialog. Takes no focus and lets the mouse through to what lies below.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent);

    void SetBrushColor(const QColor& color);
    void SetPenColor(const QColor& color);
    void SetPenWidth(int width); // 0 draws no outline

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brushColor_ = Qt::white;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
};

} // namespace vorla::qt
