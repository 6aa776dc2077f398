// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/controls.h"

#include "qt/toolkit/windows1252.h"

#include <QShowEvent>

namespace vorla::qt {

// Provides a text label that puts off measuring itself until it is shown, and a function that
// builds one ready placed and coloured.
TLabel::TLabel(QWidget* parent)
    : QLabel(parent) {}

void TLabel::SetCaption(std::string_view caption) {
    setText(FromWin1252(caption));
    // isVisible() is also false while a parent is hidden. Three captions set before the window
    // opens therefore cost one measurement, not three.
    sizePending_ = !isVisible();
    if (!sizePending_) {
        adjustSize();
    }
}

void TLabel::showEvent(QShowEvent* event) {
    if (sizePending_) {
        sizePending_ = false;
        adjustSize();
    }
    QLabel::showEvent(event);
}

TLabel* MakeLabel(QWidget* parent, int left, int top, std::string_view caption, const QFont& font,
                  const QColor& color) {
    auto* label = new TLabel(parent);
    // Set before the caption, since QLabel's default format may take text for markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    label->setAutoFillBackground(false);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

} // namespace vorla::qt
