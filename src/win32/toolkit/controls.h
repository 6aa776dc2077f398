// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/pictures.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <windows.h>

namespace vorla::win32 {

class TWinControl;

// A key-press handler: `key` is the typed character as a Windows-1252 code, which the handler
// may replace; 0 swallows it. Called once for every character typed into the control; keys that
// type nothing never reach it, nor do Tab, Enter and Esc, which the form takes first.
using TKeyPressHandler = std::function<void(char& key)>;

// What a control needs of the form it sits on; TForm (form.h) provides it.
class TControlParent {
public:
    // The form's window, made (with its controls' windows) if it does not exist yet.
    virtual HWND Handle() const = 0;
    // Whether the form's window exists: a form makes it when first shown (TForm).
    virtual bool HandleAllocated() const = 0;
    virtual const TFontRef& Font() const = 0;
    // The DPI the form's window is laid out at: its monitor's once the window exists.
    virtual int Dpi() const = 0;
    // Gives `control` the focus, now if the form is active, else once it is.
    virtual void SetActiveControl(TWinControl* control) = 0;
    // Told by a control that took the focus.
    virtual void ControlFocused(TWinControl* control) = 0;
    // Told when the focus or the default button changed: the push buttons show which one Enter
    // would press.
    virtual void DefaultChanged() = 0;
    virtual void SetModalResult(TModalResult result) = 0;

protected:
    ~TControlParent() = default;
};

// The text of a window (a caption, a button's text), in Windows-1252.
std::string WindowText(HWND window);

// A control of a form, placed in the form's client area. Every control belongs to one form,
// which creates it (TForm::Add) and destroys it. Places and sizes are given at 96 dots per inch;
// the control shows them scaled to its form's DPI.
class TControl {
public:
    explicit TControl(TControlParent& parent)
        : parent_(parent) {}
    TControl(TControlParent& parent, const RECT& bounds)
        : parent_(parent)
        , bounds_(bounds) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TControlParent& Parent() const { return parent_; }
    const RECT& BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.right - bounds_.left; }
    int Height() const { return bounds_.bottom - bounds_.top; }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);

    // The bounds at the form's DPI, in the form's client pixels.
    virtual RECT DeviceRect() const;

protected:
    TControlParent& parent_;
    RECT bounds_{};
    bool visible_ = true;
};

// A control without a window of its own, painted on its form's surface after the form's
// OnPaint, in the order the controls were made: labels, shapes, pictures.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    virtual void Paint(HDC dc) const = 0;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    // Every pixel the control may paint, in the form's client pixels: its place, as a rule.
    virtual RECT PaintRect() const { return DeviceRect(); }
    // Has the control's pixels painted again.
    void Invalidate() const;
};

// One line of text in a font and colour, transparent (the form's surface shows around the
// letters), sized to its text and growing to the right of its left edge.
class TLabel : public TGraphicControl {
public:
    TLabel(TControlParent& parent, int left, int top, std::string_view caption, TFontRef font,
           COLORREF color);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption); // Windows-1252
    COLORREF Color() const { return color_; }
    const TFont& Font() const { return *font_; }

    void Paint(HDC dc) const override;
    // Its text's own size in the font made for the form's DPI.
    RECT DeviceRect() const override;
    // Its place widened to every column its text inks: a new caption paints over the whole of
    // the old one's ink, and a paint that reaches any of the ink draws the label.
    RECT PaintRect() const override;

private:
    std::string caption_;
    TFontRef font_;
    COLORREF color_;
    mutable std::optional<std::pair<int, RECT>>
        ink_; // PaintRect at a DPI, until the caption changes
};

// A rectangle filled with the brush colour and outlined with a pen.
class TShape : public TGraphicControl {
public:
    TShape(TControlParent& parent, int left, int top, int width, int height, COLORREF brushColor,
           COLORREF penColor, int penWidth);
    void Paint(HDC dc) const override;

private:
    COLORREF brushColor_;
    COLORREF penColor_;
    int penWidth_;
};

// A picture at its own size (the control takes the picture's size).
class TImage : public TGraphicControl {
public:
    TImage(TControlParent& parent, int left, int top, int width, int height);
    // Takes the picture and its size.
    void SetPicture(TBitmap picture);
    const TBitmap& Picture() const { return picture_; }
    void Paint(HDC dc) const override;

private:
    TBitmap picture_;
};

