// SPDX-License-Identifier: GPL-2.0-or-later
#include "program_under_test.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vorla::testing {
namespace {

const char* const WineDir = "/usr/lib/wine";

bool IsFile(const std::string& path) {
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Starts `arguments`, the child dying with the test; its output goes nowhere, so that no process
// it leaves behind (a Wine server) holds the test's output open. With a prefix, under Wine's
// settings for the tests.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& winePrefix,
            const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (const int null = open("/dev/null", O_RDWR); null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_ENABLE_HIGHDPI_SCALING");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!winePrefix.empty()) {
        setenv("WINEPREFIX", winePrefix.c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
    }
    for (const auto& [name, value] : environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void RunWineServer(const std::string& winePrefix, const char* option) {
    const pid_t pid = Spawn({std::string(WineDir) + "/wineserver", option}, winePrefix);
    if (pid > 0) {
        waitpid(pid, nullptr, 0);
    }
}

// Sets `value` ("name"=data, as the file holds it) under `key` of the registry file's lines,
// in place of the value of that name.
void SetRegistryValue(std::vector<std::string>& lines, const std::string& key,
                      const std::string& value) {
    const std::string header = "[" + key + "]";
    const std::string name = value.substr(0, value.find('=') + 1);
    std::vector<std::string> out;
    bool inKey = false;
    bool written = false;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '[') {
            inKey = line.starts_with(header);
            out.push_back(line);
            if (inKey) {
                out.push_back(value);
                written = true;
            }
            continue;
        }
        if (inKey && line.starts_with(name)) {
            continue;
        }
        out.push_back(line);
    }
    if (!written) {
        out.emplace_back("");
        out.push_back(header);
        out.push_back(value);
    }
    lines = std::move(out);
}

// Writes the screen's settings into the prefix's user registry file, which Wine reads when its
// server starts and writes back when it stops: the resolution (LogPixels under
// HKCU\Control Panel\Desktop), and where Wine learns the monitors from (UseXRandR under
// HKCU\Software\Wine\X11 Driver): RandR, whose outputs are the monitors of the displays the
// tests run on, one or two (tools/run-on-display.sh).
bool WriteScreenSettings(const std::string& winePrefix, int dpi, std::string& error) {
    const std::string path = winePrefix + "/user.reg";
    std::ifstream in(path);
    if (!in) {
        error = "no Wine prefix in " + winePrefix +
                " (tools/windows/run-desktop-tests.sh makes it before the tests)";
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    in.close();
    std::array<char, 64> logPixels{};
    std::snprintf(logPixels.data(), logPixels.size(), "\"LogPixels\"=dword:%08x",
                  static_cast<unsigned>(dpi));
    // The file doubles every backslash of a key's name.
    SetRegistryValue(lines, R"(Control Panel\\Desktop)", logPixels.data());
    SetRegistryValue(lines, R"(Software\\Wine\\X11 Driver)", R"("UseXRandR"="Y")");
    std::ofstream file(path, std::ios::trunc);
    for (const std::string& line : lines) {
        file << line << '\n';
    }
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

const char* ProgramName(TProgramKind kind) {
    return kind == TProgramKind::Linux ? "vorla" : "vorla_exe";
}

TProgram::~TProgram() {
    Stop();
}

bool TProgram::FindWine(std::string& program, std::string& wine, std::string& error) const {
    const char* chosen = std::getenv("VORLA_WINDOWS_PROGRAM");
    program = chosen != nullptr && *chosen != '\0' ? chosen : VORLA_WINDOWS_PROGRAM_DEFAULT;
    if (!IsFile(program)) {
        error = "no " + program + ": build it with `make windows`, or name another in " +
                "VORLA_WINDOWS_PROGRAM";
        return false;
    }
    wine = std::string(WineDir) + "/wine64";
    if (!IsFile(wine)) {
        error = wine + " is missing (Debian package wine64)";
        return false;
    }
    return true;
}

bool TProgram::PrepareWine(const std::string& program, int dpi, std::string& error) {
    if (!winePrefix_.empty()) {
        return true; // the server runs already, for the program started first
    }
    const std::string prefix = program.substr(0, program.find_last_of('/') + 1) + "wine-desktop";
    RunWineServer(prefix, "-k");
    RunWineServer(prefix, "-w");
    if (!WriteScreenSettings(prefix, dpi, error)) {
        return false;
    }
    winePrefix_ = prefix;
    return true;
}

bool TProgram::Start(TProgramKind kind, int dpi, std::string& error) {
    kind_ = kind;
    if (kind == TProgramKind::Linux) {
        pid_ = Spawn({VORLA_PROGRAM}, "", environment_);
        return pid_ > 0;
    }
    std::string program;
    std::string wine;
    if (!FindWine(program, wine, error) || !PrepareWine(program, dpi, error)) {
        return false;
    }
    pid_ = Spawn({wine, program}, winePrefix_, environment_);
    return pid_ > 0;
}

void TProgram::Give(const std::string& name, const std::string& value) {
    environment_.emplace_back(name, value);
}

bool TProgram::StartNotepad(std::string& error) {
    std::string program;
    std::string wine;
    if (!FindWine(program, wine, error) || !PrepareWine(program, 96, error)) {
        return false;
    }
    // Ended with the prefix's every process (Stop).
    if (Spawn({wine, "notepad"}, winePrefix_) <= 0) {
        error = "notepad could not be started";
        return false;
    }
    return true;
}

bool TProgram::Running() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) != 0) {
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1; // ended, and reaped
    }
    return pid_ > 0;
}

void TProgram::Stop() {
    if (!winePrefix_.empty()) {
        // Every process of the prefix, the program's among them.
        RunWineServer(winePrefix_, "-k");
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (!winePrefix_.empty()) {
        RunWineServer(winePrefix_, "-w");
    }
}

} // namespace vorla::testing
