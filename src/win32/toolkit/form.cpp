// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/form.h"

#include "win32/toolkit/dpi.h"
#include "win32/toolkit/error_box.h"
#include "win32/toolkit/owner_window.h"
#include "win32/toolkit/placement.h"
#include "win32/toolkit/spoken.h"
#include "win32/toolkit/text.h"

#include <algorithm>
#include <stdexcept>

namespace vorla::win32 {
namespace {

// The forms' window classes: with the program icon (the caption icon given through the class,
// since under Wine each WM_SETICON costs a round of X requests), and without.
ATOM RegisterFormClass(WNDPROC procedure, bool programIcon) {
    const auto registerClass = [procedure](const wchar_t* name, HICON icon) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = icon;
        windowClass.hIconSm = icon;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        return RegisterClassExW(&windowClass);
    };
    static const ATOM plain = registerClass(L"VorlaForm", nullptr);
    static const ATOM withIcon = registerClass(L"VorlaIconForm", TOwnerWindow::ProgramIcon());
    return programIcon ? withIcon : plain;
}

DWORD FrameStyle(TBorderStyle style, TBorderIcons icons) {
    if (style == TBorderStyle::None) {
        return WS_POPUP | WS_CLIPCHILDREN;
    }
    // A pop-up with a caption looks and sizes as an overlapped window does. Owned by the
    // application window, it is a dialog to an X window manager under Wine, and window managers
    // give the focus back to a dialog when a box or another dialog over it goes; a normal window
    // that skips the taskbar, as every owned window does, they pass over for another program's.
    DWORD frame = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
    if (icons.SystemMenu) {
        frame |= WS_SYSMENU;
        if (icons.Minimize) {
            frame |= WS_MINIMIZEBOX;
        }
        if (icons.Maximize) {
            frame |= WS_MAXIMIZEBOX;
        }
    }
    return frame;
}

std::vector<TForm*>& ModalStack() {
    static std::vector<TForm*> stack;
    return stack;
}

// One error box at a time for failed paints: the box itself makes the form repaint.
bool paintErrorShowing = false;

} // namespace

TForm::TForm(const TFormFrame& frame)
    : windowClass_(RegisterFormClass(WindowProc, frame.ProgramIcon))
    , style_(FrameStyle(frame.Border, frame.Icons))
    , color_(GetSysColor(COLOR_BTNFACE)) {
    font_ = WindowFont();
    if (frame.ClientWidth > 0 && frame.ClientHeight > 0) {
        clientWidth_ = frame.ClientWidth;
        clientHeight_ = frame.ClientHeight;
    }
    brush_ = CreateSolidBrush(color_);
}

TForm::~TForm() {
    if (modal_) {
        std::erase(ModalStack(), this);
    }
    if (handle_ != nullptr) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0); // no message reaches a form being destroyed
    }
    controls_.clear();
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
    }
    DeleteObject(brush_);
}

HWND TForm::Handle() const {
    if (handle_ == nullptr) {
        // Asking for the handle is what makes the window, as showing the form does.
        const_cast<TForm*>(this)->CreateHandle();
    }
    return handle_;
}

RECT TForm::FrameRect(int dpi) const {
    RECT bounds{0, 0, Scaled(320, dpi), Scaled(240, dpi)};
    if (clientWidth_ > 0 && clientHeight_ > 0) {
        bounds = RECT{0, 0, Scaled(clientWidth_, dpi), Scaled(clientHeight_, dpi)};
        AdjustWindowRectForDpi(bounds, style_, 0, dpi);
    }
    return bounds;
}

void TForm::CreateHandle() {
    if (handle_ != nullptr) {
        return;
    }
    // Made at the system's DPI, centred on the player's monitor, then laid out again at that
    // monitor's DPI where it differs.
    dpi_ = SystemDpi();
    const RECT bounds = FrameRect(dpi_);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const POINT corner = CentredIn(PlayersWorkArea(GetActiveWindow()), width, height);
    handle_ = CreateWindowExW(0, MAKEINTATOM(windowClass_), Widen(caption_).c_str(), style_,
                              corner.x, corner.y, width, height, TOwnerWindow::OwnerWindow(),
                              nullptr, GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) {
        throw std::runtime_error("window could not be created");
    }
    if (const int dpi = WindowDpi(handle_); dpi != dpi_) {
        ApplyDpi(dpi, nullptr);
    }
    // In creation order, which is their order on the surface and the focus order.
    for (const auto& control : controls_) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control.get())) {
            windowed->CreateHandle();
        }
    }
}

