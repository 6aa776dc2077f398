// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/title_window.h"

#include "rules/handlers.h"
#include "runtime/random.h"
#include "win32/forms/form_builder.h"
#include "win32/forms/game_window.h"
#include "win32/toolkit/error_box.h"

namespace vorla::win32 {

TForm1* Form1 = nullptr;

std::function<void()> TForm1::SeedGenerator = [] {
    Randomize();
};

TForm1::TForm1()
    : TForm(FrameOf(layout::TitleWindow))
    , controls_(*this, layout::TitleWindow) {
    Image1 = controls_.Find<TImage>("Image1");
    Label1 = controls_.Find<TLabel>("Label1");
    Button1 = controls_.Find<TButton>("Button1");
    RunHandler([this] {
        Image1->SetPicture(
            LoadPicture(layout::ControlNamed(layout::TitleWindow, "Image1").Picture));
    });

    OnShow = [this] {
        FormShow();
    };
    Button1->OnClick = [this] {
        Button1Click();
    };
}

void TForm1::FormShow() {
    SetColor(ToColorRef(layout::TitleWindow.ColorWhenShown.value_or(layout::TitleWindow.Color)));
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
