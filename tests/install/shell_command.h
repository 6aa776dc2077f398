// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "file_bytes.h"

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorla::testing {

// What a shell command left behind: its exit code (128 + n when signal n ended it) and
// everything it wrote to stdout and stderr, interleaved.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs `command` with /bin/sh and waits for it.
CommandResult RunCommand(const std::string& command);

// `text` as one shell word, whatever it holds.
std::string ShellQuote(std::string_view text);
std::string ShellQuote(const std::same_as<std::filesystem::path> auto& path) {
    return ShellQuote(std::string_view(path.native()));
}

// Empty when the program `name` is on PATH; otherwise a message that names it and the Debian
// package that provides it.
std::string MissingTool(std::string_view name, std::string_view debianPackage);

} // namespace vorla::testing
