// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "res_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// What the tests need of a Windows executable (a PE file): its machine, its sections and the
// resources of its resource section, read from the file's bytes as the system's loader finds them.
struct PeFile {
    static constexpr std::uint16_t MachineI386 = 0x014C;
    static constexpr std::uint16_t MachineAmd64 = 0x8664;

    struct Section {
        std::string name;
        std::uint32_t virtualAddress = 0;
        std::uint32_t virtualSize = 0;
        std::uint32_t rawOffset = 0;
        std::uint32_t rawSize = 0;
    };

    std::uint16_t machine = 0;
    bool is64Bit = false; // PE32+ optional header
    std::vector<Section> sections;
    std::uint32_t resourceTableAddress = 0; // the resource entry of the data directories
    std::uint32_t resourceTableSize = 0;
    // Every resource, with its type, name and language from the three levels of the resource
    // directory, and its bytes.
    ResFile resources;

    // Throws std::runtime_error saying where the bytes stop making sense.
    static PeFile Parse(std::string_view bytes);
};

} // namespace vorla::testing
