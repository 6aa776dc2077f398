// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace vorla::testing {

// The whole content of a file, byte for byte. Throws std::runtime_error naming the file when it
// cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

} // namespace vorla::testing
