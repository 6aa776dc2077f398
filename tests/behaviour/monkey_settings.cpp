// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/monkey_settings.h"

#include "runtime/text.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace vorla::testing {
namespace {

// Reads one environment variable at a time over a copy of the defaults, so a variable that is
// unset, blank or unreadable leaves its own figure alone.
template <class Number> void Override(const char* variable, Number& figure) {
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        return;
    }
    const std::string text(TrimBlanks(value));
    if (text.empty() || text[0] == '-') {
        return;
    }
    Number read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // Both tests are needed: from_chars stops at the first unusable character, so "50x" reads as
    // 50 with end short.
    if (error == std::errc() && end == text.data() + text.size()) {
        figure = read;
    }
}

} // namespace

MonkeySettings MonkeySettings::FromEnvironment(const MonkeySettings& defaults) {
    MonkeySettings settings = defaults;
    Override("VORLA_MONKEY_SEED", settings.Seed);
    Override("VORLA_MONKEY_EVENTS", settings.Events);
    Override("VORLA_MONKEY_SECONDS", settings.Seconds);
    return settings;
}

} // namespace vorla::testing
