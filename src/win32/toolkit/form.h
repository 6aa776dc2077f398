// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"
#include "win32/toolkit/controls.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include <windows.h>

namespace vorla::win32 {

// How a form's window is made: its frame, the size of its client area (none: 320 x 240 pixels
// for the whole window), and whether its caption bar shows the program icon (given by the
// window class; WM_GETICON gives none) or the system's default.
struct TFormFrame {
    TBorderStyle Border = TBorderStyle::Single;
    TBorderIcons Icons{};
    int ClientWidth = 0;
    int ClientHeight = 0;
    bool ProgramIcon = false;
};

// A top-level window of the program, owned by the application window (no taskbar entry of its
// own). Each form is created once and hidden between uses.
//
// The form's window and its controls' windows are made when the form is first shown, or when
// something first needs its handle (Handle()), not with the object: under Wine each top-level
// window costs an X window even hidden, and a form made at start-up may be shown much later, if
// ever. What is set before (caption, size, colour, the controls' texts, places, fonts, the
// active control) is held and the windows are made with it.
//
// Events, set by a derived form in its constructor; every handler runs guarded (RunHandler): an
// error that escapes it is shown in the error box and the form goes on.
//  - OnCreate runs once, from Create(), right after construction (TApplication::CreateForm).
//  - OnShow runs at every showing, before the form becomes visible.
//  - OnPaint runs whenever the surface is painted, with a device context on it; the graphic
//    controls (labels, shapes, pictures) are painted over it afterwards, in creation order.
//  - OnKeyPress gets the characters typed while the form itself has the focus.
//
// Keyboard, taken by the form before any control sees the key: Enter (without Shift, Ctrl or
// Alt) clicks the focused push button, else the default button; Esc (same condition) clicks the
// cancel button; Tab and Shift+Tab move the focus through the controls that take it, in the
// order they were made. None of them types a character. As in the system's dialogs, the focus
// and the keyboard cues, hidden until the keyboard is used where the player set them so, show
// once Tab, an arrow or Alt goes down.
//
// DPI: the form is laid out at 96 dots per inch (client size, controls, fonts, the canvas's
// drawing) and its window shows it scaled to the DPI of its monitor; WM_DPICHANGED (the window
// moved to another monitor, or the monitor's scale changed) scales it all again, to the frame
// the form gave the system beforehand (WM_GETDPISCALEDSIZE): its client area scaled exactly.
//
// Closing: a modal form closes once ModalResult becomes non-zero (after the handler that set it
// has returned), or when the system asks it to close (close box, Alt+F4), which gives mrCancel.
// The main window closed ends the program; any other form is hidden.
class TForm : public TControlParent {
public:
    // The window will be made hidden, with its frame, size and caption, centred on the screen:
    // under Wine every later change of them is a round of window messages and X requests.
    explicit TForm(const TFormFrame& frame = {});
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The form's window, made (hidden, with its controls' windows) if it does not exist yet.
    HWND Handle() const override;
    bool HandleAllocated() const override { return handle_ != nullptr; }

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(HDC)> OnPaint;
    TKeyPressHandler OnKeyPress;
    // After every paint of the form (start-up measurements).
    std::function<void()> OnPainted;

    // Runs OnCreate, once in the form's life.
    void Create();

    // Shows the form modally and returns how it was closed. While it is open every other window
    // of the program is disabled (still repainted); once it closes they are enabled again and
    // the window that was active is active again. Centred on the screen the first time it is
    // shown, where it was afterwards while the player can reach it there. Returns mrCancel when
    // the program ends meanwhile. Throws std::logic_error when the form is visible already.
    TModalResult ShowModal();
    // Shows the form without making it modal (the main window), placed as ShowModal does.
    void Show();
    void Hide();
    bool Visible() const { return handle_ != nullptr && IsWindowVisible(handle_) != FALSE; }
    bool IsModal() const { return modal_; }

    // A close request, as the close box makes.
    void Close();

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) override { modalResult_ = result; }

    // Makes this the main window, whose closing ends the program (the application's first form).
    void SetMain() { main_ = true; }

    // Window dressing.
    void SetBorder(TBorderStyle style, TBorderIcons icons = {});
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetColor(COLORREF color);
    COLORREF Color() const { return color_; }
    void SetCaption(std::string_view caption); // Windows-1252
    // What a screen reader calls the form where its caption is not on screen (Windows-1252);
    // the window text stays the caption.
    void SetSpokenName(std::string_view name) { spokenName_ = name; }
    std::string Caption() const;
    void SetFont(TFontRef font) { font_ = std::move(font); }
    const TFontRef& Font() const override { return font_; }
    int Dpi() const override { return dpi_; }

    // Makes a control of class C on this form; the form owns it.
    template <class C, class... Args> C* Add(Args&&... args) {
        auto control = std::make_unique<C>(*this, std::forward<Args>(args)...);
        C* made = control.get();
        controls_.push_back(std::move(control));
        if constexpr (std::is_base_of_v<TWinControl, C>) {
            if (handle_ != nullptr) {
                made->CreateHandle(); // the others are made with the form's window
            }
        }
        return made;
    }

    // The control that has the focus when the form is active.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control) override;

    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // Paints the whole form again, at once.
    void Repaint();
    // Draws straight onto the form's surface, at once, over what it shows.
    void DrawNow(const std::function<void(HDC)>& draw);

    // Tab, Enter and Esc of a key message for a window of this form: true when the form took it.
    bool DialogKey(const MSG& message);

    // The form whose window is `window` (or one of its controls' windows), or null.
    static TForm* FromHandle(HWND window);
    // The innermost form shown modally, or null.
    static TForm* TopModalForm();

    // One message of any message loop of the program: the keys that forms take for themselves
    // (Tab, Enter, Esc) first, then the usual translation and dispatch.
    static void Dispatch(const MSG& message);

    // Used by the controls.
    void ControlFocused(TWinControl* control) override { activeControl_ = control; }
    void DefaultChanged() override;

protected:
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Asked before a close request closes the form.
    virtual bool CanClose() { return true; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the form's window and its controls' windows, if not made yet.
    void CreateHandle();
    // Shows the form; centred on the monitor of `inFront`, the window in front, the first time
    // and whenever the player could not reach its caption bar where it was (CaptionBarReachable).
    void ShowPlaced(HWND inFront);
    // Shows the focus and the keyboard cues, hidden until the keyboard is used where the player
    // set them so, once `message` (a key going down) moves about the form.
    void ShowKeyboardCues(const MSG& message);
    void Paint();
    // Lays the form out at `dpi`: its window's size (unless `suggested` gives its new frame), its
    // controls, its drawing.
    void ApplyDpi(int dpi, const RECT* suggested);
    // The window's frame for the client size at `dpi`.
    RECT FrameRect(int dpi) const;
    void FocusOnActivation();
    void SelectNext(bool forward);
    std::vector<TWinControl*> TabOrder() const;

    HWND handle_ = nullptr;
    ATOM windowClass_;
    DWORD style_;
    std::string caption_; // until the window exists: then the window holds it
    std::string spokenName_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TWinControl* activeControl_ = nullptr;
    TFontRef font_;
    HBRUSH brush_ = nullptr; // of color_, for the controls' grounds
    COLORREF color_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int dpi_ = DesignDpi;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool main_ = false;
    bool created_ = false;
    bool placed_ = false;
};

} // namespace vorla::win32
