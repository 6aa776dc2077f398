// SPDX-License-Identifier: GPL-2.0-or-later
#include "monkey.h"
#include "row_name.h"
#include "rules/word_list.h"
#include "runtime/resources.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace vorla {
namespace {

using testing::Monkey;
using testing::MonkeyFigures;
using testing::MonkeySettings;

struct MonkeyRow {
    std::string name;
    std::string words; // the word list the program loads; empty for the shipped one
    int events;        // default budget, VORLA_MONKEY_EVENTS overrides it
    int seconds;       // default time limit, VORLA_MONKEY_SECONDS overrides it
    bool wins;         // random letters win words now and then (short words only)
};

using testing::PrintTo; // GoogleTest prints a row as its name

class MonkeyRun : public ::testing::TestWithParam<MonkeyRow> {};

TEST_P(MonkeyRun, NothingBreaksAndTheTitleWindowComesBack) {
    std::optional<ScopedResource> list;
    if (!GetParam().words.empty()) {
        list.emplace(TWordList::ResourceName, ResourceType::RCData,
                     std::string_view(GetParam().words));
    }
    const MonkeySettings settings =
        MonkeySettings::FromEnvironment({.Seed = testing::DefaultMonkeySeed,
                                         .Events = GetParam().events,
                                         .Seconds = GetParam().seconds});
    std::cout << "monkey: seed " << settings.Seed << " (VORLA_MONKEY_SEED=" << settings.Seed
              << " replays it), at most " << settings.Events << " events and " << settings.Seconds
              << " s\n"
              << std::flush;

    Monkey monkey(settings);
    const MonkeyFigures figures = monkey.Run();
    std::cout << figures.Summary() << std::flush;

    ExpectSoundRun(figures, GetParam().wins);
}

INSTANTIATE_TEST_SUITE_P(Lists, MonkeyRun,
                         ::testing::Values(MonkeyRow{"ShortWords",
                                                     std::string(testing::ShortMonkeyWords), 5000,
                                                     60, true},
                                           MonkeyRow{"ShippedList", "", 5000, 60, false}),
                         testing::RowName());

} // namespace
} // namespace vorla
