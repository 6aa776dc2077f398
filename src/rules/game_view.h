// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace vorla {

// The parts of the game window that a screen reader reads.
enum class TGamePart { Pattern, Question, Score, Tried, Figure };

// What a game needs of the window that shows it. The game composes every text (Windows-1252
// bytes); the view only displays them. The view reads MissCount from the game whenever it draws
// the gallows figure.
class TGameView {
public:
    virtual ~TGameView() = default;

    virtual void ShowPattern(const std::string& text) = 0;
    virtual void ShowTried(const std::string& text) = 0;
    virtual void ShowQuestion(const std::string& text) = 0;
    virtual void ShowScore(const std::string& text) = 0;

    // Shows a modal notice and returns only once the player has dismissed it.
    virtual void ShowNotice(const std::string& text) = 0;

    // Redraws the whole game window: background, then the figure for the current MissCount.
    virtual void RepaintGame() = 0;

    // Draws the figure for the current MissCount over what is shown, background left as it is.
    virtual void DrawFigure() = 0;

    // Gives a part of the window the text a screen reader reads for it, in place of what it
    // shows.
    virtual void DescribePart(TGamePart part, const std::string& spoken) = 0;

    // Says `text` to a screen reader, if one listens, without taking the focus from where it is.
    virtual void Announce(const std::string& text) = 0;

    // Makes the game window close with the OK result once the current event is handled; returns
    // at once.
    virtual void CloseGame() = 0;
};

} // namespace vorla
