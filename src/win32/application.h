// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "win32/form.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include <windows.h>

namespace vorla::win32 {

// The application object: the title, the forms and the main window, and the hidden application
// window that owns every window of the program. That window alone has a taskbar entry, labelled
// with the title and showing the program icon, whichever window is in front; a close request
// from the taskbar goes on to the main window, and minimising any window minimises the program.
//
// Start-up (main.cpp):
//   TApplication app;
//   TApplication::SetTitle("Vorla");
//   app.CreateForm(Form1); // the first form created is the main window
//   ...
//   return app.Run();
class TApplication {
public:
    TApplication();
    ~TApplication(); // destroys the forms, then the application window
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The application title (Windows-1252), "Vorla" unless set otherwise.
    static const std::string& Title();
    static void SetTitle(std::string_view title);

    // The live application object, else none.
    static TApplication* Current();
    // The window that owns every form and box: the live application's window, else none.
    static HWND OwnerWindow();
    HWND Handle() const { return handle_; }

    // Creates a form of class Form (hidden), stores it in `reference`, then runs its OnCreate:
    // an error that escapes it is shown in the error box and the form is created all the same.
    // The first form created becomes the main window. The application destroys it at the end.
    template <class Form> void CreateForm(Form*& reference) {
        static_assert(std::is_base_of_v<TForm, Form>);
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and dispatches messages until it is closed or Terminate is called;
    // returns the exit code, 0.
    int Run();

    // Ends the message loop; a modal form still open closes as cancelled.
    static void Terminate();

    // One message of any message loop of the program: the keys that forms take for themselves
    // (Tab, Enter, Esc) first, then the usual translation and dispatch.
    static void Dispatch(const MSG& message);

    // Handles every message waiting in the queue, then returns.
    static void ProcessMessages();

private:
    void Adopt(std::unique_ptr<TForm> form);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    HICON icon_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

// Disables every visible, enabled top-level window of the program except `keep`, for as long as
// it lives or until Restore(): what a modal window or box does to the others.
class TDisabledWindows {
public:
    explicit TDisabledWindows(HWND keep);
    ~TDisabledWindows();
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

    // Enables again what was disabled; later calls do nothing.
    void Restore();

private:
    std::vector<HWND> disabled_;
};

// Shows the error box for `error`: caption the application title, the stop icon, the error's
// text (ExceptionText) and one "OK" button. Never throws.
void ShowException(std::exception_ptr error) noexcept;

// Runs one event handler; an error that escapes it is shown by ShowException, and the program
// goes on in the state the handler left. Returns true when the handler returned normally.
template <class Handler> bool RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

} // namespace vorla::win32
