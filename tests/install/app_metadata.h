// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <map>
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
    bool newestReleaseDescribed = false;       // the first <release> has a <description>
    std::string projectLicense;
    std::string homepage;                         // <url type="homepage">
    std::string developerId;                      // <developer id="...">
    std::string developerName;                    // its untranslated <name>
    std::vector<std::string> supportedControls;   // supports/control
    std::map<std::string, std::string> languages; // languages/lang: code -> percentage

    // Throws std::runtime_error when the text is not well-formed XML.
    static AppMetadata Parse(std::string_view text);
};

} // namespace vorla::testing
