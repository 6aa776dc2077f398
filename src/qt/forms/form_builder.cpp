// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/form_builder.h"

#include "qt/toolkit/bit_button.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/picture_label.h"
#include "qt/toolkit/pictures.h"
#include "qt/toolkit/shape.h"
#include "qt/toolkit/spoken.h"
#include "qt/toolkit/windows1252.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace vorla::qt {
namespace {

using layout::TControlKind;

QPushButton* MakeButton(TForm& form, const layout::TControl& control) {
    const QString caption = FromWin1252(control.Caption);
    QPushButton* button = nullptr;
    if (control.Kind == TControlKind::BitBtn) {
        auto* bitButton = new TBitBtn(caption, &form);
        // A missing or unreadable glyph leaves a button with its caption only.
        const QIcon glyph = LoadGlyph(control.Glyph);
        if (!glyph.isNull()) {
            bitButton->setIcon(glyph);
            bitButton->setIconSize(glyph.availableSizes().value(0));
        }
        button = bitButton;
    } else {
        button = new QPushButton(caption, &form);
    }
    button->setGeometry(control.Left, control.Top, control.Width, control.Height);
    if (control.Font) {
        button->setFont(ToQFont(*control.Font));
    }
    // Enter goes to the form, which clicks the focused or the default button.
    button->setAutoDefault(false);
    if (control.Default) {
        form.SetDefaultButton(button);
    }
    if (control.Cancel) {
        form.SetCancelButton(button);
    }
    if (control.ModalResult != mrNone) {
        form.SetButtonModalResult(button, control.ModalResult);
    }
    return button;
}

QWidget* MakeControl(TForm& form, const layout::TForm& description,
                     const layout::TControl& control) {
    switch (control.Kind) {
    case TControlKind::Label: {
        // Sized to its text (AutoSize) and transparent, as every label of the windows is.
        const layout::TFont& font = control.Font.value_or(description.Font);
        return MakeLabel(&form, control.Left, control.Top, control.Caption, ToQFont(font),
                         ToQColor(font.Color));
    }
    case TControlKind::Button:
    case TControlKind::BitBtn:
        return MakeButton(form, control);
    case TControlKind::Edit: {
        // The field starts empty rather than with its stored text: each showing of its form
        // clears it before the player sees it, and a line edit lays its text out at once, which
        // would load a font at start-up for nothing.
        auto* edit = new QLineEdit(&form);
        edit->setGeometry(control.Left, control.Top, control.Width, control.Height);
        edit->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, ToQColor(control.Color));
        edit->setPalette(colours);
        return edit;
    }
    case TControlKind::Shape: {
        auto* shape = new TShape(&form);
        shape->SetBrushColor(ToQColor(control.Color));
        shape->SetPenColor(ToQColor(control.PenColor));
        shape->SetPenWidth(control.PenWidth);
        shape->setGeometry(control.Left, control.Top, control.Width, control.Height);
        return shape;
    }
    case TControlKind::Image: {
        // Drawn from the picture's own pixels; an AutoSize image takes its picture's size when
        // the form gives it one.
        auto* image = new TPictureLabel(&form);
        image->setGeometry(control.Left, control.Top, control.Width, control.Height);
        return image;
    }
    }
    throw std::logic_error("unknown kind of control " + std::string(control.Name));
}

} // namespace

QColor ToQColor(const layout::TColor& color) {
    switch (color.Kind) {
    case layout::TColor::TKind::Rgb:
        return {color.Red, color.Green, color.Blue};
    case layout::TColor::TKind::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case layout::TColor::TKind::Window:
        return QApplication::palette().color(QPalette::Base);
    case layout::TColor::TKind::Default:
        break;
    }
    return QApplication::palette().color(QPalette::Window);
}

QFont ToQFont(const layout::TFont& font) {
    // Qt's text is Unicode: the character set asked for makes no difference here.
    return MakeFont(font.Name, font.Height, font.Bold);
}

TBuiltControls::TBuiltControls(TForm& form, const layout::TForm& description, TFontTime fontTime)
    : formName_(description.Name) {
    form.SetBorder(description.BorderStyle, description.BorderIcons);
    form.SetClientSize(description.ClientWidth, description.ClientHeight);
    if (description.Color != layout::clDefault) {
        form.SetColor(ToQColor(description.Color));
    }
    form.SetCaption(description.Caption);
    // Every form is centred on the screen when first shown (TForm), the one position the
    // descriptions name. The program icon is the application's, set at start-up for every window.
    if (fontTime == TFontTime::AtOnce) {
        form.setFont(ToQFont(description.Font));
    } else {
        form.SetFontWhenShown(ToQFont(description.Font));
    }

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const layout::TControl& control : description.Controls) {
        QWidget* widget = MakeControl(form, description, control);
        if (!control.Visible) {
            widget->setVisible(false);
        }
        if (control.TabOrder >= 0) {
            tabOrder.emplace_back(control.TabOrder, widget);
        }
        controls_.emplace(std::string(control.Name), widget);
    }
    if (!description.SpokenName.empty()) {
        SetSpokenName(&form, description.SpokenName);
    }
    for (const layout::TControl& control : description.Controls) {
        if (!control.LabelFor.empty()) {
            Find<QLabel>(control.Name)->setBuddy(Widget(control.LabelFor));
        }
    }
    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
}

QWidget* TBuiltControls::Widget(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void TBuiltControls::WrongClass(std::string_view name) const {
    throw std::logic_error(formName_ + " has no control " + std::string(name) + " of that class");
}

} // namespace vorla::qt
