// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/game.h"
#include "rules/game_view.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vorla::fuzz {

// A game view that checks every call as it comes: that it may come at this point of the step
// being played (a new question is repaint, score line, question line, empty tried letters, first
// pattern; a letter is its tried letters, then its pattern or its stroke, then perhaps its
// notice; ...), and that what it is asked to show is what the game holds. Fails through Fail().
class TCheckingView : public TGameView {
public:
    enum class TStep { Start, Letter, Proposal };

    // Runs inside ShowNotice, while the notice is on screen.
    std::function<void()> OnNotice;

    void Attach(const TGame& game) { game_ = &game; }

    // The game is about to be given `step`; `letter` is the letter of a Letter step.
    void BeginStep(TStep step, char letter = 0);
    // The step is over. `listFailed`: the word list's error came through StartGame.
    void EndStep(bool listFailed);

    // How many calls the view has received.
    std::size_t CallCount() const { return calls_; }

    void ShowPattern(const std::string& text) override;
    void ShowTried(const std::string& text) override;
    void ShowQuestion(const std::string& text) override;
    void ShowScore(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void RepaintGame() override;
    void DrawFigure() override;
    // A part is described as it is shown: the spoken form of what is on display.
    void DescribePart(TGamePart part, const std::string& spoken) override;
    void Announce(const std::string& text) override;
    void CloseGame() override;

private:
    enum class TPhase {
        NoGame,       // before the first game, once a game is over, or after the list failed
        Starting,     // StartGame called: the repaint of a new question next
        Repainted,    // the score line next
        Scored,       // the question line, or the final notice after question 20
        Finished,     // the final notice shown: CloseGame next
        Questioned,   // the empty tried letters next
        TriedCleared, // the first pattern next
        Open,         // a question open, waiting for the player
        Repeated,     // the repeated-letter notice shown: nothing more
        LetterShown,  // a new letter shown among the tried ones: its pattern or its stroke next
        Hit,          // the pattern after a hit: the win notice if the word is complete
        Missed,       // a stroke drawn: the loss notice at the eleventh
        Decided,      // the win or loss notice shown: the next question next
    };

    // Counts the call and fails unless the view is in `phase`.
    void Arrive(const char* call, TPhase phase);
    void Paint() const;

    const TGame* game_ = nullptr;
    TPhase phase_ = TPhase::NoGame;
    TStep step_ = TStep::Start;
    char letter_ = 0;
    std::int32_t figure_ = 0;  // the miss count the figure was last drawn for
    std::string shownTried_;   // the tried letters on display
    std::string shownPattern_; // the pattern on display
    std::size_t calls_ = 0;
};

} // namespace vorla::fuzz