TForm* TForm::FromHandle(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    const HWND root = GetAncestor(window, GA_ROOT);
    if (root == nullptr) {
        return nullptr;
    }
    const auto atom = static_cast<ATOM>(GetClassLongPtrW(root, GCW_ATOM));
    if (atom != RegisterFormClass(WindowProc, false) &&
        atom != RegisterFormClass(WindowProc, true)) {
        return nullptr;
    }
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

TForm* TForm::TopModalForm() {
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

void TForm::Dispatch(const MSG& message) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (TForm* form = FromHandle(message.hwnd); form != nullptr) {
            form->ShowKeyboardCues(message);
            if (form->DialogKey(message)) {
                return;
            }
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        reinterpret_cast<TForm*>(create->lpCreateParams)->handle_ = window;
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // No error crosses the message loop: what escapes the form's handling goes to the error box.
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ShowException(std::current_exception());
        return 0;
    }
}

void TForm::Create() {
    if (created_) {
        return;
    }
    created_ = true;
    if (OnCreate) {
        RunHandler(OnCreate);
    }
}

void TForm::ShowPlaced(HWND inFront) {
    if (OnShow) {
        RunHandler(OnShow);
    }
    if (!placed_ || !CaptionBarReachable(handle_)) {
        placed_ = true;
        RECT frame{};
        GetWindowRect(handle_, &frame);
        const POINT corner =
            CentredIn(PlayersWorkArea(inFront), frame.right - frame.left, frame.bottom - frame.top);
        // Made there, as a rule (CreateHandle): a move would be one more round of window
        // messages.
        if (frame.left != corner.x || frame.top != corner.y) {
            SetWindowPos(handle_, nullptr, corner.x, corner.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // As the system's dialogs start: the focus and the keyboard cues hidden, where the player
    // set them so, unless the keyboard opened the form.
    SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
    ShowWindow(handle_, SW_SHOW);
    SetForegroundWindow(handle_);
    UpdateWindow(handle_);
}

void TForm::Show() {
    if (Visible()) {
        SetForegroundWindow(handle_);
        return;
    }
    CreateHandle();
    ShowPlaced(GetActiveWindow());
}

void TForm::Hide() {
    if (handle_ != nullptr) {
        ShowWindow(handle_, SW_HIDE);
    }
}

TModalResult TForm::ShowModal() {
    if (Visible() || modal_) {
        throw std::logic_error("a visible form cannot be shown modally");
    }
    CreateHandle();
    const HWND previouslyActive = GetActiveWindow();
    TDisabledWindows disabled(handle_);
    modalResult_ = mrNone;
    modal_ = true;
    ModalStack().push_back(this);
    ShowPlaced(previouslyActive);

    MSG message{};
    while (modalResult_ == mrNone) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the form closes as cancelled and the outer loops end too.
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            modalResult_ = mrCancel;
            break;
        }
        Dispatch(message);
    }
    modal_ = false;
    std::erase(ModalStack(), this);

    // Activation goes back before the form is hidden, so that it stays in the program.
    disabled.Restore();
    if (previouslyActive != nullptr && previouslyActive != handle_ &&
        IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
    Hide();
    return modalResult_;
}

void TForm::Close() {
    if (!CanClose()) {
        return;
    }
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    Hide();
    if (main_) {
        PostQuitMessage(0); // ends the program's message loop
    }
}

void TForm::SetBorder(TBorderStyle style, TBorderIcons icons) {
    style_ = FrameStyle(style, icons);
    if (handle_ == nullptr) {
        return; // the window is made with it
    }
    const LONG_PTR visible = GetWindowLongPtrW(handle_, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(style_) | visible);
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (clientWidth_ > 0) {
        SetClientSize(clientWidth_, clientHeight_);
    }
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    if (handle_ == nullptr) {
        return; // the window is made with it
    }
    RECT frame{0, 0, Scaled(width, dpi_), Scaled(height, dpi_)};
    AdjustWindowRectForDpi(frame, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)), dpi_);
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ApplyDpi(int dpi, const RECT* suggested) {
    dpi_ = dpi;
    if (suggested != nullptr) {
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (clientWidth_ > 0 && clientHeight_ > 0) {
        SetClientSize(clientWidth_, clientHeight_);
    }
    for (const auto& control : controls_) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control.get())) {
            windowed->DpiChanged();
        }
    }
    InvalidateRect(handle_, nullptr, FALSE);
}

