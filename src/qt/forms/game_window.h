// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/forms/canvas.h"
#include "qt/forms/form_builder.h"
#include "qt/toolkit/controls.h"
#include "qt/toolkit/form.h"
#include "qt/toolkit/spoken.h"
#include "rules/game.h"
#include "rules/game_view.h"

#include <QPixmap>
#include <string>

class QLabel;
class QPainter;
class QPushButton;

namespace vorla::qt {

// The window in which a game is played: the question and score lines, the revealed pattern, the
// letters tried, the gallows figure over a tiled blue background, and one button that opens the
// proposal dialog (Form3). Created once, hidden between games; every modal showing starts a new
// game, which ends by closing the window with mrOk after the twentieth question, or at any time
// by its close box with mrCancel. Typed letters go to the game; nothing else does.
class TForm2 : public TForm, public TGameView {
    Q_OBJECT
public:
    TForm2();

    // The controls as made from the window's description, by name.
    const TBuiltControls& Controls() const { return controls_; }
    ~TForm2() override;

    TLabel* Label1 = nullptr;       // the revealed pattern
    TLabel* Label2 = nullptr;       // the question line
    TLabel* Label3 = nullptr;       // the score line
    QPushButton* Button1 = nullptr; // "Proposer un mot": opens the proposal dialog; holds the focus
    QLabel* Image1 = nullptr;       // holds the background tile; never shown itself
    TLabel* Label4 = nullptr;       // the letters tried

    // Fills the program's word list (WordList) from the embedded resource.
    void FormCreate();
    // Starts a new game, before the window becomes visible.
    void FormShow();
    // A typed character: upper-cased in place, and handed to the game when it is a letter "A"
    // to "Z". Never swallowed.
    void FormKeyPress(char& Key);
    // Opens the proposal dialog; a proposal accepted with OK goes to the game.
    void Button1Click();
    // The tiled background, then the gallows figure for the current miss count.
    void FormPaint(QPainter& painter);

    // The game shown by this window, for the tests to read.
    const TGame& GameForTests() const { return game_; }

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
    // Pen, brush and current point of the window's drawing, kept between paints.
    TCanvas canvas_;
    QPixmap tile_; // Image1's picture, ready for drawing; null when it could not be read
    // The gallows figure as a screen reader reads it, and what it says of each move.
    TSpokenPart* figure_;
    TAnnouncer* announcer_;
    TGame game_;
};

// The program's one game window, created at start-up.
extern TForm2* Form2;

} // namespace vorla::qt
