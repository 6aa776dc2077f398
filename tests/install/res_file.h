// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// The numbered resource types the program carries, and the language of all its resources.
constexpr std::uint16_t RtBitmap = 2;
constexpr std::uint16_t RtIcon = 3;
constexpr std::uint16_t RtRcData = 10;
constexpr std::uint16_t RtGroupIcon = 14;
constexpr std::uint16_t RtVersion = 16;
constexpr std::uint16_t RtManifest = 24;
constexpr std::uint16_t FrenchFrance = 0x040C;

// A resource type or name as a compiled resource file stores it: a 16-bit number or a string.
struct ResId {
    bool isNumber = true;
    std::uint16_t number = 0;
    std::string text; // UTF-16 narrowed to bytes; resource names here are ASCII

    static ResId Number(std::uint16_t value) { return {true, value, {}}; }
    static ResId Text(std::string_view value) { return {false, 0, std::string(value)}; }
    bool operator==(const ResId&) const = default;
    std::string ToString() const;
};

struct ResEntry {
    ResId type;
    ResId name;
    std::uint16_t language = 0;
    std::string data;
};

// The resources of a 32-bit .res file, as windres -O res and Microsoft's rc write them, or of a
// Windows executable.
class ResFile {
public:
    // Throws std::runtime_error saying where the bytes stop making sense.
    static ResFile Parse(std::string_view bytes);
    // The resources read from elsewhere, such as an executable's resource section (pe_file.h).
    static ResFile FromEntries(std::vector<ResEntry> entries);

    const std::vector<ResEntry>& Entries() const { return entries_; }
    // The entry of that type and name, or nullptr.
    const ResEntry* Find(const ResId& type, const ResId& name) const;

private:
    std::vector<ResEntry> entries_;
};

} // namespace vorla::testing
