// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/forms/game_window.h"

#include "qt/forms/form_builder.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/message_boxes.h"
#include "qt/toolkit/pictures.h"
#include "rules/handlers.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <exception>

namespace vorla::qt {

TForm2* Form2 = nullptr;

namespace {

// The background tile, or a null picture when it cannot be read: the window is then simply
// maroon behind the figure, which is better than no game window at all.
QPixmap LoadTile() {
    try {
        return QPixmap::fromImage(LoadPicture(
            layout::ControlNamed(layout::GameWindow, "Image1").Picture, ResourceType::RCData));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TForm2::TForm2()
    : controls_(*this, layout::GameWindow)
    , figure_(new TSpokenPart(this))
    , announcer_(new TAnnouncer(this))
    , game_(WordList, *this) {
    Label1 = controls_.Find<TLabel>("Label1");
    Label2 = controls_.Find<TLabel>("Label2");
    Label3 = controls_.Find<TLabel>("Label3");
    Image1 = controls_.Find<QLabel>("Image1");
    Label4 = controls_.Find<TLabel>("Label4");
    Button1 = controls_.Find<QPushButton>("Button1");

    // Image1 takes its picture's size: none when the tile could not be read.
    tile_ = LoadTile();
    Image1->setPixmap(tile_);
    Image1->resize(tile_.size());
    Button1->setFocus();
    // The focused button is the one Enter presses, and the only one the window has.
    SetDefaultButton(Button1);

    OnCreate = [this] {
        FormCreate();
    };
    OnShow = [this] {
        FormShow();
    };
    OnPaint = [this](QPainter& painter) {
        FormPaint(painter);
    };
    OnKeyPress = [this](char& key) {
        FormKeyPress(key);
    };
    SetOnKeyPress(Button1, [this](char& key) { FormKeyPress(key); });
    SetOnClick(Button1, [this] { Button1Click(); });
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
    WordList.LoadFromResource();
}

void TForm2::FormShow() {
    Button1->setFocus();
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

void TForm2::FormPaint(QPainter& painter) {
    canvas_.Replay(
        painter, GamePaint(width(), height(), Image1->width(), Image1->height(), game_.MissCount()),
        tile_);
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
    // The labels repaint when the event loop next runs, which would be inside the notice: paint
    // them now, so that what the game has just shown (the completed word, the letter tried) is
    // on the screen before the notice comes over it.
    if (isVisible()) {
        repaint();
    }
    ShowMessage(text);
}

// Qt draws only inside a paint event: an immediate repaint is how what the game asks for is on
// the screen before it goes on (the eleventh stroke before the loss notice, for one).
void TForm2::RepaintGame() {
    repaint();
}

void TForm2::DrawFigure() {
    repaint();
}

void TForm2::DescribePart(TGamePart part, const std::string& spoken) {
    switch (part) {
    case TGamePart::Pattern:
        SetSpokenName(Label1, spoken);
        return;
    case TGamePart::Question:
        SetSpokenName(Label2, spoken);
        return;
    case TGamePart::Score:
        SetSpokenName(Label3, spoken);
        return;
    case TGamePart::Tried:
        SetSpokenName(Label4, spoken);
        return;
    case TGamePart::Figure:
        figure_->SetSpokenText(spoken);
        return;
    }
}

void TForm2::Announce(const std::string& text) {
    announcer_->Say(text);
}

void TForm2::CloseGame() {
    SetModalResult(mrOk);
}

} // namespace vorla::qt
