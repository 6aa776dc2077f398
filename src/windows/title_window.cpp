// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/title_window.h"

#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/picture_label.h"
#include "platform/pictures.h"
#include "rules/game_windows.h"
#include "runtime/random.h"
#include "runtime/version.h"
#include "windows/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace vorla {

TForm1* Form1 = nullptr;

// Held in a variable so that it can be replaced, or emptied to leave the generator unseeded:
// FormShow tests it before calling.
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
    // A first size only: once the picture is loaded, the resize below gives the label the
    // picture's own.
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

// Seeding here and not in the constructor lets a SeedGenerator set after the window was made still
// count.
void TForm1::FormShow() {
    SetColor(BackgroundColor);
    if (SeedGenerator) {
        SeedGenerator();
    }
    Button1->setFocus();
}

// Form2 is read at the click, so the game window may be made after this one.
void TForm1::Button1Click() {
    if (Form2 != nullptr) {
        Form2->ShowModal();
    }
}

// While a modal window is up, a request to close this one is refused, so the title window can't
// vanish from under the game window. Otherwise TForm decides.
void TForm1::closeEvent(QCloseEvent* event) {
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

} // namespace vorla
