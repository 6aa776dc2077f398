// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"
#include "win32/toolkit/form.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <windows.h>

// The windows built from their descriptions (layout/window_layouts.h). This lives with the forms
// rather than in the toolkit layer: the toolkit knows nothing of the program's windows, whose
// descriptions are the program's own.
namespace vorla::win32 {

// A description's colour as the system gives it, its font (one font object for each font the
// descriptions name, shared by the windows), and the frame a form's window is made with.
COLORREF ToColorRef(const layout::TColor& color);
TFontRef ToFont(const layout::TFont& font);
TFormFrame FrameOf(const layout::TForm& description);

// The controls of a form made from its description, found by name.
class TBuiltControls {
public:
    // Gives `form`, made with FrameOf(description), the caption, colour and font of
    // `description`, and makes its controls in the description's order (which is the tab
    // order, and the order the form paints those it paints itself), each by its kind, with
    // their places, sizes, fonts, colours, captions and flags. Pictures are the form's to read
    // (it decides what a missing one does).
    TBuiltControls(TForm& form, const layout::TForm& description);

    // The control `name` as the class it was made of. Throws std::logic_error when the form has
    // no control of that name and class.
    template <class C> C* Find(std::string_view name) const {
        C* control = dynamic_cast<C*>(Control(name));
        if (control == nullptr) {
            WrongClass(name);
        }
        return control;
    }

private:
    TControl* Control(std::string_view name) const;
    [[noreturn]] void WrongClass(std::string_view name) const;

    std::string formName_;
    std::map<std::string, TControl*, std::less<>> controls_;
};

} // namespace vorla::win32
