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
        {.Seed = testing::DefaultMonkeySeed, .Events = row.events, .Seconds = row.seconds});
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

// Short runs by default, for CI: each event is followed by a dozen of the driver's calls, which
// take tens of milliseconds each under Wine. VORLA_MONKEY_EVENTS and VORLA_MONKEY_SECONDS ask for
// a longer run.
INSTANTIATE_TEST_SUITE_P(
    Lists, Monkey,
    ::testing::ValuesIn(Playable<MonkeyRow>(
        "Monkey",
        {
            MonkeyRow{"ShortWords", std::string(testing::ShortMonkeyWords), 50, 30, true,
                      TNeeds{{TCapability::GameState, TCapability::Resources}}},
            MonkeyRow{"ShippedList", std::nullopt, 25, 15, false, TNeeds{{TCapability::GameState}}},
        })),
    ::vorla::testing::RowName());

} // namespace
} // namespace vorla::behaviour
