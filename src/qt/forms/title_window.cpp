// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/title_window.h"

#include "qt/forms/game_window.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/error_box.h"
#include "qt/toolkit/events.h"
#include "qt/toolkit/fonts.h"
#include "qt/toolkit/picture_label.h"
#include "qt/toolkit/pictures.h"
#include "rules/handlers.h"
#include "runtime/random.h"
#include "runtime/version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace vorla {

TForm1* Form1 = nullptr;

std::function<void()> TForm1::SeedGenerator = [] {
    Randomize();
};

namespace {

constexpr QColor Red(255, 0, 0);

} // namespace

TForm1::TForm1() {
    SetCaption(WindowCaption);
    SetBorder(platform::TBorderStyle::Single,
              {.SystemMenu = true, .Minimize = true, .Maximize = true});
    SetClientSize(ClientWidth, ClientHeight);
    setFont(platform::WindowFont());

    // The picture is one row taller than the client area: its bottom row stays hidden.
    Image1 = new platform::TPictureLabel(this);
    Image1->setGeometry(0, 0, 241, 250);
    platform::RunHandler([this] {
        const QImage picture = platform::LoadPicture("TITRE", ResourceType::RCData);
        Image1->setPixmap(QPixmap::fromImage(picture));
        Image1->resize(picture.size());
    });

    Label1 = platform::MakeLabel(this, 248, 0, "VORLA", platform::MakeFont("Arial Black", 96, true),
                                 Red);

    Button1 = new QPushButton(QStringLiteral("COMMENCER"), this);
    Button1->setGeometry(408, 168, 185, 65);
    Button1->setFont(platform::MakeFont("MS Sans Serif", 24));
    SetDefaultButton(Button1);

    OnShow = [this] {
        FormShow();
    };
    platform::SetOnClick(Button1, [this] { Button1Click(); });
}

void TForm1::FormShow() {
    SetColor(BackgroundColor);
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
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

} // namespace vorla
