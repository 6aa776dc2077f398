// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "oracle/game_invariants.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the player sees of the program, held against the rules' state: the game window's labels,
// the boxes the program shows, and which of its windows takes input. Standard C++ only, so that
// the tests of every front end (and of the whole program) hold their windows to the same rules.
// Texts are Windows-1252.
namespace vorla {

// The game window's four labels as shown.
struct TGameLabels {
    std::string Pattern;  // Label1
    std::string Question; // Label2
    std::string Score;    // Label3
    std::string Tried;    // Label4
};

// What is wrong with the labels shown for `game`, one sentence per label; empty when they show
// what the game says, or when no game has begun. The word must be one of the shipped list's kind
// (one or more letters A to Z).
std::vector<std::string> GameLabelViolations(const TGameSnapshot& game, const TGameLabels& shown);

// A message box as the player sees it.
enum class TBoxIcon { None, Error, Other };
struct TBoxSeen {
    std::string Caption;
    std::string Text;
    TBoxIcon Icon = TBoxIcon::None;
};

// What a box is, once judged.
enum class TBoxKind {
    Won,            // the notices of the game window
    RepeatedLetter, //
    Lost,           //
    Finished,       //
    OtherNotice,    // captioned "Vorla" without an icon, but none of the game's texts
    BlankRefusal,   // the proposal dialog's error box
    ErrorBox,       // any other box, the program's error box included: never expected
};
struct TBoxVerdict {
    TBoxKind Kind = TBoxKind::ErrorBox;
    std::vector<std::string> Wrong; // empty when the box is one the program may show now
};

// Judges `box`, come up over the game window's `game` (unset: no game window yet), and over a
// proposal field that `fieldBlank` says is blank or not (unset: no proposal dialog up). A loss
// notice must name the word, the final one give the score once the last question is over, the
// blank refusal come up over a blank field only; any other box is wrong.
TBoxVerdict JudgeBox(const TBoxSeen& box, const std::optional<TGameSnapshot>& game,
                     std::optional<bool> fieldBlank);

// The program's three windows and its boxes, as seen after one event of the player's.
struct TWindowSeen {
    bool Shown = false;
    bool Enabled = false; // takes input
    bool Active = false;
};
struct TScreenSeen {
    TWindowSeen Title;
    TWindowSeen Game;
    TWindowSeen Proposal;
    bool BoxUp = false;
    std::size_t NewBoxes = 0; // boxes come up since the last look
};

// What is wrong with what the screen shows while the program runs: the windows stack as they open
// (the proposal dialog over the game window over the title window), one box at most comes up at a
// time, and no window is left disabled: with no box up, the window on top is enabled and active and
// those under it take no input; with a box up, none of them does.
std::vector<std::string> ScreenViolations(const TScreenSeen& screen);

} // namespace vorla
