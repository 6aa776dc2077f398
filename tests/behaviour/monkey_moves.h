// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>

// The kinds of event a monkey sends, and how often each goes to each kind of window in front:
// one table for the monkey over the Qt program (tests/monkey) and the one through the behaviour
// driver (monkey_player.h), which sends the nearest event it can where the driver has no such
// input (a right click is a click there).
namespace vorla::testing {

enum class TMove {
    Letter,
    Accent,
    Digit,
    Sign,
    ControlKey,
    Enter,
    Escape,
    Tab,
    Space,
    Backspace,
    CtrlV,
    CtrlC,
    ShiftInsert,
    ClickButton,
    ClickAnywhere,
    RightClick,
    Close,
    Stray,
};
inline constexpr std::size_t MoveCount = 18;
using TMoveWeights = std::array<int, MoveCount>;

// Order as in TMove. The game window mostly gets letters, so that words are won and lost; it
// is closed rarely enough that games reach their end. The title window mostly starts games.
inline constexpr TMoveWeights TitleWeights{40, 10, 10, 5, 20, 60, 20, 10, 40,
                                           5,  5,  5,  5, 80, 30, 5,  4,  10};
inline constexpr TMoveWeights GameWeights{600, 30, 20, 15, 30, 15, 15, 10, 15,
                                          10,  10, 10, 10, 20, 40, 10, 1,  30};
inline constexpr TMoveWeights DialogWeights{200, 30, 15, 15, 40, 40, 20, 20, 15,
                                            30,  15, 10, 40, 40, 20, 15, 10, 20};
inline constexpr TMoveWeights BoxWeights{20, 5, 5,  5, 10, 40, 40, 10, 30,
                                         5,  3, 10, 3, 50, 20, 5,  30, 15};
inline constexpr TMoveWeights MenuWeights{10, 0, 0, 0, 30, 20, 30, 5,  5,
                                          0,  0, 0, 0, 10, 30, 5,  10, 10};

// The sum of the weights: a pick is uniform below it.
constexpr int TotalWeight(const TMoveWeights& weights) {
    int total = 0;
    for (const int weight : weights) {
        total += weight;
    }
    return total;
}

// The move that `pick` (0 to TotalWeight(weights) - 1) falls on.
constexpr TMove MoveAt(const TMoveWeights& weights, int pick) {
    std::size_t chosen = 0;
    while (chosen + 1 < MoveCount && pick >= weights[chosen]) {
        pick -= weights[chosen];
        ++chosen;
    }
    return static_cast<TMove>(chosen);
}

} // namespace vorla::testing
