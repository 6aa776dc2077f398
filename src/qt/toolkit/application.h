// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/toolkit/form.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace vorla::qt {

// The application object of the program: its forms and its main window.
//
// Start-up, in main():
//   ApplySystemStyle();                 // before the QApplication exists
//   TGuardedApplication qt(argc, argv); // guarded_application.h
//   TApplication app;
//   SetApplicationTitle("Vorla");       // application_title.h
//   app.CreateForm(Form1);              // the first form created is the main window
//   app.CreateForm(Form2);
//   ...
//   return app.Run();
class TApplication {
public:
    TApplication();
    ~TApplication(); // destroys the forms, before the QApplication goes
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a form of class Form (hidden), stores it in `reference` before its OnCreate runs,
    // then runs OnCreate: an exception that escapes it is shown in the error box and the form
    // is created all the same. The first form created becomes the main window. The application
    // owns the form and destroys it at the end.
    template <class Form> void CreateForm(Form*& reference) {
        static_assert(std::is_base_of_v<TForm, Form>);
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and dispatches events until it is closed (or Terminate is called);
    // returns the exit code, 0.
    int Run();

    // Ends the event loop; any modal form still open closes as cancelled.
    static void Terminate();

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

// The theme step of start-up: lets the windows take the desktop's own style, fonts and colours.
// Qt does this by itself; the step only makes sure that nothing switched it off. Call it before
// the QApplication is made.
void ApplySystemStyle();

// Makes the texts that Qt's own widgets show the player French, as the rest of the program is
// (the edit field's context menu: "Coller", "Annuler", ...), where Qt's French translations are
// installed; otherwise they stay as Qt has them. Call it once the QApplication exists. Returns
// whether the translations were found.
bool UseFrenchPlatformTexts();

} // namespace vorla::qt
