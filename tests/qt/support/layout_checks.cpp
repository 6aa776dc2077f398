// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/layout_checks.h"

#include "qt/support/pixels.h"
#include "qt/toolkit/bit_button.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/shape.h"
#include "qt/toolkit/windows1252.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace vorla::testing {
namespace {

using layout::TControlKind;

// Compares size and weight with the description first, then the whole font with one made by
// MakeFont from the same values, so a substituted face passes when both went through the same
// choice. The height is in pixels: a font set in points reports a pixel size of -1 and fails.
void ExpectFont(const QFont& shown, const layout::TFont& described) {
    EXPECT_EQ(shown.pixelSize(), described.Height);
    EXPECT_EQ(shown.bold(), described.Bold);
    // The face named, or the one that stands in for it here.
    const QFont expected = qt::MakeFont(described.Name, described.Height, described.Bold);
    EXPECT_EQ(shown, expected) << shown.toString().toStdString() << " instead of "
                               << expected.toString().toStdString();
}

// Tells whether the widget's class suits the described kind. A null widget gives false, since
// dynamic_cast of null yields null.
bool OfKind(QWidget* widget, TControlKind kind) {
    switch (kind) {
    case TControlKind::Label:
        return dynamic_cast<qt::TLabel*>(widget) != nullptr;
    case TControlKind::Button:
        // A TBitBtn is a QPushButton too, so it has to be ruled out here or it would pass as a
        // plain button.
        return dynamic_cast<QPushButton*>(widget) != nullptr &&
               dynamic_cast<qt::TBitBtn*>(widget) == nullptr;
    case TControlKind::BitBtn:
        return dynamic_cast<qt::TBitBtn*>(widget) != nullptr;
    case TControlKind::Edit:
        return dynamic_cast<QLineEdit*>(widget) != nullptr;
    case TControlKind::Shape:
        return dynamic_cast<qt::TShape*>(widget) != nullptr;
    case TControlKind::Image:
        // An image is a plain QLabel, so this accepts every class derived from QLabel.
        return dynamic_cast<QLabel*>(widget) != nullptr;
    }
    return false;
}

// Checks what belongs to the form itself: caption, fixed size, title bar buttons and background.
void ExpectFrame(const qt::TForm& form, const layout::TForm& description) {
    EXPECT_EQ(qt::ToWin1252(form.windowTitle()), description.Caption);
    const QSize client(description.ClientWidth, description.ClientHeight);
    EXPECT_EQ(form.size(), client);
    EXPECT_EQ(form.minimumSize(), client); // fixed: the user cannot resize it
    EXPECT_EQ(form.maximumSize(), client);
    const Qt::WindowFlags flags = form.windowFlags();
    // A frameless window has no title bar, so the button hints are compared only in the other
    // branch.
    if (description.BorderStyle == TBorderStyle::None) {
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    } else {
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), description.BorderIcons.SystemMenu);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), description.BorderIcons.Minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), description.BorderIcons.Maximize);
    }
    // The shown colour counts only if the form is visible and the description gives one; in the
    // other cases the ordinary colour is expected.
    const layout::TColor colour = form.isVisible() && description.ColorWhenShown
                                      ? *description.ColorWhenShown
                                      : description.Color;
    EXPECT_EQ(form.palette().color(QPalette::Window), ColorOf(colour));
}

