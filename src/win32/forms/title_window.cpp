// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/title_window.h"

#include "rules/handlers.h"
#include "runtime/random.h"
#include "runtime/version.h"
#include "win32/forms/game_window.h"
#include "win32/toolkit/message_boxes.h"

namespace vorla::win32 {

TForm1* Form1 = nullptr;

std::function<void()> TForm1::SeedGenerator = [] {
    Randomize();
};

TForm1::TForm1()
    : TForm({.Border = TBorderStyle::Single,
             .Icons = {.SystemMenu = true, .Minimize = true, .Maximize = true},
             .ClientWidth = ClientWidth,
             .ClientHeight = ClientHeight,
             .ProgramIcon = true}) {
    SetCaption(WindowCaption);

    // The picture is one row taller than the client area: its bottom row stays hidden.
    Image1 = Add<TImage>(0, 0, 241, 250);
    RunHandler([this] { Image1->SetPicture(LoadPicture("TITRE")); });
    Label1 = Add<TLabel>(248, 0, "VORLA", MakeFont("Arial Black", 96, true, true), RGB(255, 0, 0));
    Button1 = Add<TButton>(408, 168, 185, 65, "COMMENCER");
    Button1->SetFont(MakeFont("MS Sans Serif", 24));
    Button1->SetDefault(true);

    OnShow = [this] {
        FormShow();
    };
    Button1->OnClick = [this] {
        Button1Click();
    };
}

void TForm1::FormShow() {
    SetColor(BackgroundColor);
    if (SeedGenerator) {
        SeedGenerator();
    }
    Button1->SetFocus();
}

void TForm1::Button1Click() {
    if (Form2 != nullptr) {
        Form2->ShowModal();
    }
}

bool TForm1::CanClose() {
    return TForm::TopModalForm() == nullptr;
}

} // namespace vorla::win32
