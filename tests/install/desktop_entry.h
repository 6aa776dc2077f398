// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vorla::testing {

// The keys of the [Desktop Entry] group of a desktop entry file, localised keys included
// ("Comment[en]"). Enough to read back what the validator has already checked.
class DesktopEntry {
public:
    static DesktopEntry Parse(std::string_view text);

    // The value of `key`, or an empty string when the key is absent.
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const { return keys_.contains(key); }

private:
    std::map<std::string, std::string> keys_;
};

} // namespace vorla::testing