void TForm::SetColor(COLORREF color) {
    color_ = color;
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(color_);
    if (handle_ != nullptr) {
        InvalidateRect(handle_, nullptr, FALSE);
    }
}

void TForm::SetCaption(std::string_view caption) {
    if (handle_ != nullptr) {
        SetWindowTextW(handle_, Widen(caption).c_str());
    } else {
        caption_ = caption;
    }
}

std::string TForm::Caption() const {
    return handle_ != nullptr ? WindowText(handle_) : caption_;
}

void TForm::SetActiveControl(TWinControl* control) {
    activeControl_ = control;
    // Without a window the form is not active: the control takes the focus on activation.
    if (control != nullptr && handle_ != nullptr && GetActiveWindow() == handle_) {
        ::SetFocus(control->Handle());
    }
}

TButton* TForm::DefaultButton() const {
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<TButton*>(control.get());
            button != nullptr && button->Default && button->Visible()) {
            return button;
        }
    }
    return nullptr;
}

TButton* TForm::CancelButton() const {
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<TButton*>(control.get());
            button != nullptr && button->Cancel && button->Visible()) {
            return button;
        }
    }
    return nullptr;
}

void TForm::DefaultChanged() {
    // The push buttons show which one Enter would press.
    const TButton* focused = dynamic_cast<TButton*>(TWinControl::FromHandle(GetFocus()));
    for (const auto& control : controls_) {
        // A button without a window yet is made looking as it should (TButton::CreationStyle).
        if (auto* button = dynamic_cast<TButton*>(control.get());
            button != nullptr && button->HandleAllocated()) {
            const LONG_PTR style = GetWindowLongPtrW(button->Handle(), GWL_STYLE);
            if ((style & BS_TYPEMASK) == BS_OWNERDRAW) {
                InvalidateRect(button->Handle(), nullptr, FALSE);
                continue;
            }
            const bool looksDefault = button == focused || (focused == nullptr && button->Default);
            SendMessageW(button->Handle(), BM_SETSTYLE,
                         looksDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

void TForm::Repaint() {
    if (handle_ == nullptr) {
        return; // painted whole once made and shown
    }
    InvalidateRect(handle_, nullptr, FALSE);
    UpdateWindow(handle_);
}

void TForm::DrawNow(const std::function<void(HDC)>& draw) {
    if (handle_ == nullptr) {
        return; // nothing on the screen to draw over: the form's paint draws everything
    }
    const HDC dc = GetDC(handle_);
    draw(dc);
    ReleaseDC(handle_, dc);
}

std::vector<TWinControl*> TForm::TabOrder() const {
    std::vector<TWinControl*> order;
    for (const auto& control : controls_) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control.get());
            windowed != nullptr && windowed->TabStop() && IsWindowVisible(windowed->Handle()) &&
            IsWindowEnabled(windowed->Handle())) {
            order.push_back(windowed);
        }
    }
    return order;
}

void TForm::SelectNext(bool forward) {
    const std::vector<TWinControl*> order = TabOrder();
    if (order.empty()) {
        return;
    }
    const auto current = std::find(order.begin(), order.end(), TWinControl::FromHandle(GetFocus()));
    std::size_t next = 0;
    if (current != order.end()) {
        const auto at = static_cast<std::size_t>(current - order.begin());
        next = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    } else if (!forward) {
        next = order.size() - 1;
    }
    order[next]->SetFocus();
}

void TForm::FocusOnActivation() {
    TWinControl* control = activeControl_;
    const std::vector<TWinControl*> order = TabOrder();
    if (control == nullptr || std::find(order.begin(), order.end(), control) == order.end()) {
        control = order.empty() ? nullptr : order.front();
    }
    if (control != nullptr) {
        activeControl_ = control;
        ::SetFocus(control->Handle());
    } else {
        ::SetFocus(handle_);
    }
}

void TForm::ShowKeyboardCues(const MSG& message) {
    // The keys with which the system's dialogs show them: Tab, the arrows, and Alt with any key.
    const bool moves = message.wParam == VK_TAB || message.wParam == VK_LEFT ||
                       message.wParam == VK_RIGHT || message.wParam == VK_UP ||
                       message.wParam == VK_DOWN;
    if (moves || message.message == WM_SYSKEYDOWN) {
        SendMessageW(handle_, WM_CHANGEUISTATE,
                     MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    }
}

bool TForm::DialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !IsWindowEnabled(handle_)) {
        return false;
    }
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    switch (message.wParam) {
    case VK_TAB:
        if (control || alt) {
            return false;
        }
        SelectNext(!shift);
        return true;
    case VK_RETURN:
    case VK_ESCAPE: {
        if (shift || control || alt) {
            return false;
        }
        TButton* target = nullptr;
        if (message.wParam == VK_RETURN) {
            auto* focused = dynamic_cast<TButton*>(TWinControl::FromHandle(GetFocus()));
            target = focused != nullptr && &focused->Parent() == this ? focused : DefaultButton();
        } else {
            target = CancelButton();
        }
        if (target != nullptr && IsWindowEnabled(target->Handle())) {
            target->Click();
        }
        return true;
    }
    default:
        return false;
    }
}

