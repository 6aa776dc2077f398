// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/pixels.h"

#include <QWidget>

namespace vorla::testing {

// Renders a widget into an image of a fixed pixel format and checks a rectangle of an image for a
// single colour, stopping at the first pixel that differs.
QImage GrabImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool AllPixels(const QImage& image, int x, int y, int width, int height, const QColor& color,
               QString* why) {
    // A rectangle of zero width or height compares nothing and passes.
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const QColor found = image.pixelColor(column, row);
            // QColor::rgb() gives alpha as opaque, so only red, green and blue count.
            if (found.rgb() != color.rgb()) {
                if (why != nullptr) {
                    *why = QStringLiteral("pixel (%1, %2) is %3, not %4")
                               .arg(column)
                               .arg(row)
                               .arg(found.name(), color.name());
                }
                return false;
            }
        }
    }
    return true;
}

} // namespace vorla::testing
