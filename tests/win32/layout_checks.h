// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"
#include "win32/forms/form_builder.h"
#include "win32/toolkit/form.h"

#include <windows.h>

// The Win32 windows held to their descriptions (layout/window_layouts.h), control by control.
namespace vorla::testing {

// The colour a description names, as the Win32 windows show it.
COLORREF ColorRefOf(const layout::TColor& color);

// Checks `form`, shown, and each control of `description` as `controls` made it: the form's
// caption, frame, client size, colour (the one it takes when shown) and font; each control's
// class, place and size (a label's is its text's, at its place), font, colours, button caption
// and flags (visibility, tab stop, default and cancel buttons, modal result, glyph).
// Expectations fail with the control's name. Labels' captions are the game's to change, and are
// not checked here.
void ExpectLaidOut(const win32::TForm& form, const win32::TBuiltControls& controls,
                   const layout::TForm& description);

} // namespace vorla::testing
