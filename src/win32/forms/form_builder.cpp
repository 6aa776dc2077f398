// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/form_builder.h"

#include "layout/readable_text.h"
#include "win32/toolkit/spoken.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace vorla::win32 {
namespace {

using layout::TControlKind;

// A label's colour. One of the system's colours on the window's fixed ground is drawn in black or
// white instead where it would not read there (white window text on the proposal dialog's yellow
// in the dark high-contrast themes).
COLORREF LabelColor(const layout::TColor& color, const layout::TForm& description) {
    const COLORREF system = ToColorRef(color);
    const layout::TColor ground = description.ColorWhenShown.value_or(description.Color);
    if (color.Kind == layout::TColor::TKind::Rgb || ground.Kind != layout::TColor::TKind::Rgb) {
        return system;
    }
    const layout::TColor drawn = layout::ReadableOn(
        layout::Rgb(GetRValue(system), GetGValue(system), GetBValue(system)), ground);
    return RGB(drawn.Red, drawn.Green, drawn.Blue);
}

TButton* MakeButton(TForm& form, const layout::TControl& control) {
    TButton* button = control.Kind == TControlKind::BitBtn
                          ? form.Add<TBitBtn>(control.Left, control.Top, control.Width,
                                              control.Height, control.Caption, control.Glyph)
                          : form.Add<TButton>(control.Left, control.Top, control.Width,
                                              control.Height, control.Caption);
    if (control.Font) {
        button->SetFont(ToFont(*control.Font));
    }
    if (control.Default) {
        button->SetDefault(true);
    }
    button->Cancel = control.Cancel;
    button->ModalResult = control.ModalResult;
    return button;
}

TControl* MakeControl(TForm& form, const layout::TForm& description,
                      const layout::TControl& control) {
    switch (control.Kind) {
    case TControlKind::Label: {
        // Sized to its text (AutoSize) and transparent, as every label of the windows is.
        const layout::TFont& font = control.Font.value_or(description.Font);
        return form.Add<TLabel>(control.Left, control.Top, control.Caption, ToFont(font),
                                LabelColor(font.Color, description));
    }
    case TControlKind::Button:
    case TControlKind::BitBtn:
        return MakeButton(form, control);
    case TControlKind::Edit:
        // The system's field, on its own ground (the system's window colour).
        return form.Add<TEdit>(control.Left, control.Top, control.Width, control.Height,
                               control.Caption);
    case TControlKind::Shape:
        return form.Add<TShape>(control.Left, control.Top, control.Width, control.Height,
                                ToColorRef(control.Color), ToColorRef(control.PenColor),
                                control.PenWidth);
    case TControlKind::Image:
        return form.Add<TImage>(control.Left, control.Top, control.Width, control.Height);
    }
    throw std::logic_error("unknown kind of control " + std::string(control.Name));
}

} // namespace

COLORREF ToColorRef(const layout::TColor& color) {
    switch (color.Kind) {
    case layout::TColor::TKind::Rgb:
        return RGB(color.Red, color.Green, color.Blue);
    case layout::TColor::TKind::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case layout::TColor::TKind::Window:
        return GetSysColor(COLOR_WINDOW);
    case layout::TColor::TKind::Default:
        break;
    }
    return GetSysColor(COLOR_BTNFACE);
}

TFontRef ToFont(const layout::TFont& font) {
    static std::vector<std::pair<layout::TFont, TFontRef>> made;
    for (const auto& [description, madeFont] : made) {
        if (description == font) {
            return madeFont;
        }
    }
    TFontRef madeFont =
        MakeFont(font.Name, font.Height, font.Bold, font.Charset == layout::TCharset::Ansi);
    made.emplace_back(font, madeFont);
    return madeFont;
}

TFormFrame FrameOf(const layout::TForm& description) {
    return {.Border = description.BorderStyle,
            .Icons = description.BorderIcons,
            .ClientWidth = description.ClientWidth,
            .ClientHeight = description.ClientHeight,
            .ProgramIcon = description.ProgramIcon};
}

TBuiltControls::TBuiltControls(TForm& form, const layout::TForm& description)
    : formName_(description.Name) {
    form.SetCaption(description.Caption);
    // Every form is centred on the screen when first shown (TForm), the one position the
    // descriptions name.
    if (description.Color != layout::clDefault) {
        form.SetColor(ToColorRef(description.Color));
    }
    form.SetFont(ToFont(description.Font));
    if (!description.SpokenName.empty()) {
        form.SetSpokenName(description.SpokenName);
    }
    for (const layout::TControl& control : description.Controls) {
        // A painted label has no window to name the control it stands for: its text goes in
        // one of no size made just before that control's, which the system takes for the
        // control's label.
        for (const layout::TControl& label : description.Controls) {
            if (label.LabelFor == control.Name) {
                form.Add<TSpokenText>(label.Caption);
            }
        }
        TControl* made = MakeControl(form, description, control);
        if (!control.Visible) {
            made->SetVisible(false);
        }
        controls_.emplace(std::string(control.Name), made);
    }
}

TControl* TBuiltControls::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void TBuiltControls::WrongClass(std::string_view name) const {
    throw std::logic_error(formName_ + " has no control " + std::string(name) + " of that class");
}

} // namespace vorla::win32
