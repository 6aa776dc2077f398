// SPDX-License-Identifier: GPL-2.0-or-later
#include "monkey_settings.h"

#include <QByteArray>
#include <QtGlobal>
#include <limits>

namespace vorla::testing {
namespace {

// Lets environment variables replace single figures of a set of defaults: FromEnvironment copies
// the defaults and passes each field to Override. A variable that is unset, blank or not a whole
// number leaves its field alone.
template <class Number> void Override(const char* variable, Number& figure) {
    const QByteArray text = qgetenv(variable).trimmed();
    if (text.isEmpty()) {
        return;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Compared before the cast, so 2147483648 for a 32-bit signed figure is ignored instead of
    // wrapping.
    if (ok && value <= static_cast<qulonglong>(std::numeric_limits<Number>::max())) {
        figure = static_cast<Number>(value);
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
