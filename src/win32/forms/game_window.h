// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/game.h"
#include "rules/game_view.h"
#include "win32/forms/canvas.h"
#include "win32/forms/form_builder.h"
#include "win32/toolkit/form.h"
#include "win32/toolkit/spoken.h"

#include <array>
#include <string>

namespace vorla::win32 {

// The window in which a game is played: the question and score lines, the revealed pattern, the
// letters tried, the gallows figure over a tiled blue background, and one button that opens the
// proposal dialog (Form3). Created once, hidden between games; every modal showing starts a new
// game, which ends by closing the window with mrOk after the twentieth question, or at any time
// by its close box with mrCancel. Typed letters go to the game; nothing else does.
class TForm2 : public TForm, public TGameView {
public:
    TForm2();

    // The controls as made from the window's description, by name.
    const TBuiltControls& Controls() const { return controls_; }

    TLabel* Label1;   // the revealed pattern
    TLabel* Label2;   // the question line
    TLabel* Label3;   // the score line
    TButton* Button1; // "Proposer un mot": opens the proposal dialog; holds the focus
    TImage* Image1;   // holds the background tile from the first paint on; never shown itself
    TLabel* Label4;   // the letters tried

    // Fills the program's word list from the embedded resource.
    void FormCreate();
    // Starts a new game, before the window becomes visible.
    void FormShow();
    // A typed character: upper-cased in place, and handed to the game when it is a letter.
    void FormKeyPress(char& Key);
    // Opens the proposal dialog; a proposal accepted with OK goes to the game.
    void Button1Click();
    // The tiled background, then the gallows figure for the current miss count.
    void FormPaint(HDC dc);

    // The game shown by this window, for reading.
    const TGame& Game() const { return game_; }

    // TGameView
    void ShowPattern(const std::string& text) override;
    void ShowTried(const std::string& text) override;
    void ShowQuestion(const std::string& text) override;
    void ShowScore(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void RepaintGame() override;
    void DrawFigure() override;
    void DescribePart(TGamePart part, const std::string& spoken) override;
    void Announce(const std::string& text) override;
    void CloseGame() override;

private:
    TBuiltControls controls_;

    // Decodes the background tile into Image1, once: the first paint needs it.
    void LoadTile();

    // What a screen reader reads for each part of the window, in the order of TGamePart, and
    // where the window says what happens.
    std::array<TSpokenText*, static_cast<std::size_t>(TGamePart::Figure) + 1> spoken_{};
    TAnnouncer* announcer_ = nullptr;
    // Pen, brush and current point of the window's drawing, kept between paints.
    TCanvas canvas_;
    TGame game_;
    bool tileTried_ = false;
};

// The program's one game window, created at start-up.
extern TForm2* Form2;

} // namespace vorla::win32