// Checks one control, first what all kinds share, then what its kind adds. The kind is tested
// first because the casts in the switch rely on it.
void ExpectControl(const qt::TForm& form, QWidget* widget, const layout::TForm& description,
                   const layout::TControl& control, bool formFontSet) {
    EXPECT_TRUE(OfKind(widget, control.Kind));
    EXPECT_EQ(widget->parentWidget(), &form);
    const QRect described(control.Left, control.Top, control.Width, control.Height);
    // A control's own font wins over the form's. An inherited font is compared only once the form
    // has set one, while a control's own font is compared in either case.
    const layout::TFont& font = control.Font.value_or(description.Font);
    if (control.Font || formFontSet) {
        if (control.Kind != TControlKind::Shape && control.Kind != TControlKind::Image) {
            ExpectFont(widget->font(), font);
        }
    }
    // Asks whether the control would show if the form did, so the check also works on a hidden
    // form.
    EXPECT_EQ(widget->isVisibleTo(&form), control.Visible);
    // A negative TabOrder means the control is no tab stop. Policies that combine Tab with other
    // ways of focusing count as stops.
    EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, control.TabOrder >= 0);
    switch (control.Kind) {
    case TControlKind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        // Only the place is taken from the description; its width and height are not compared for
        // a label.
        EXPECT_EQ(label->pos(), described.topLeft());
        EXPECT_EQ(label->size(), label->sizeHint()); // sized to its text
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ColorOf(font.Color));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // A transparent label is one that does not fill its own background.
        EXPECT_EQ(!label->autoFillBackground(), control.Transparent);
        break;
    }
    case TControlKind::Button:
    case TControlKind::BitBtn: {
        auto* button = static_cast<QPushButton*>(widget);
        EXPECT_EQ(button->geometry(), described);
        EXPECT_EQ(qt::ToWin1252(button->text()), control.Caption);
        // Checked in one direction: a button not described as default is not tested for it. The
        // cancel button below is compared both ways.
        if (control.Default) {
            EXPECT_EQ(form.DefaultButton(), button);
            EXPECT_TRUE(button->isDefault());
        }
        EXPECT_EQ(form.CancelButton() == button, control.Cancel);
        // Tests that there is an icon, not which picture it holds.
        if (!control.Glyph.empty()) {
            EXPECT_FALSE(button->icon().isNull()) << "glyph " << control.Glyph;
        }
        break;
    }
    case TControlKind::Edit: {
        // Its stored text is never seen: every showing of the form empties it.
        auto* edit = static_cast<QLineEdit*>(widget);
        EXPECT_EQ(edit->geometry(), described);
        EXPECT_EQ(edit->palette().color(QPalette::Base), ColorOf(control.Color));
        break;
    }
    case TControlKind::Shape: {
        EXPECT_EQ(widget->geometry(), described);
        const QImage shown = GrabImage(widget);
        QString why;
        // Leaves out the outline, one pixel wide: in a shape 10 pixels wide, columns 1 to 8 must
        // have the fill colour. The corner pixel then stands for the outline's colour.
        EXPECT_TRUE(AllPixels(shown, 1, 1, shown.width() - 2, shown.height() - 2,
                              ColorOf(control.Color), &why))
            << why.toStdString();
        EXPECT_EQ(shown.pixelColor(0, 0), ColorOf(control.PenColor));
        break;
    }
    case TControlKind::Image:
        // The shipped picture, which an AutoSize image takes the size of.
        EXPECT_EQ(widget->geometry(), described);
        break;
    }
}

// Collects the described tab stops, sorts them by number and follows Qt's focus chain from each to
// the next. With stops 0, 1 and 2 it checks 0 to 1 and 1 to 2, not the way back from 2 to 0; with
// fewer than two stops it checks nothing.
void ExpectTabOrder(const qt::TBuiltControls& controls, const layout::TForm& description) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const layout::TControl& control : description.Controls) {
        if (control.TabOrder >= 0) {
            stops.emplace_back(control.TabOrder, controls.Find<QWidget>(control.Name));
        }
    }
    // The description may list controls in another order than their tab numbers, so sort by number
    // before pairing neighbours.
    std::ranges::sort(stops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget* next = stops[i - 1].second->nextInFocusChain();
        // The chain also holds widgets that Tab skips, such as labels, so these are passed over.
        // The walk ends at the expected stop or at the first other tab stop, which then fails the
        // comparison.
        while (next != stops[i].second && (next->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, stops[i].second) << "after tab stop " << stops[i - 1].first;
    }
}

} // namespace

// Gives fixed colours from their three components and takes the named ones from the application's
// palette, so expectations follow the running style.
QColor ColorOf(const layout::TColor& color) {
    switch (color.Kind) {
    case layout::TColor::TKind::Rgb:
        return {color.Red, color.Green, color.Blue};
    case layout::TColor::TKind::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    // This kind means the background of entry fields, which Qt calls Base; QPalette::Window is
    // what the default kind gets.
    case layout::TColor::TKind::Window:
        return QApplication::palette().color(QPalette::Base);
    case layout::TColor::TKind::Default:
        break;
    }
    return QApplication::palette().color(QPalette::Window);
}

// Runs the checks from the outside in: the frame, the form's font, each described control found by
// name, and last the tab order, which needs the controls together. The traces add the form's and
// the control's name to any failure.
void ExpectLaidOut(const qt::TForm& form, const qt::TBuiltControls& controls,
                   const layout::TForm& description) {
    SCOPED_TRACE(std::string(description.Name));
    ExpectFrame(form, description);
    // A form that takes its font when shown has none of its own before.
    const bool formFontSet = form.testAttribute(Qt::WA_SetFont);
    // The attribute tells a font set on the form from one merely inherited from the application.
    if (formFontSet) {
        ExpectFont(form.font(), description.Font);
    }
    for (const layout::TControl& control : description.Controls) {
        SCOPED_TRACE(std::string(control.Name));
        ExpectControl(form, controls.Find<QWidget>(control.Name), description, control,
                      formFontSet);
    }
    ExpectTabOrder(controls, description);
}

// Sends each label a show event without showing the form, so that the label's own handling of the
// event sizes it. Run it before ExpectLaidOut on a hidden form, which expects labels to have their
// size hint.
void SizeLabels(const qt::TBuiltControls& controls, const layout::TForm& description) {
    for (const layout::TControl& control : description.Controls) {
        if (control.Kind == TControlKind::Label) {
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack and the label has handled it on return.
            QShowEvent shown;
            QCoreApplication::sendEvent(controls.Find<QWidget>(control.Name), &shown);
        }
    }
}

} // namespace vorla::testing
