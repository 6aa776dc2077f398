// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/controls.h"

#include "win32/toolkit/error_box.h"
#include "win32/toolkit/text.h"

#include <algorithm>
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

namespace vorla::win32 {
namespace {

// The window property that leads from a control's window to its TWinControl.
constexpr const wchar_t* ControlProperty = L"VorlaControl";

} // namespace

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(std::max(GetWindowTextLengthW(window), 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// ---- TControl, TGraphicControl ----

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = RECT{left, top, left + width, top + height};
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
}

RECT TControl::DeviceRect() const {
    const int dpi = parent_.Dpi();
    return RECT{Scaled(bounds_.left, dpi), Scaled(bounds_.top, dpi), Scaled(bounds_.right, dpi),
                Scaled(bounds_.bottom, dpi)};
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    // A hidden control is painted at neither place: nothing to paint again (the game window's
    // tile takes its size in the middle of a paint).
    if (!visible_) {
        TControl::SetBounds(left, top, width, height);
        return;
    }
    Invalidate();
    TControl::SetBounds(left, top, width, height);
    Invalidate();
}

void TGraphicControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    Invalidate();
}

void TGraphicControl::Invalidate() const {
    // Before the form's window exists there is nothing to paint again: it is painted whole once
    // made and shown.
    if (parent_.HandleAllocated()) {
        const RECT shown = PaintRect();
        InvalidateRect(parent_.Handle(), &shown, FALSE);
    }
}

// ---- TLabel ----

TLabel::TLabel(TControlParent& parent, int left, int top, std::string_view caption, TFontRef font,
               COLORREF color)
    : TGraphicControl(parent)
    , caption_(caption)
    , font_(std::move(font))
    , color_(color) {
    const SIZE size = TextSize(*font_, caption_);
    bounds_ = RECT{left, top, left + size.cx, top + size.cy};
}

void TLabel::SetCaption(std::string_view caption) {
    if (visible_) {
        Invalidate(); // the old text's ink, measured with the old text
    }
    caption_ = caption;
    ink_.reset();
    const SIZE size = TextSize(*font_, caption_);
    bounds_ = RECT{Left(), Top(), Left() + size.cx, Top() + size.cy};
    if (visible_) {
        Invalidate();
    }
}

void TLabel::Paint(HDC dc) const {
    const std::wstring text = Widen(caption_);
    const int dpi = parent_.Dpi();
    const HGDIOBJ old = SelectObject(dc, font_->Handle(dpi));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color_);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc, Scaled(Left(), dpi), Scaled(Top(), dpi), text.c_str(),
             static_cast<int>(text.size()));
    SelectObject(dc, old);
}

RECT TLabel::DeviceRect() const {
    const int dpi = parent_.Dpi();
    if (dpi == DesignDpi) {
        return bounds_;
    }
    // The face and its widths change with the DPI: the text takes the room it takes.
    const SIZE size = TextSize(*font_, caption_, dpi);
    const int left = Scaled(Left(), dpi);
    const int top = Scaled(Top(), dpi);
    return RECT{left, top, left + size.cx, top + size.cy};
}

RECT TLabel::PaintRect() const {
    const int dpi = parent_.Dpi();
    if (ink_ && ink_->first == dpi) {
        return ink_->second;
    }
    RECT area = DeviceRect();
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font_->Handle(dpi));
    const TInkColumns ink = InkColumns(dc, Widen(caption_));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (ink.Width > 0) {
        area.right = std::max<LONG>(area.right, area.left + ink.Left + ink.Width);
        area.left = std::min<LONG>(area.left, area.left + ink.Left);
    }
    ink_.emplace(dpi, area);
    return area;
}

// ---- TShape ----

TShape::TShape(TControlParent& parent, int left, int top, int width, int height,
               COLORREF brushColor, COLORREF penColor, int penWidth)
    : TGraphicControl(parent, RECT{left, top, left + width, top + height})
    , brushColor_(brushColor)
    , penColor_(penColor)
    , penWidth_(penWidth) {}

void TShape::Paint(HDC dc) const {
    const HBRUSH brush = CreateSolidBrush(brushColor_);
    const HPEN pen = penWidth_ > 0
                         ? CreatePen(PS_INSIDEFRAME, Scaled(penWidth_, parent_.Dpi()), penColor_)
                         : nullptr;
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? pen : GetStockObject(NULL_PEN));
    const RECT shown = DeviceRect();
    Rectangle(dc, shown.left, shown.top, shown.right, shown.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (pen != nullptr) {
        DeleteObject(pen);
    }
    DeleteObject(brush);
}

// ---- TImage ----

TImage::TImage(TControlParent& parent, int left, int top, int width, int height)
    : TGraphicControl(parent, RECT{left, top, left + width, top + height}) {}

