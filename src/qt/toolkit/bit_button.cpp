// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/bit_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorla::qt {

TBitBtn::TBitBtn(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

int TBitBtn::PairLeft() const {
    const int pairWidth =
        iconSize().width() + GlyphSpacing + fontMetrics().boundingRect(text()).width();
    // An odd spare pixel goes to the right, where the caption's ink ends.
    return (width() - pairWidth) / 2;
}

QRect TBitBtn::GlyphRect() const {
    const QSize glyph = iconSize();
    return {QPoint(PairLeft(), (height() - glyph.height()) / 2), glyph};
}

QRect TBitBtn::CaptionInkRect() const {
    const QFontMetrics metrics = fontMetrics();
    const QRect ink = metrics.boundingRect(text()); // relative to the baseline's origin
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    return ink.translated(GlyphRect().right() + 1 + GlyphSpacing - ink.left(), baseline);
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    if (icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel and the focus frame; the glyph and the caption are placed here.
    QStyleOptionButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, frame);

    QPoint shift;
    if (isDown() || isChecked()) {
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    const QRect glyph = GlyphRect().translated(shift);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // The glyph at its own resolution, scaled by the painter without smoothing.
    painter.drawPixmap(glyph, icon().pixmap(iconSize(), 1.0, mode));

    const QRect ink = CaptionInkRect().translated(shift);
    const QFontMetrics metrics = fontMetrics();
    const QPoint origin(ink.left() - metrics.boundingRect(text()).left(),
                        (height() - metrics.height()) / 2 + metrics.ascent() + shift.y());
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(origin, text());
}

} // namespace vorla::qt
