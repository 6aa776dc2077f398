// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace vorla::testing {

// How much random input a monkey run sends, and from which seed. Each figure can be overridden
// from the environment, so that a failing run replays (VORLA_MONKEY_SEED), slow runs such as
// under valgrind stay short and a longer run is asked for by hand (VORLA_MONKEY_EVENTS,
// VORLA_MONKEY_SECONDS).
struct MonkeySettings {
    std::uint64_t Seed = 1;
    int Events = 5000; // events sent at most
    int Seconds = 60;  // no new event once this many seconds have passed, whatever the count

    // `defaults`, with each figure replaced by its environment variable when that holds a
    // number (a negative or unreadable value is ignored).
    static MonkeySettings FromEnvironment(const MonkeySettings& defaults);
};

// The seed every monkey run starts from unless VORLA_MONKEY_SEED says otherwise.
inline constexpr std::uint64_t DefaultMonkeySeed = 20240611;

// A word list of short words, won and lost within a few letters, so that more games reach their
// end (CR LF lines).
inline constexpr std::string_view ShortMonkeyWords =
    "A\r\nY\r\nZOO\r\nOUI\r\nETE\r\nKIWI\r\nJAZZ\r\nQUIZ\r\nWHISKY\r\nABAISSAIENT\r\n";

} // namespace vorla::testing
