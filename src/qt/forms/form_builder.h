// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"
#include "qt/toolkit/form.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The windows built from their descriptions (layout/window_layouts.h). This lives with the forms
// rather than in the toolkit layer: the toolkit stands in for a toolkit and knows nothing of the
// program's windows, whose descriptions are the program's own.
namespace vorla::qt {

// A description's colour and font as Qt shows them; the system's colours come from the
// application's palette.
QColor ToQColor(const layout::TColor& color);
QFont ToQFont(const layout::TFont& font);

// When a built form takes its font: at once, or when it is next shown (TForm::SetFontWhenShown),
// for a form whose first showing comes long after start-up.
enum class TFontTime { AtOnce, WhenShown };

// The controls of a form made from its description, found by name.
class TBuiltControls {
public:
    // Gives `form` the caption, frame, client size, colour and font of `description`, and makes
    // its controls in the description's order, each by its kind, with their places, sizes, fonts,
    // colours, captions, flags and tab order. Glyphs are read here; pictures are the form's to
    // read (it decides what a missing one does).
    TBuiltControls(TForm& form, const layout::TForm& description,
                   TFontTime fontTime = TFontTime::AtOnce);

    // The control `name` as the class it was made of. Throws std::logic_error when the form has
    // no control of that name and class.
    template <class C> C* Find(std::string_view name) const {
        C* control = dynamic_cast<C*>(Widget(name));
        if (control == nullptr) {
            WrongClass(name);
        }
        return control;
    }

private:
    QWidget* Widget(std::string_view name) const;
    [[noreturn]] void WrongClass(std::string_view name) const;

    std::string formName_;
    std::map<std::string, QWidget*, std::less<>> controls_;
};

} // namespace vorla::qt
