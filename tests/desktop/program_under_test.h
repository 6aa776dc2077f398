// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace vorla::testing {

// The two builds of the game a player may run on an X desktop.
enum class TProgramKind {
    Linux,   // the Qt program (VORLA_PROGRAM)
    Windows, // the 64-bit Windows program under wine64
};

const char* ProgramName(TProgramKind kind); // "vorla", "vorla_exe"

// The program under test, started on $DISPLAY and stopped at the end.
//
// The Windows program is VORLA_WINDOWS_PROGRAM (by default build-windows-x86_64/vorla.exe of the
// source tree), run in the Wine prefix wine-desktop/ beside it, which
// tools/windows/run-desktop-tests.sh makes. Wine reads the screen's settings (resolution,
// monitors) from its registry when its server starts, so each start stops the prefix's server,
// writes them into the prefix's registry file, and lets the program start a server afresh; the
// end stops the server with every process of the prefix.
class TProgram {
public:
    TProgram() = default;
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // An environment variable the program is started with, besides the tests' own (a
    // VORLA_TEST_ variable of the program's test environment); for the starts that follow.
    void Give(const std::string& name, const std::string& value);

    // Starts the program for a screen of `dpi` dots per inch (the Qt program reads the X
    // server's Xft.dpi, which the caller sets). False, with the reason in `error`, when it cannot.
    bool Start(TProgramKind kind, int dpi, std::string& error);
    // Wine's notepad, another Windows program, started before the Windows program in the same
    // prefix and Wine server, for a screen of 96 dots per inch. False, with the
    // reason in `error`, when it cannot.
    bool StartNotepad(std::string& error);

    bool Running();
    // The exit status, once Running() has seen the program end (-1 when killed).
    int ExitStatus() const { return exitStatus_; }

private:
    void Stop();
    // The Windows program to run, and wine64, or false with the reason in `error`.
    bool FindWine(std::string& program, std::string& wine, std::string& error) const;
    // Starts the prefix's Wine server afresh with the screen's settings, once for a run.
    bool PrepareWine(const std::string& program, int dpi, std::string& error);

    TProgramKind kind_ = TProgramKind::Linux;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
    std::string winePrefix_;
    std::vector<std::pair<std::string, std::string>> environment_;
};

} // namespace vorla::testing
