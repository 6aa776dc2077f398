// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout_checks.h"

#include "win32/toolkit/controls.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace vorla::testing {
namespace {

using layout::TControlKind;

// Reads the font back from GDI, so what is compared is what the handle really holds. A failed
// ASSERT leaves only this function, and the caller goes on with its other checks.
void ExpectFont(HFONT font, const layout::TFont& described) {
    ASSERT_NE(font, nullptr);
    LOGFONTW shown{};
    ASSERT_NE(GetObjectW(font, sizeof shown, &shown), 0);
    // A described height of 13 must come back as -13; a positive lfHeight would mean the cell
    // height, leading included.
    EXPECT_EQ(shown.lfHeight, -described.Height); // a character height, without leading
    EXPECT_EQ(shown.lfWeight, described.Bold ? FW_BOLD : FW_NORMAL);
    // Any described charset other than Ansi is expected as DEFAULT_CHARSET.
    EXPECT_EQ(shown.lfCharSet,
              described.Charset == layout::TCharset::Ansi ? ANSI_CHARSET : DEFAULT_CHARSET);
    EXPECT_EQ(win32::Narrow(shown.lfFaceName), described.Name);
}

// Judges by the object's dynamic type, so a control of the wrong class is noticed even when its
// place and size agree.
bool OfKind(const win32::TControl* control, TControlKind kind) {
    switch (kind) {
    case TControlKind::Label:
        return dynamic_cast<const win32::TLabel*>(control) != nullptr;
    case TControlKind::Button:
        // A TBitBtn that is also a TButton would pass the first cast, so the second keeps it from
        // counting as a plain button.
        return dynamic_cast<const win32::TButton*>(control) != nullptr &&
               dynamic_cast<const win32::TBitBtn*>(control) == nullptr;
    case TControlKind::BitBtn:
        return dynamic_cast<const win32::TBitBtn*>(control) != nullptr;
    case TControlKind::Edit:
        return dynamic_cast<const win32::TEdit*>(control) != nullptr;
    case TControlKind::Shape:
        return dynamic_cast<const win32::TShape*>(control) != nullptr;
    case TControlKind::Image:
        return dynamic_cast<const win32::TImage*>(control) != nullptr;
    }
    // Reached only for a value outside the cases above. With no default label, the compiler can
    // warn when a new kind is left out.
    return false;
}

// Takes the client size and the style bits from the window itself, and the caption, colour and
// font from the form object.
void ExpectFrame(const win32::TForm& form, const layout::TForm& description) {
    EXPECT_EQ(form.Caption(), description.Caption);
    RECT client{};
    GetClientRect(form.Handle(), &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, description.ClientWidth);
    EXPECT_EQ(client.bottom, description.ClientHeight);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE));
    EXPECT_EQ(style & WS_THICKFRAME, 0u); // the user cannot resize it
    if (description.BorderStyle == TBorderStyle::None) {
        EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), 0u);
    } else {
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the whole mask
        // demands both, where a test for non-zero would accept a mere border.
        EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
        EXPECT_EQ((style & WS_SYSMENU) != 0, description.BorderIcons.SystemMenu);
        EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, description.BorderIcons.Minimize);
        EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, description.BorderIcons.Maximize);
    }
    // The colour taken when shown, if the description has one, stands in for the plain Color.
    EXPECT_EQ(form.Color(), ColorRefOf(description.ColorWhenShown.value_or(description.Color)));
    ExpectFont(form.Font()->Handle(), description.Font);
}

// The form's description is needed beside the control's for the font a control falls back on and
// for the client size that bounds a shape.
void ExpectControl(const win32::TForm& form, const win32::TControl* control,
                   const layout::TForm& description, const layout::TControl& described) {
    EXPECT_TRUE(OfKind(control, described.Kind));
    EXPECT_EQ(control->Left(), described.Left);
    EXPECT_EQ(control->Top(), described.Top);
    EXPECT_EQ(control->Visible(), described.Visible);
    const layout::TFont& font = described.Font.value_or(description.Font);
    // A label is measured with the caption and font it has now, so its check holds after the game
    // changes the text. The return skips the described width and height, which need not match that
    // text.
    if (const auto* label = dynamic_cast<const win32::TLabel*>(control)) {
        const SIZE text = win32::TextSize(label->Font(), label->Caption());
        EXPECT_EQ(label->Width(), text.cx); // sized to its text
        EXPECT_EQ(label->Height(), text.cy);
        ExpectFont(label->Font().Handle(), font);
        EXPECT_EQ(label->Color(), ColorRefOf(font.Color));
        return;
    }
    EXPECT_EQ(control->Width(), described.Width);
    EXPECT_EQ(control->Height(), described.Height);
    // Only windowed controls answer WM_GETFONT and can be tab stops. A null answer, meaning the
    // system font, fails in ExpectFont.
    if (const auto* windowed = dynamic_cast<const win32::TWinControl*>(control)) {
        ExpectFont(reinterpret_cast<HFONT>(SendMessageW(windowed->Handle(), WM_GETFONT, 0, 0)),
                   font);
        // A negative TabOrder describes a control that Tab passes over; zero already counts as a
        // stop.
        EXPECT_EQ(windowed->TabStop(), described.TabOrder >= 0);
    }
    if (const auto* button = dynamic_cast<const win32::TButton*>(control)) {
        EXPECT_EQ(button->Caption(), described.Caption);
        EXPECT_EQ(button->Default, described.Default);
        EXPECT_EQ(button->Cancel, described.Cancel);
        EXPECT_EQ(button->ModalResult, described.ModalResult);
    }
    // Only the presence of a glyph is checked, not which picture it is; the described name just
    // goes into the failure message.
    if (const auto* bitButton = dynamic_cast<const win32::TBitBtn*>(control)) {
        EXPECT_FALSE(bitButton->Glyph().Empty()) << "glyph " << described.Glyph;
    }
    if (described.Kind == TControlKind::Shape) {
        // Filled with its colour where it lies inside the window: its middle there.
        const int right = std::min(described.Left + described.Width, description.ClientWidth);
        // Without these limits the middle could fall outside the client area. With Left 150, Width
        // 100 and a client width of 200, right is 200 and the pixel read is at 175, where the
        // unclipped middle would be 200, one past the last column.
        const int bottom = std::min(described.Top + described.Height, description.ClientHeight);
        EXPECT_EQ(
            PixelAt(form.Handle(), (described.Left + right) / 2, (described.Top + bottom) / 2),
            ColorRefOf(described.Color));
    }
}

} // namespace

// System colours are looked up at each call, so the expected value follows the user's colour
// scheme. The Default kind gives the button face colour.
COLORREF ColorRefOf(const layout::TColor& color) {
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

// Walks the description, not the form, so a control the description doesn't list goes unnoticed.
// The traces nest: a failure inside a control names both the form and the control.
void ExpectLaidOut(const win32::TForm& form, const win32::TBuiltControls& controls,
                   const layout::TForm& description) {
    SCOPED_TRACE(std::string(description.Name));
    ExpectFrame(form, description);
    for (const layout::TControl& control : description.Controls) {
        SCOPED_TRACE(std::string(control.Name));
        // The control is looked up as the base class, which leaves its actual class for OfKind to
        // judge.
        ExpectControl(form, controls.Find<win32::TControl>(control.Name), description, control);
    }
}

} // namespace vorla::testing
