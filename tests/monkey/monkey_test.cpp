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

// The seed every run starts from unless VORLA_MONKEY_SEED says otherwise.
constexpr std::uint64_t DefaultSeed = 20240611;

struct MonkeyRow {
    std::string name;
    std::string words; // the word list the program loads; empty for the shipped one
    int events;        // default budget, VORLA_MONKEY_EVENTS overrides it
    int seconds;       // default time limit, VORLA_MONKEY_SECONDS overrides it
    bool wins;         // random letters win words now and then (short words only)
};

void PrintTo(const MonkeyRow& row, std::ostream* out) {
    *out << row.name;
}

class MonkeyRun : public ::testing::TestWithParam<MonkeyRow> {};

TEST_P(MonkeyRun, NothingBreaksAndTheTitleWindowComesBack) {
    std::optional<ScopedResource> list;
    if (!GetParam().words.empty()) {
        list.emplace(TWordList::ResourceName, ResourceType::RCData,
                     std::string_view(GetParam().words));
    }
    const MonkeySettings settings = MonkeySettings::FromEnvironment(
        {.Seed = DefaultSeed, .Events = GetParam().events, .Seconds = GetParam().seconds});
    std::cout << "monkey: seed " << settings.Seed << " (VORLA_MONKEY_SEED=" << settings.Seed
              << " replays it), at most " << settings.Events << " events and " << settings.Seconds
              << " s\n"
              << std::flush;

    Monkey monkey(settings);
    const MonkeyFigures figures = monkey.Run();
    std::cout << figures.Summary() << std::flush;

    ExpectSoundRun(figures, GetParam().wins);
}

// Short words are won and lost within a few letters, so more games reach their end.
INSTANTIATE_TEST_SUITE_P(
    Lists, MonkeyRun,
    ::testing::Values(
        MonkeyRow{
            "ShortWords",
            "A\r\nY\r\nZOO\r\nOUI\r\nETE\r\nKIWI\r\nJAZZ\r\nQUIZ\r\nWHISKY\r\nABAISSAIENT\r\n",
            5000, 60, true},
        MonkeyRow{"ShippedList", "", 5000, 60, false}),
    testing::RowName());

} // namespace
} // namespace vorla
