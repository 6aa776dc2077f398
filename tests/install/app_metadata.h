// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// What the tests read back from the AppStream metainfo file.
struct AppMetadata {
    std::string id;
    std::string launchable;                    // desktop-id
    std::string binary;                        // provides/binary
    std::vector<std::string> summaryLanguages; // "" for the untranslated one
    std::vector<std::string> releases;         // versions, newest first
    std::string projectLicense;

    // Throws std::runtime_error when the text is not well-formed XML.
    static AppMetadata Parse(std::string_view xml);
};

} // namespace vorla::testing
