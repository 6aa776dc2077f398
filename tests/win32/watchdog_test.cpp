// SPDX-License-Identifier: GPL-2.0-or-later
// The watchdog of the window tests (win32_support.h): a test whose GUI thread stops answering
// fails within seconds, by name, with its windows closed, instead of hanging until CTest's limit.
#include "win32/toolkit/form.h"
#include "win32_support.h"

#include <chrono>
#include <gtest/gtest.h>

namespace vorla {
namespace {

// What a test does whose program's loop never returns (a key gate that lets a held key's
// repeats open window after window, a modal window that nothing closes): a modal window waits
// for a player who never comes, and once the watchdog has closed it, the thread answers nothing.
[[noreturn]] void StuckGuiThread() {
    testing::SetWatchdogLimit(std::chrono::milliseconds(1500));
    win32::TForm window({.ClientWidth = 200, .ClientHeight = 100});
    window.ShowModal();
    for (;;) {
        Sleep(1000);
    }
}

// Played in a child run of the test program (a death test) with a bound of 1.5 s: the child
// ends with the watchdog's exit code, having named the test and closed its window, within
// seconds rather than at CTest's 120.
TEST(Win32Watchdog, EndsATestWhoseGuiThreadStopsAnswering) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(StuckGuiThread(), ::testing::ExitedWithCode(testing::WatchdogExitCode),
                "FAILED  \\] Win32Watchdog\\.EndsATestWhoseGuiThreadStopsAnswering \\(watchdog: no "
                "answer for 1\\.5 s; 1 of its 1 open windows closed");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

} // namespace
} // namespace vorla
