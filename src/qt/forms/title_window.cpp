// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/title_window.h"

#include "qt/forms/form_builder.h"
#include "qt/forms/game_window.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/error_box.h"
#include "qt/toolkit/events.h"
#include "qt/toolkit/pictures.h"
#include "rules/handlers.h"
#include "runtime/random.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace vorla::qt {

// Opens the program on a picture and a button that starts the game. The constructor finds the
// controls and loads the picture; showing the form then sets its colour, seeds the generator and
// focuses the button.
TForm1* Form1 = nullptr;

std::function<void()> TForm1::SeedGenerator = [] {
    Randomize();
};

TForm1::TForm1()
    : controls_(*this, layout::TitleWindow) {
    Image1 = controls_.Find<QLabel>("Image1");
    Label1 = controls_.Find<TLabel>("Label1");
    Button1 = controls_.Find<QPushButton>("Button1");
    // A picture that fails to load is reported here and construction goes on, leaving a usable
    // button.
    RunHandler([this] {
        const QImage picture = LoadPicture(
            layout::ControlNamed(layout::TitleWindow, "Image1").Picture, ResourceType::RCData);
        Image1->setPixmap(QPixmap::fromImage(picture));
        Image1->resize(picture.size());
    });

    OnShow = [this] {
        FormShow();
    };
    SetOnClick(Button1, [this] { Button1Click(); });
}

void TForm1::FormShow() {
    SetColor(ToQColor(layout::TitleWindow.ColorWhenShown.value_or(layout::TitleWindow.Color)));
    // Calling an empty std::function would throw, so an unset generator skips the seeding.
    if (SeedGenerator) {
        SeedGenerator();
    }
    Button1->setFocus();
}

void TForm1::Button1Click() {
    if (Form2 != nullptr) {
        Form2->ShowModal();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The base closeEvent emits Closed, which TApplication turns into Terminate, so the refusal
    // must come before it.
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

} // namespace vorla::qt
