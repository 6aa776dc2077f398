// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "win32/toolkit/form.h"
#include "win32/toolkit/owner_window.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include <windows.h>

namespace vorla::win32 {

// The application object: the title, the forms and the main window, and the hidden application
// window that owns every window of the program (TOwnerWindow). That window alone has a taskbar
// entry, labelled with the title and showing the program icon, whichever window is in front; a
// close request from the taskbar goes on to the main window, and minimising any window minimises
// the program.
//
// Start-up (main.cpp):
//   TApplication app;
//   TApplication::SetTitle("Vorla");
//   app.CreateForm(Form1); // the first form created is the main window
//   ...
//   return app.Run();
class TApplication : public TOwnerWindow {
public:
    TApplication();
    ~TApplication(); // destroys the forms, then the application window
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The live application object, else none.
    static TApplication* Current();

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

    // Handles every message waiting in the queue, then returns.
    static void ProcessMessages();

private:
    void Adopt(std::unique_ptr<TForm> form);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

} // namespace vorla::win32