void TImage::SetPicture(TBitmap picture) {
    picture_ = std::move(picture);
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::Paint(HDC dc) const {
    const RECT shown = DeviceRect();
    picture_.Draw(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top);
}

// ---- TWinControl ----

TWinControl::TWinControl(TControlParent& parent, const wchar_t* className, DWORD style,
                         DWORD exStyle, std::string_view text, const RECT& bounds)
    : TControl(parent, bounds)
    , className_(className)
    , style_(style)
    , exStyle_(exStyle)
    , text_(text)
    , font_(parent.Font()) {}

TWinControl::~TWinControl() {
    if (handle_ != nullptr) {
        RemoveWindowSubclass(handle_, SubclassProc, 1);
        RemovePropW(handle_, ControlProperty);
        DestroyWindow(handle_);
    }
}

HWND TWinControl::Handle() const {
    if (handle_ == nullptr) {
        parent_.Handle(); // the form makes its controls' windows with its own
    }
    return handle_;
}

void TWinControl::CreateHandle() {
    if (handle_ != nullptr) {
        return;
    }
    const DWORD visible = visible_ ? WS_VISIBLE : 0;
    const RECT shown = DeviceRect();
    handle_ = CreateWindowExW(exStyle_, className_, Widen(text_).c_str(),
                              CreationStyle() | WS_CHILD | visible, shown.left, shown.top,
                              shown.right - shown.left, shown.bottom - shown.top, parent_.Handle(),
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr) {
        return; // a control without a window: the form shows without it
    }
    SetPropW(handle_, ControlProperty, this);
    SetWindowSubclass(handle_, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
    SendFont();
    WindowCreated();
}

TWinControl* TWinControl::FromHandle(HWND window) {
    return window != nullptr ? static_cast<TWinControl*>(GetPropW(window, ControlProperty))
                             : nullptr;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    if (handle_ != nullptr) {
        const RECT shown = DeviceRect();
        MoveWindow(handle_, shown.left, shown.top, shown.right - shown.left,
                   shown.bottom - shown.top, TRUE);
    }
}

void TWinControl::DpiChanged() {
    if (handle_ != nullptr) {
        SetBounds(Left(), Top(), Width(), Height());
        SendFont();
    }
}

void TWinControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    if (handle_ != nullptr) {
        ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
    }
}

void TWinControl::SetFont(TFontRef font) {
    font_ = std::move(font);
    SendFont();
}

void TWinControl::SendFont() const {
    if (handle_ != nullptr && font_ != nullptr) {
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_->Handle(parent_.Dpi())),
                     TRUE);
    }
}

std::string TWinControl::Text() const {
    return handle_ != nullptr ? WindowText(handle_) : text_;
}

void TWinControl::SetText(std::string_view text) {
    if (handle_ != nullptr) {
        SetWindowTextW(handle_, Widen(text).c_str());
    } else {
        text_ = text;
    }
}

