// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/forms/form_builder.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/form.h"

#include <functional>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace vorla::qt {

// The title window, the program's main window: the title picture, "VORLA" in large red
// capitals and the button "COMMENCER", which opens the game window (Form2) modally for a new
// game, as often as the player likes. Closing it ends the program. It is shown once per run and
// never hidden, so FormShow (colour, seeding, focus) runs once per run.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();

    // The controls as made from the window's description, by name.
    const TBuiltControls& Controls() const { return controls_; }

    QLabel* Image1;       // the title picture, resource "TITRE"
    TLabel* Label1;       // "VORLA"
    QPushButton* Button1; // "COMMENCER", the default button

    // The background of a shown window, the generator seeded, the focus on Button1.
    void FormShow();
    // Shows the game window modally and returns once it has closed, however it closed.
    void Button1Click();

    // How FormShow seeds the program's generator: from the clock (Randomize). Tests put a
    // counter here to check that the generator is seeded once per run.
    static std::function<void()> SeedGenerator;

protected:
    // A close request while a modal window is open is refused: the title window must outlive
    // the game window it opened.
    void closeEvent(QCloseEvent* event) override;

private:
    TBuiltControls controls_;
};

// The program's title window, created first at start-up.
extern TForm1* Form1;

} // namespace vorla::qt
