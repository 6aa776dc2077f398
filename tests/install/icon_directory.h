// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// The images listed by an .ico file, or by an icon group resource (RT_GROUP_ICON), which lists
// the same images by the ids of their RT_ICON resources instead of holding them.
struct IconDirectory {
    struct Image {
        unsigned width = 0; // 0 in the directory stands for 256
        unsigned height = 0;
        unsigned colorCount = 0;
        unsigned planes = 0;
        unsigned bitCount = 0;
        std::uint32_t bytes = 0;
        std::uint16_t resourceId = 0; // groups only
        std::string data;             // .ico files only
    };

    std::vector<Image> images;

    // Both throw std::runtime_error when the bytes are not such a directory.
    static IconDirectory ParseIcoFile(std::string_view bytes);
    static IconDirectory ParseGroup(std::string_view bytes);
};

} // namespace vorla::testing
