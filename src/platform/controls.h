// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <string_view>

class QLabel;
class QWidget;

// Small helpers for the controls of the windows; all texts are Windows-1252.
namespace vorla::platform {

// A label at (left, top) on `parent` that shows `caption` as plain text (never as markup) on
// its parent's surface (no background of its own), in `font` and `color`, sized to its text.
QLabel* MakeLabel(QWidget* parent, int left, int top, std::string_view caption, const QFont& font,
                  const QColor& color);

// Replaces a label's text and sizes the label to it again, growing to the right of its left
// edge.
void SetCaption(QLabel* label, std::string_view caption);

} // namespace vorla::platform
