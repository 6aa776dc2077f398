// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/application.h"

#include "rules/game_windows.h"
#include "runtime/exceptions.h"
#include "win32/message_boxes.h"
#include "win32/text.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vorla::win32 {
namespace {

// Runs the program's message loop around one hidden window that owns the forms. Forms are adopted
// first, then Run shows the main one and passes messages through Dispatch, which lets a form claim
// a key before normal handling. Messages to the hidden window reach the object through a pointer
// stored in that window. The static functions find the live object through a file-level pointer,
// so they also work when there is none. TDisabledWindows and ShowException serve modal boxes and
// error reports.
constexpr wchar_t ApplicationClass[] = L"VorlaApplication";

// Created on first use and independent of the application object, so the title can be read or set
// before one exists and after it has gone.
std::string& TitleText() {
    static std::string title = ApplicationTitle;
    return title;
}

TApplication* current = nullptr;

} // namespace

TApplication::TApplication() {
    if (current != nullptr) {
        throw std::logic_error("one application object at a time");
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The class is registered once per process, and a later application object reuses it. A failed
    // registration shows up below as a window that cannot be created.
    static const ATOM registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ApplicationClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    icon_ = LoadIconW(instance, L"MAINICON");
    if (icon_ == nullptr) {
        icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    }
    // Of no size, in the middle of the screen: seen only as the taskbar entry.
    handle_ = CreateWindowExW(WS_EX_APPWINDOW, ApplicationClass, Widen(Title()).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) {
        throw std::runtime_error("the application window could not be created");
    }
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    // Set last, so a constructor that throws leaves no pointer to a half-built object.
    current = this;
}

TApplication::~TApplication() {
    forms_.clear(); // every form is owned by the application window: they go first
    current = nullptr;
    // Detaches the object before the window goes: the messages DestroyWindow sends then take the
    // default path in WindowProc.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

TApplication* TApplication::Current() {
    return current;
}

HWND TApplication::OwnerWindow() {
    return current != nullptr ? current->handle_ : nullptr;
}

const std::string& TApplication::Title() {
    return TitleText();
}

void TApplication::SetTitle(std::string_view title) {
    TitleText() = title;
    if (current != nullptr) {
        SetWindowTextW(current->handle_, Widen(title).c_str());
    }
}

// The form is owned, and the first one is already the main form, before Create runs, so code
// called from there can rely on both.
void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
        mainForm_ = created;
    }
    created->Create();
}

int TApplication::Run() {
    if (mainForm_ != nullptr) {
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        mainForm_->Show();
    }
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; the loop ends on either.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message);
    }
    return 0;
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::Dispatch(const MSG& message) {
    if (message.message == WM_KEYDOWN) {
        // A key the form takes is not translated, so no WM_CHAR follows it.
        if (TForm* form = TForm::FromHandle(message.hwnd);
            form != nullptr && form->DialogKey(message)) {
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PM_REMOVE has already taken WM_QUIT off the queue, so it is posted again with its exit
        // code. Draining stops here.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // for the loop that ends on it
            return;
        }
        Dispatch(message);
    }
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object arrives as the last argument of CreateWindowExW. The handle is stored now because
    // further messages come before that call returns, and HandleMessage needs it. Messages before
    // this one find no object and get the default handling.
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
    // No exception may pass through the system code that calls this procedure, so it is shown here
    // and the message counts as handled.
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
        // Returning without DefWindowProcW keeps the application window alive, as the default
        // handling of WM_CLOSE would destroy it.
        return 0;
    case WM_SETFOCUS: {
        // Activated through its taskbar entry: the window the player was using takes over.
        const HWND last = GetLastActivePopup(handle_);
        // GetLastActivePopup returns the window itself when no popup was active last; the main
        // form is then tried. Hidden or disabled windows are passed over, so a form blocked by a
        // modal box is not activated.
        if (last != nullptr && last != handle_ && IsWindowVisible(last) && IsWindowEnabled(last)) {
            SetActiveWindow(last);
        } else if (mainForm_ != nullptr && mainForm_->Visible() &&
                   IsWindowEnabled(mainForm_->Handle())) {
            SetActiveWindow(mainForm_->Handle());
        }
        return 0;
    }
    case WM_ENDSESSION:
        // wParam is FALSE when the session is not ending after all, and the program then goes on.
        if (wParam != FALSE) {
            Terminate();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

namespace {

struct TDisableSearch {
    HWND keep;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    const auto* search = reinterpret_cast<const TDisableSearch*>(data);
    // Windows already disabled are left out, so that nested blocks undo only their own work. If a
    // dialog has disabled two forms, a box above it records only the dialog, and closing the box
    // leaves both forms disabled.
    if (window != search->keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
        search->found->push_back(window);
    }
    return TRUE;
}

} // namespace

TDisabledWindows::TDisabledWindows(HWND keep) {
    TDisableSearch search{keep, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&search));
    for (const HWND window : disabled_) {
        EnableWindow(window, FALSE);
    }
}

TDisabledWindows::~TDisabledWindows() {
    Restore();
}

void TDisabledWindows::Restore() {
    for (auto window = disabled_.rbegin(); window != disabled_.rend(); ++window) {
        // A window may have been destroyed while it was disabled.
        if (IsWindow(*window)) {
            EnableWindow(*window, TRUE);
        }
    }
    // The empty list makes the destructor do nothing after an explicit Restore.
    disabled_.clear();
}

void ShowException(std::exception_ptr error) noexcept {
    try {
        ShowMessageBox(TApplication::Title(), ExceptionText(std::move(error)), TMessageIcon::Stop);
    } catch (...) {
        // Showing the box failed (out of memory): nothing better is left than to go on.
        std::fputs("Vorla: an error could not be shown\n", stderr);
    }
}

} // namespace vorla::win32
