// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "behaviour/driver.h"
#include "behaviour/monkey_figures.h"
#include "behaviour/monkey_settings.h"
#include "oracle/game_screen.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vorla::behaviour {

// Plays the whole program at random through a front end's driver: starts it and sends random
// typed characters, key presses, held keys, pastes, clicks on controls, close requests and box
// dismissals, one at a time, to whatever is in front (the title window, the game window, the
// proposal dialog or a box), and now and then a click or close request to a window under it.
// After every event it looks at the screen through the driver and holds it to the oracle
// (oracle/game_screen.h, oracle/game_invariants.h): the windows stacked as they open, no window
// left disabled, one box at most come up, each box one the game may show, the game's state sound
// and its labels showing it.
//
// A run ends once the event budget or the time budget is spent, or at the first broken rule:
// then everything open is closed with Esc and close requests, the title window must be active
// again with the game window hidden, and the title window is closed. When a random event ends
// the program early, the next PlayRun starts it again. The program's generator is seeded from
// the monkey's seed, so a run replays.
class TMonkeyPlayer {
public:
    // `words`: the word list the program loads; unset for the shipped one.
    TMonkeyPlayer(const testing::MonkeySettings& settings, std::optional<std::string> words);

    // One run of the program with `driver`, to its end.
    void PlayRun(TDriver& driver);
    // No further run is wanted: the budget is spent, or something broke.
    bool Over() const;

    const testing::MonkeyFigures& Figures() const { return figures_; }
    // The last events sent, oldest first, for a failure's report.
    std::string RecentEvents() const;

private:
    enum class TFront { Nothing, Title, Game, Dialog, Box };

    // What the monkey saw after an event.
    struct TLook {
        TScreenSeen Screen;
        TFront Front = TFront::Nothing;
        std::optional<TGameState> Game; // while the game window is shown
        bool Ended = false;             // the program has ended
    };

    TLook LookAndCheck(TDriver& driver);
    void CheckNewBoxes(TDriver& driver, const std::vector<TBox>& boxes, const TLook& look);
    void Act(TDriver& driver, const TLook& look);
    void CloseDown(TDriver& driver, TLook look);
    bool BudgetSpent() const;
    void Fail(const std::string& what);
    void Note(const std::string& kind, const std::string& detail = {}); // an event sent
    void Remember(const std::string& line); // for the list of the last events

    // Events.
    void TypeAny(TDriver& driver, const std::string& characters);
    void ControlKey(TDriver& driver);
    void Paste(TDriver& driver);
    void ClickControl(TDriver& driver, TWindow window, bool buttonsOnly);
    void Stray(TDriver& driver, const TLook& look);
    std::string ClipboardText();

    int Below(int bound); // uniform in 0 .. bound - 1
    bool OneIn(int n);
    template <class Items> const auto& AnyOf(const Items& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }

    testing::MonkeySettings settings_;
    std::optional<std::string> words_;
    std::mt19937_64 random_;
    std::chrono::steady_clock::time_point start_;
    testing::MonkeyFigures figures_;

    std::uint64_t run_ = 0;     // program runs started
    bool closingDown_ = false;  // the budget is spent or a rule broke: close everything
    bool over_ = false;         // no further run
    std::size_t boxesSeen_ = 0; // boxes of this program run judged so far
    TLook last_;                // what the previous look saw
    std::string lastWord_;      // the word of the game window's last game seen
    std::string front_;         // what was in front for the event under way
    std::deque<std::string> recent_;
};

} // namespace vorla::behaviour
