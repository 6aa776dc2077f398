// SPDX-License-Identifier: GPL-2.0-or-later
#include "file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vorla::testing {

// Opens the file in binary mode, so that no line end is translated, and copies the stream to its
// end; an empty file gives an empty string.
std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace vorla::testing