// A control that is a window of the system, a child of its form's window. The window is made
// with the form's (CreateHandle), from what the control holds then: its text, place, visibility
// and font, each of which may be set before.
class TWinControl : public TControl {
public:
    // `bounds` in the form's client area: the window is made there, since moving it afterwards
    // would be one more round of window messages.
    TWinControl(TControlParent& parent, const wchar_t* className, DWORD style, DWORD exStyle,
                std::string_view text, const RECT& bounds);
    ~TWinControl() override;

    // The control's window, made with its form's if it does not exist yet.
    HWND Handle() const;
    bool HandleAllocated() const { return handle_ != nullptr; }
    // Makes the window, if not made yet; the form's window must exist. The form calls it.
    void CreateHandle();
    // Places the window and gives it its font again, at the form's new DPI. The form calls it.
    virtual void DpiChanged();

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetFont(TFontRef font);

    // Gives the control the keyboard focus, now if its form is active, else once it is.
    void SetFocus();
    bool Focused() const { return handle_ != nullptr && GetFocus() == handle_; }
    bool TabStop() const { return (style_ & WS_TABSTOP) != 0; }

    // The control's characters, when set.
    TKeyPressHandler OnKeyPress;

    // The control whose window is `window`, or null.
    static TWinControl* FromHandle(HWND window);

protected:
    // The style the window is made with.
    virtual DWORD CreationStyle() const { return style_; }
    // What a new window is told beyond its style, text, place and font.
    virtual void WindowCreated() {}
    // Messages of the control's window; the default hands them to the system's control.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's text (Windows-1252), or the text it will be made with.
    std::string Text() const;
    void SetText(std::string_view text);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT KeyPress(WPARAM wParam, LPARAM lParam);
    void SendFont() const;

    const wchar_t* className_;
    DWORD style_;
    DWORD exStyle_;
    std::string text_; // until the window exists: then the window holds it
    HWND handle_ = nullptr;
    TFontRef font_;
};

// A push button. Clicking it (the mouse, the space bar while it has the focus, Enter or Esc
// through its form) sets the form's ModalResult to the button's own, when it has one, then runs
// OnClick.
class TButton : public TWinControl {
public:
    TButton(TControlParent& parent, int left, int top, int width, int height,
            std::string_view caption);

    std::string Caption() const;

    bool Default = false;              // Enter clicks it unless another button has the focus
    bool Cancel = false;               // Esc clicks it
    TModalResult ModalResult = mrNone; // given to the form by a click
    std::function<void()> OnClick;

    // Makes the button the form's default one, drawn as such.
    void SetDefault(bool value);

    // What a click does.
    void Click();

protected:
    TButton(TControlParent& parent, int left, int top, int width, int height,
            std::string_view caption, DWORD style);
    // A push button made as the default one looks it (DefaultChanged draws it so afterwards).
    DWORD CreationStyle() const override;
};

// A push button that shows a glyph left of its caption, 4 pixels apart, the pair centred in the
// button; the glyph's ground is drawn transparent. Without a glyph it shows its caption alone.
class TBitBtn : public TButton {
public:
    TBitBtn(TControlParent& parent, int left, int top, int width, int height,
            std::string_view caption, std::string_view glyph);

    // Read from its resource when first needed (the first drawing, as a rule): the dialog is
    // made at start-up but first shown much later, if ever. At the form's DPI.
    const TGlyph& Glyph() const;

    void DpiChanged() override;

    // Where the glyph and the caption go in the button at its form's DPI (client pixels), with
    // the caption in the font selected into `dc`: the glyph's box, Spacing pixels, then the
    // caption's ink, the pair centred.
    struct TLayout {
        POINT Glyph;
        POINT Caption; // the caption's origin, left of its ink by its side bearing
    };
    TLayout Layout(HDC dc) const;

    // Draws the button (the form hands it WM_DRAWITEM).
    void Draw(const DRAWITEMSTRUCT& item) const;

    static constexpr int Spacing = 4; // between the glyph and the caption, at 96 dots per inch

private:
    std::string glyphName_;
    mutable std::optional<TGlyph> glyph_;
};

// A paste handler: `text` is the pasted text in Windows-1252 (characters without a code left
// out), which the handler may replace; what it leaves replaces the field's selection.
using TPasteHandler = std::function<void(std::string& text)>;

// The one-line edit field of the system. Typed characters go through OnKeyPress before the field
// sees them; a pasted text (Shift+Insert, the context menu: WM_PASTE) through OnPaste, when set.
class TEdit : public TWinControl {
public:
    TEdit(TControlParent& parent, int left, int top, int width, int height, std::string_view text);

    using TWinControl::SetText;
    using TWinControl::Text;

    TPasteHandler OnPaste;

protected:
    void WindowCreated() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paste();
};

} // namespace vorla::win32
