// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resources.h"

#include <QIcon>
#include <QImage>
#include <string_view>

// Pictures decoded from the program's embedded resources (runtime/resources.h).
namespace vorla::qt {

// The picture of resource `name` of kind `type`: for RCData any format Qt reads (the window
// pictures are JPEG), for Bitmap a BMP file or a bare device-independent bitmap as Windows
// stores it (no file header), for Icon an .ico file (its largest image).
// Throws EResNotFound when the program has no such resource, and vorla::Exception
// ("Image <name> illisible") when its bytes are not a picture.
QImage LoadPicture(std::string_view name, ResourceType type);

// Image `index` of `count` images of equal width laid side by side in `strip`, with the colour
// of the strip's bottom-left pixel (its ground) made transparent. A null image when `strip` is
// null or `index` is outside 0 to count - 1.
QImage GlyphImage(const QImage& strip, int count, int index);

// A button glyph from the Bitmap resource `name`: a strip of `count` images of equal width, the
// first for the enabled button and the second (if any) for the disabled one, on a ground drawn
// transparent. An empty icon when the resource is missing or not a picture, so that the button
// simply shows no glyph.
QIcon LoadGlyph(std::string_view name, int count = 2);

// The icon resource `name` with all its sizes; an empty icon when missing or not an icon.
QIcon LoadIcon(std::string_view name);

} // namespace vorla::qt
