// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

namespace vorla::testing {

// What `widget` shows, rendered into an image of its size (RGB32).
QImage GrabImage(QWidget* widget);

// True when every pixel of the rectangle (x, y, width, height) of `image` is `color`; otherwise
// false, with the first different pixel described in `why` (if given).
bool AllPixels(const QImage& image, int x, int y, int width, int height, const QColor& color,
               QString* why = nullptr);

} // namespace vorla::testing
