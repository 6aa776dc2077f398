// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"
#include "qt/forms/form_builder.h"
#include "qt/toolkit/form.h"

#include <QColor>

// The Qt windows held to their descriptions (layout/window_layouts.h), control by control.
namespace vorla::testing {

// The colour a description names, as the Qt windows show it.
QColor ColorOf(const layout::TColor& color);

// Checks `form` and each control of `description` as `controls` made it: the form's caption,
// frame, client size, colour (the one it takes when shown, once shown) and font; each control's
// class, place and size (a label's is its text's, at its place), font, colours, caption, and
// flags (transparency, visibility, default and cancel buttons, glyph), and the tab order.
// Expectations fail with the control's name. The form's font, and the fonts its controls take
// from it, are checked once the form has its font (a form may take it when first shown). A
// hidden form's labels take their sizes when it is shown: SizeLabels() does it beforehand.
void ExpectLaidOut(const qt::TForm& form, const qt::TBuiltControls& controls,
                   const layout::TForm& description);

// Sizes the labels of a hidden form as its showing will.
void SizeLabels(const qt::TBuiltControls& controls, const layout::TForm& description);

} // namespace vorla::testing
