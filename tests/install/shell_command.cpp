// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell_command.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace vorla::testing {

// Runs shell commands through popen and reports their exit code and output. RunCommand puts the
// redirection in an exec of its own, so that it covers every part of a list or pipeline, and reads
// to the end of the output before pclose collects the status. If the shell cannot be started
// exitCode stays -1; signal 9 gives 137.
CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    const std::string redirected = "exec 2>&1; " + command;
    FILE* pipe = ::popen(redirected.c_str(), "r");
    if (pipe == nullptr) {
        result.output = "cannot start /bin/sh for: " + command;
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), count);
    }
    const int status = ::pclose(pipe);
    if (status == -1) {
        result.exitCode = -1;
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.exitCode = 128 + WTERMSIG(status);
    }
    return result;
}

std::string ShellQuote(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped
            // quote added and the quoting reopened: it's becomes 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string MissingTool(std::string_view name, std::string_view debianPackage) {
    if (RunCommand("command -v " + ShellQuote(name)).exitCode == 0) {
        return {};
    }
    return std::string(name) + " is not installed: install the Debian package " +
           std::string(debianPackage) + " (sh tools/install-deps.sh does it)";
}

} // namespace vorla::testing