void TForm::Paint() {
    PAINTSTRUCT paint{};
    const HDC screen = BeginPaint(handle_, &paint);
    RECT client{};
    GetClientRect(handle_, &client);
    // Painted off screen, then copied at once: the background never shows alone.
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP surface = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1),
                                                   std::max<LONG>(client.bottom, 1));
    const HGDIOBJ oldSurface = SelectObject(dc, surface);
    FillRect(dc, &client, brush_);
    if (OnPaint && !paintErrorShowing) {
        paintErrorShowing = true;
        RunHandler([&] { OnPaint(dc); });
        paintErrorShowing = false;
    }
    for (const auto& control : controls_) {
        if (const auto* graphic = dynamic_cast<const TGraphicControl*>(control.get());
            graphic != nullptr && graphic->Visible()) {
            RECT overlap{};
            const RECT shown = graphic->PaintRect();
            if (IntersectRect(&overlap, &shown, &paint.rcPaint)) {
                graphic->Paint(dc);
            }
        }
    }
    BitBlt(screen, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top, dc, paint.rcPaint.left, paint.rcPaint.top,
           SRCCOPY);
    SelectObject(dc, oldSurface);
    DeleteObject(surface);
    DeleteDC(dc);
    EndPaint(handle_, &paint);
    if (OnPainted) {
        RunHandler(OnPainted);
    }
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_PAINT:
        Paint();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            if (auto* button = dynamic_cast<TButton*>(
                    TWinControl::FromHandle(reinterpret_cast<HWND>(lParam)))) {
                button->Click();
                return 0;
            }
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const auto* button =
                dynamic_cast<const TBitBtn*>(TWinControl::FromHandle(item->hwndItem))) {
            button->Draw(*item);
            return TRUE;
        }
        break;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(brush_);
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            FocusOnActivation();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (activeControl_ != nullptr && IsWindowVisible(activeControl_->Handle())) {
            ::SetFocus(activeControl_->Handle());
        }
        return 0;
    case WM_CHAR:
        if (OnKeyPress) {
            if (const std::optional<char> code = CodeOfCharacter(static_cast<wchar_t>(wParam))) {
                char key = *code;
                RunHandler([&] { OnKeyPress(key); });
            }
        }
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DPICHANGED:
        ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WmGetDpiScaledSize:
        // The frame of the client area scaled exactly: the caption bar and the borders do not
        // scale as the system's linear guess of the whole window does.
        if (clientWidth_ > 0 && clientHeight_ > 0) {
            const RECT frame = FrameRect(static_cast<int>(wParam));
            *reinterpret_cast<SIZE*>(lParam) =
                SIZE{frame.right - frame.left, frame.bottom - frame.top};
            return TRUE;
        }
        break;
    case WM_GETOBJECT:
        if (!spokenName_.empty()) {
            if (const LRESULT named = AccessibleClientNamed(handle_, wParam, lParam, spokenName_);
                named != 0) {
                return named;
            }
        }
        break;
    case WM_SYSCOMMAND:
        // Minimising any window minimises the program, as its one taskbar entry shows.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && TOwnerWindow::OwnerWindow() != nullptr) {
            SendMessageW(TOwnerWindow::OwnerWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

} // namespace vorla::win32
