// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/application.h"

#include "win32/toolkit/error_box.h"
#include "win32/toolkit/key_gate.h"
#include "win32/toolkit/text.h"

#include <stdexcept>

namespace vorla::win32 {
namespace {

constexpr const wchar_t* ApplicationClass = L"VorlaApplication";

TApplication* current = nullptr;

} // namespace

TApplication::TApplication() {
    if (current != nullptr) {
        throw std::logic_error("one application object at a time");
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    static const ATOM registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The taskbar entry's icon, given through the class: set on the window (WM_SETICON),
        // each icon costs a round of X requests under Wine.
        windowClass.hIcon = ProgramIcon();
        windowClass.hIconSm = ProgramIcon();
        windowClass.lpszClassName = ApplicationClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    // Of no size, in the middle of the screen: seen only as the taskbar entry.
    handle_ = CreateWindowExW(WS_EX_APPWINDOW, ApplicationClass, Widen(Title()).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) {
        throw std::runtime_error("the application window could not be created");
    }
    current = this;
    BecomeOwner();
    TKeyGate::Acquire();
}

TApplication::~TApplication() {
    forms_.clear(); // every form is owned by the application window: they go first
    TKeyGate::Release();
    current = nullptr;
    StopOwning();
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

TApplication* TApplication::Current() {
    return current;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
        mainForm_ = created;
        created->SetMain();
    }
    created->Create();
}

int TApplication::Run() {
    if (mainForm_ != nullptr) {
        // The main window first, active, then the taskbar entry: a desktop that gives the entry's
        // window the focus when it appears (as Wine's X11 driver lets a window manager do) finds
        // the main window active and hands the focus on to it.
        mainForm_->Show();
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TForm::Dispatch(message);
    }
    return 0;
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // for the loop that ends on it
            return;
        }
        TForm::Dispatch(message);
    }
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        reinterpret_cast<TApplication*>(create->lpCreateParams)->handle_ = window;
    }
    auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (application == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return application->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ShowException(std::current_exception());
        return 0;
    }
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // The taskbar entry's Close: the main window decides.
        if (mainForm_ != nullptr) {
            PostMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SETFOCUS: {
        // Activated through its taskbar entry: the window the player was using takes over.
        const HWND last = GetLastActivePopup(handle_);
        if (last != nullptr && last != handle_ && IsWindowVisible(last) && IsWindowEnabled(last)) {
            SetActiveWindow(last);
        } else if (mainForm_ != nullptr && mainForm_->Visible() &&
                   IsWindowEnabled(mainForm_->Handle())) {
            SetActiveWindow(mainForm_->Handle());
        }
        return 0;
    }
    case WM_ENDSESSION:
        if (wParam != FALSE) {
            Terminate();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

} // namespace vorla::win32
