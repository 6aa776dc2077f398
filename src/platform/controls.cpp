// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/controls.h"

#include "platform/windows1252.h"

#include <QLabel>

namespace vorla::platform {

QLabel* MakeLabel(QWidget* parent, int left, int top, std::string_view caption, const QFont& font,
                  const QColor& color) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette colours = label->palette();
    // QLabel draws plain text in the WindowText role; the other roles stay as the label had them.
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    label->setAutoFillBackground(false);
    label->move(left, top);
    // Comes after the font: the label is sized from its text in the current font.
    SetCaption(label, caption);
    return label;
}

void SetCaption(QLabel* label, std::string_view caption) {
    label->setText(FromWin1252(caption));
    label->adjustSize();
}

} // namespace vorla::platform