void TWinControl::SetFocus() {
    parent_.SetActiveControl(this);
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
    // No error crosses the message loop: what escapes a control's handling goes to the error box.
    try {
        return reinterpret_cast<TWinControl*>(self)->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ShowException(std::current_exception());
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

LRESULT TWinControl::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT TWinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        return KeyPress(wParam, lParam);
    case WM_SETFOCUS:
        parent_.ControlFocused(this);
        parent_.DefaultChanged();
        break;
    case WM_KILLFOCUS:
        parent_.DefaultChanged();
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

LRESULT TWinControl::KeyPress(WPARAM wParam, LPARAM lParam) {
    if (!OnKeyPress) {
        return Default(WM_CHAR, wParam, lParam);
    }
    // A character without a Windows-1252 code means nothing to the program.
    const std::optional<char> code = CodeOfCharacter(static_cast<wchar_t>(wParam));
    if (!code) {
        return 0;
    }
    char key = *code;
    if (!RunHandler([&] { OnKeyPress(key); }) || key == 0) {
        return 0;
    }
    return Default(WM_CHAR, static_cast<WPARAM>(CharacterOfCode(key)), lParam);
}

// ---- TButton ----

TButton::TButton(TControlParent& parent, int left, int top, int width, int height,
                 std::string_view caption)
    : TButton(parent, left, top, width, height, caption, BS_PUSHBUTTON) {}

TButton::TButton(TControlParent& parent, int left, int top, int width, int height,
                 std::string_view caption, DWORD style)
    : TWinControl(parent, WC_BUTTONW, style | WS_TABSTOP, 0, caption,
                  RECT{left, top, left + width, top + height}) {}

std::string TButton::Caption() const {
    return Text();
}

DWORD TButton::CreationStyle() const {
    const DWORD style = TWinControl::CreationStyle();
    return Default && (style & BS_TYPEMASK) == BS_PUSHBUTTON ? style | BS_DEFPUSHBUTTON : style;
}

void TButton::SetDefault(bool value) {
    Default = value;
    parent_.DefaultChanged();
}

void TButton::Click() {
    if (ModalResult != mrNone) {
        parent_.SetModalResult(ModalResult);
    }
    if (OnClick) {
        RunHandler(OnClick);
    }
}

// ---- TBitBtn ----

TBitBtn::TBitBtn(TControlParent& parent, int left, int top, int width, int height,
                 std::string_view caption, std::string_view glyph)
    : TButton(parent, left, top, width, height, caption, BS_OWNERDRAW)
    , glyphName_(glyph) {}

const TGlyph& TBitBtn::Glyph() const {
    if (!glyph_) {
        glyph_.emplace(glyphName_, 2, parent_.Dpi());
    }
    return *glyph_;
}

void TBitBtn::DpiChanged() {
    glyph_.reset(); // made again at the new DPI when next drawn
    TButton::DpiChanged();
}

TBitBtn::TLayout TBitBtn::Layout(HDC dc) const {
    const std::wstring caption = Widen(Caption());
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    // The pair is the glyph's box and the caption's ink, as a player sees them.
    const TInkColumns ink = InkColumns(dc, caption);
    const TGlyph& glyph = Glyph();
    const int dpi = parent_.Dpi();
    const int glyphWidth = glyph.Empty() ? 0 : glyph.Width() + Scaled(Spacing, dpi);
    const RECT shown = DeviceRect();
    const int width = shown.right - shown.left;
    const int height = shown.bottom - shown.top;
    // An odd spare pixel goes to the right, where the caption's ink ends.
    const int left = (width - glyphWidth - ink.Width) / 2;
    return TLayout{POINT{left, (height - glyph.Height()) / 2},
                   POINT{left + glyphWidth - ink.Left, (height - text.cy) / 2}};
}

void TBitBtn::Draw(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    RECT frame = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // Drawn as the default button while the focus is on no other button.
    const TButton* focusedButton = dynamic_cast<TButton*>(FromHandle(GetFocus()));
    const bool isDefault = focused || (Default && focusedButton == nullptr);

    if (const HTHEME theme = OpenThemeData(Handle(), L"BUTTON"); theme != nullptr) {
        const int state = disabled    ? PBS_DISABLED
                          : pushed    ? PBS_PRESSED
                          : isDefault ? PBS_DEFAULTED
                                      : PBS_NORMAL;
        DrawThemeParentBackground(Handle(), dc, &frame);
        DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &frame, nullptr);
        CloseThemeData(theme);
    } else {
        FillRect(dc, &frame, GetSysColorBrush(COLOR_BTNFACE));
        if (isDefault) {
            FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&frame, -1, -1);
        }
        DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    }

    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    TLayout layout = Layout(dc);
    if (pushed) {
        layout.Glyph.x += 1;
        layout.Glyph.y += 1;
        layout.Caption.x += 1;
        layout.Caption.y += 1;
    }
    Glyph().Draw(dc, disabled ? 1 : 0, layout.Glyph.x, layout.Glyph.y);
    const std::wstring caption = Widen(Caption());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    TextOutW(dc, layout.Caption.x, layout.Caption.y, caption.c_str(),
             static_cast<int>(caption.size()));
    SelectObject(dc, oldFont);

    if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT focus = item.rcItem;
        const int inset = Scaled(4, parent_.Dpi());
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(dc, &focus);
    }
}

// ---- TEdit ----

TEdit::TEdit(TControlParent& parent, int left, int top, int width, int height,
             std::string_view text)
    : TWinControl(parent, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, text,
                  RECT{left, top, left + width, top + height}) {}

void TEdit::WindowCreated() {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); // no limit of its own
}

LRESULT TEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Wine's field, at least, pastes Shift+Insert without sending itself WM_PASTE: that paste is
    // made here, through the same filter.
    const bool shiftInsert =
        message == WM_KEYDOWN && wParam == VK_INSERT && (GetKeyState(VK_SHIFT) & 0x8000) != 0 &&
        (GetKeyState(VK_CONTROL) & 0x8000) == 0 && (GetKeyState(VK_MENU) & 0x8000) == 0;
    if ((message == WM_PASTE || shiftInsert) && OnPaste) {
        if ((GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY) == 0) {
            Paste();
        }
        return 0;
    }
    return TWinControl::HandleMessage(message, wParam, lParam);
}

void TEdit::Paste() {
    if (!OpenClipboard(Handle())) {
        return;
    }
    std::string text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            for (const wchar_t* c = characters; *c != L'\0'; ++c) {
                if (const std::optional<char> code = CodeOfCharacter(*c)) {
                    text += *code;
                }
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (text.empty() || !RunHandler([&] { OnPaste(text); }) || text.empty()) {
        return;
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

} // namespace vorla::win32
