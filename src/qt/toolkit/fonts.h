// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <string_view>

namespace vorla::qt {

// The font named by a window: `face` at a character height of `pixelHeight` pixels (the height
// of the letters without the space above them, as the windows give their font sizes), bold or
// regular. Where the face is not installed, a face of the same kind stands in:
//   "Courier New"   -> a fixed-pitch face (Liberation Mono, DejaVu Sans Mono, ...)
//   "MS Sans Serif" -> a sans-serif face (Microsoft Sans Serif, Liberation Sans, DejaVu Sans, ...)
//   "Arial Black"   -> a sans-serif face at its heaviest weight (Liberation Sans Bold, ...)
//   any other face  -> Qt's own choice for that name.
QFont MakeFont(std::string_view face, int pixelHeight, bool bold = false);

// The font of the windows' controls: "MS Sans Serif", 11 pixels, regular.
QFont WindowFont();

// The font of the message boxes: DejaVu Sans at 9 points, which the program's packages install.
// Named here rather than left to the desktop's default face, so that a box looks the same
// whatever other faces the system has.
QFont MessageFont();

} // namespace vorla::qt
