// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/game_window.h"

#include "rules/gallows.h"
#include "rules/handlers.h"
#include "win32/forms/form_builder.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/toolkit/message_boxes.h"

#include <cstddef>
#include <exception>

namespace vorla::win32 {

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm(FrameOf(layout::GameWindow))
    , controls_(*this, layout::GameWindow)
    , game_(WordList, *this) {
    Label1 = controls_.Find<TLabel>("Label1");
    Label2 = controls_.Find<TLabel>("Label2");
    Label3 = controls_.Find<TLabel>("Label3");
    Image1 = controls_.Find<TImage>("Image1");
    Label4 = controls_.Find<TLabel>("Label4");
    Button1 = controls_.Find<TButton>("Button1");
    // Image1 takes its picture's size, and has none until the window's first paint decodes the
    // tile (LoadTile): nothing shows it before, and start-up is spared the decoding.
    Image1->SetPicture(TBitmap());
    SetActiveControl(Button1);
    for (TSpokenText*& part : spoken_) {
        part = Add<TSpokenText>("");
    }
    announcer_ = Add<TAnnouncer>();

    OnCreate = [this] {
        FormCreate();
    };
    OnShow = [this] {
        FormShow();
    };
    OnPaint = [this](HDC dc) {
        FormPaint(dc);
    };
    OnKeyPress = [this](char& key) {
        FormKeyPress(key);
    };
    Button1->OnKeyPress = [this](char& key) {
        FormKeyPress(key);
    };
    Button1->OnClick = [this] {
        Button1Click();
    };
}

void TForm2::FormCreate() {
    WordList.LoadFromResource();
}

void TForm2::FormShow() {
    Button1->SetFocus();
    game_.StartGame();
}

void TForm2::FormKeyPress(char& Key) {
    GameKeyPress(game_, Key);
}

void TForm2::Button1Click() {
    if (Form3 == nullptr) {
        return; // no dialog to ask
    }
    if (Form3->ShowModal() == mrOk) {
        game_.ProposeWord(Proposal);
    }
}

void TForm2::LoadTile() {
    if (tileTried_) {
        return;
    }
    tileTried_ = true;
    // A tile that cannot be read leaves the window maroon behind the figure, which is better
    // than no game window at all.
    try {
        Image1->SetPicture(LoadPicture(layout::ControlNamed(layout::GameWindow, "Image1").Picture));
    } catch (const std::exception&) {
    }
}

void TForm2::FormPaint(HDC dc) {
    LoadTile();
    const std::vector<TDrawCommand> commands = GamePaint(
        ClientWidth(), ClientHeight(), Image1->Width(), Image1->Height(), game_.MissCount());
    canvas_.SetDpi(Dpi());
    canvas_.Replay(dc, commands, &Image1->Picture());
}

void TForm2::ShowPattern(const std::string& text) {
    Label1->SetCaption(text);
}

void TForm2::ShowTried(const std::string& text) {
    Label4->SetCaption(text);
}

void TForm2::ShowQuestion(const std::string& text) {
    Label2->SetCaption(text);
}

void TForm2::ShowScore(const std::string& text) {
    Label3->SetCaption(text);
}

void TForm2::ShowNotice(const std::string& text) {
    // What the game has just shown (the completed word, the letter tried) is on the screen
    // before the notice comes over it.
    UpdateWindow(Handle());
    ShowMessage(text);
}

void TForm2::RepaintGame() {
    Repaint();
}

void TForm2::DrawFigure() {
    DrawNow([this](HDC dc) {
        const std::vector<TDrawCommand> figure = DrawGallows(game_.MissCount());
        canvas_.SetDpi(Dpi());
        canvas_.Replay(dc, figure);
    });
}

void TForm2::DescribePart(TGamePart part, const std::string& spoken) {
    spoken_.at(static_cast<std::size_t>(part))->SetSpokenText(spoken);
}

void TForm2::Announce(const std::string& text) {
    announcer_->Say(text);
}

void TForm2::CloseGame() {
    SetModalResult(mrOk);
}

} // namespace vorla::win32
