// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "behaviour/driver.h"
#include "row_name.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What the scenarios share: registering their rows for the test program's driver, and playing.
namespace vorla::behaviour {

// What a row needs of the front end to be played.
struct TNeeds {
    std::vector<TCapability> Capabilities = {};
    // A front end (driver name) on which the row fails today for a known fault that is being
    // fixed, and the fault: the row stays out of that front end's run until then (unless
    // VORLA_PLAY_KNOWN_FAULTS=1 is in the environment).
    std::string KnownFaultOn = {};
    std::string KnownFault = {};
};

// Rows left out of this test program's run, with the reason; the LeftOut case lists them.
std::vector<std::string>& LeftOutRows();

// Why `needs` keeps a row out of this run; empty when it can be played.
std::string WhyLeftOut(const TNeeds& needs);

// The rows of `suite` that this test program's driver can play; the others go to LeftOutRows.
template <class Row> std::vector<Row> Playable(const std::string& suite, std::vector<Row> rows) {
    std::erase_if(rows, [&](const Row& row) {
        const std::string why = WhyLeftOut(row.needs);
        if (!why.empty()) {
            LeftOutRows().push_back(suite + "/" + row.name + ": " + why);
        }
        return !why.empty();
    });
    return rows;
}

// The same, each row needing `shared` besides its own needs (what every row of a table needs).
template <class Row>
std::vector<Row> Playable(const std::string& suite, std::vector<Row> rows, const TNeeds& shared) {
    for (Row& row : rows) {
        row.needs.Capabilities.insert(row.needs.Capabilities.end(), shared.Capabilities.begin(),
                                      shared.Capabilities.end());
    }
    return Playable(suite, std::move(rows));
}

// Plays `scenario` with a driver of its own.
void Play(const std::function<void(TDriver&)>& scenario);

// A scenario that differs from the others of its table in more than data.
struct TScenario {
    std::string name;
    std::function<void(TDriver&)> play;
    TNeeds needs = {};
};

using testing::PrintTo; // GoogleTest prints a scenario as its name

// Failures show a box as the player reads it.
inline void PrintTo(const TBox& box, std::ostream* out) {
    *out << "box \"" << box.Caption << "\": \"" << box.Text << "\"";
}

// Checks that `box` is a notice of the game window: captioned "Vorla", no icon, one OK button,
// saying `text`.
void ExpectNotice(const std::optional<TBox>& box, const std::string& text);
// Checks that `box` is the error box: captioned "Vorla", the error icon, one OK button, saying
// `text`.
void ExpectErrorBox(const std::optional<TBox>& box, const std::string& text);

// Eleven letters that ZOO does not hold: each one is a miss.
inline constexpr std::string_view Misses = "abcdefghijk";
inline const std::string Zoo = "ZOO\r\n";
// The seed every scenario gives the generator.
inline constexpr std::uint32_t Seed = 20240601;

// A setup with the word list `words` (one word a line, CR LF) and the seed above.
inline TSetup WordList(const std::string& words) {
    return TSetup{words, Seed, {}};
}

} // namespace vorla::behaviour
