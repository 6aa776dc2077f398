// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/app/startup.h"

#include "layout/vocabulary.h"
#include "rules/handlers.h"
#include "win32/forms/game_window.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/forms/title_window.h"
#include "win32/toolkit/application.h"
#include "win32/toolkit/dpi.h"
#include "win32/toolkit/error_box.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <objbase.h>
#include <windows.h>
// The common controls' and the input methods' headers need <windows.h> before them.
#include <commctrl.h>
#include <imm.h>

namespace vorla::win32 {
namespace {

bool QuitAfterFirstPaint() {
    const char* value = std::getenv("VORLA_QUIT_AFTER_FIRST_PAINT");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// The window references name live windows only while the application owns them.
struct TWindowReferences {
    TWindowReferences() = default;
    TWindowReferences(const TWindowReferences&) = delete;
    TWindowReferences& operator=(const TWindowReferences&) = delete;
    ~TWindowReferences() {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
};

} // namespace

int RunProgram() {
    // Before any window: each window is drawn at its own monitor's DPI, not enlarged by the
    // system.
    DeclareDpiAwareness();
    InitCommonControls();
    // Before any window is made. The game reads plain letters, A to Z, and the dialog's field
    // keeps only those: an input method, which composes other scripts, would give it nothing to
    // keep, while setting one up with the thread's first window slows the start-up.
    ImmDisableIME(0);
    // COM for the whole run: the pictures are decoded through it, and setting it up once costs
    // less than once per picture.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int exitCode = 0;
    try {
        const TWindowReferences references;
        TApplication application; // destroys the windows at the end of this block
        TApplication::SetTitle(ApplicationTitle);
        // Created once, in this order; creating the game window loads the word list.
        application.CreateForm(Form1);
        application.CreateForm(Form2);
        application.CreateForm(Form3);
        const bool measuring = QuitAfterFirstPaint();
        if (measuring) {
            // The measured start-up ends with the title window and its button painted, as the
            // yardstick's (bench/minimal_win32_window.cpp) does: after the window's first paint
            // its child windows are painted at once, then the loop ends. Without this, WM_QUIT
            // would come before the button's WM_PAINT.
            Form1->OnPainted = [] {
                RedrawWindow(Form1->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                TApplication::Terminate();
            };
        }
        exitCode = application.Run();
        if (measuring) {
            // The measured start-up ends at the first paint. The windows go with the process,
            // as the yardstick's do, rather than one by one through the X server.
            ExitProcess(static_cast<UINT>(exitCode));
        }
    } catch (...) {
        // Nothing of the program could be shown: the error box says why.
        ShowException(std::current_exception());
        exitCode = 1;
    }
    // The windows are gone: nothing reads the list any more.
    WordList = TWordList();
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return exitCode;
}

} // namespace vorla::win32
