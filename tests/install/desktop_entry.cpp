// SPDX-License-Identifier: GPL-2.0-or-later
#include "desktop_entry.h"

namespace vorla::testing {

// Collects the key lines of the main group of a desktop entry into a map that Value and Has look
// up. A group header switches collecting on or off, so the keys of other groups are left out.
DesktopEntry DesktopEntry::Parse(std::string_view text) {
    DesktopEntry entry;
    bool inMainGroup = false;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inMainGroup && equals != std::string_view::npos) {
            // Split at the first equals sign, without trimming: "Exec=a=b" gives the key Exec and
            // the value a=b.
            entry.keys_[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
    }
    return entry;
}

std::string DesktopEntry::Value(const std::string& key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? std::string() : found->second;
}

} // namespace vorla::testing
