// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program under random input on this front end, through its driver: short runs by
// default, longer ones asked for from the environment (monkey_settings.h).
#include "behaviour/monkey_player.h"
#include "behaviour/scenario.h"
#include "row_name.h"

#include <gtest/gtest.h>
#include <iostream>
#include <ostream>

namespace vorla::behaviour {
namespace {

using testing::MonkeyFigures;
using testing::MonkeySettings;

// The seed every run starts from unless VORLA_MONKEY_SEED says otherwise.
constexpr std::uint64_t DefaultSeed = 20240611;

struct MonkeyRow {
    std::string name;
    std::optional<std::string> words; // the word list the program loads; unset for the shipped one
    int events;                       // default budget, VORLA_MONKEY_EVENTS overrides it
    int seconds;                      // default time limit, VORLA_MONKEY_SECONDS overrides it
    bool wins;                        // random letters win words now and then (short words only)
    TNeeds needs = {};
};

void PrintTo(const MonkeyRow& row, std::ostream* out) {
    *out << row.name;
}

class Monkey : public ::testing::TestWithParam<MonkeyRow> {};

TEST_P(Monkey, NothingBreaksAfterAnyEventAndTheTitleWindowComesBack) {
    const MonkeyRow& row = GetParam();
    const MonkeySettings settings = MonkeySettings::FromEnvironment(
        {.Seed = DefaultSeed, .Events = row.events, .Seconds = row.seconds});
    std::cout << "monkey on " << DriverName() << ": seed " << settings.Seed
              << " (VORLA_MONKEY_SEED=" << settings.Seed << " replays it), at most "
              << settings.Events << " events and " << settings.Seconds << " s\n"
              << std::flush;

    TMonkeyPlayer monkey(settings, row.words);
    while (!monkey.Over()) {
        Play([&monkey](TDriver& driver) { monkey.PlayRun(driver); });
    }
    const MonkeyFigures& figures = monkey.Figures();
    std::cout << figures.Summary() << std::flush;

    ExpectSoundRun(figures, GetParam().wins);
}

// Short words are won and lost within a few letters, so more games reach their end.
INSTANTIATE_TEST_SUITE_P(
    Lists, Monkey,
    ::testing::ValuesIn(Playable<MonkeyRow>(
        "Monkey",
        {
            MonkeyRow{"ShortWords",
                      "A\r\nY\r\nZOO\r\nOUI\r\nETE\r\nKIWI\r\nJAZZ\r\nQUIZ\r\nWHISKY\r\n"
                      "ABAISSAIENT\r\n",
                      150, 40, true, TNeeds{{TCapability::GameState, TCapability::Resources}}},
            MonkeyRow{"ShippedList", std::nullopt, 150, 40, false,
                      TNeeds{{TCapability::GameState}}},
        })),
    ::vorla::testing::RowName());

} // namespace
} // namespace vorla::behaviour
