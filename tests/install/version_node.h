// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// The fixed part of a version resource (VS_FIXEDFILEINFO), field by field.
struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t structVersion = 0;
    std::uint32_t fileVersionMS = 0;
    std::uint32_t fileVersionLS = 0;
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

// One block of a version resource (VS_VERSIONINFO, StringFileInfo, a string table, a string,
// VarFileInfo, Var): its key, its value and the blocks inside it.
struct VersionNode {
    std::string key;
    std::uint16_t type = 0; // 1: the value is text, 0: binary
    std::string value;      // raw bytes, as stored
    std::vector<VersionNode> children;

    // Parses the data of a version resource. Throws std::runtime_error when it is malformed.
    static VersionNode Parse(std::string_view bytes);

    // The child with that key, or nullptr.
    const VersionNode* Child(std::string_view childKey) const;
    // The value as text, without the closing NUL(s); characters above 0x7F become '?'.
    std::string Text() const;
    // The value read as the fixed part; throws when it is not 52 bytes with the right signature.
    FixedFileInfo Fixed() const;
};

} // namespace vorla::testing
