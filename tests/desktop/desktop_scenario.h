// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "desktop_client.h"
#include "layout/window_layouts.h"
#include "program_under_test.h"
#include "x_driver.h"

#include <QSize>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The fixture of the desktop scenarios: the program started on a desktop of its own through the
// X driver, whose desktop client and program the steps drive directly.
namespace vorla::testing {

// The title window and the game window share the caption; the proposal dialog is named by its
// never-shown one.
inline const std::string Caption = CaptionOf(behaviour::TWindow::Title);
inline const std::string DialogName = CaptionOf(behaviour::TWindow::Proposal);
inline const QSize TitleSize = ClientSizeOf(behaviour::TWindow::Title);
inline const QSize GameSize = ClientSizeOf(behaviour::TWindow::Game);

// The middle of the title window's button "COMMENCER", at 96 dots per inch.
inline QPoint StartButtonMiddle() {
    const layout::TControl& button = layout::ControlNamed(layout::TitleWindow, "Button1");
    return {button.Left + button.Width / 2, button.Top + button.Height / 2};
}

// Public: the steps of a table's rows play through it.
class Scenario : public ::testing::Test {
public:
    explicit Scenario(TProgramKind kind)
        : driver(kind)
        , desktop(driver.Desktop())
        , program(driver.Program()) {}

    // Starts the program (with the setup's words, seed and resources left out); its title
    // window shows, at its size at 96 dpi, and becomes active.
    void Begin(int dpi = 96, const behaviour::TSetup& setup = {}) {
        ASSERT_TRUE(desktop.Connected()) << "no X display: run through tools/run-on-display.sh";
        std::string error;
        ASSERT_TRUE(driver.Launch(dpi, error, setup)) << error;
        title = driver.TitleWindow();
        if (dpi == 96) {
            EXPECT_EQ(desktop.Geometry(title).size(), TitleSize);
        }
    }

    std::vector<WindowId> Titles() { return desktop.WindowsNamed(Caption); }

    WindowId WaitForWindow(const std::string& name, QSize size = QSize()) {
        WindowId found = NoWindow;
        desktop.WaitUntil([&] {
            const std::vector<WindowId> windows = desktop.WindowsNamed(name, size);
            found = windows.empty() ? NoWindow : windows.front();
            return found != NoWindow && desktop.ActiveWindow() == found;
        });
        // The window manager has made it active; the program learns it a moment later.
        TDesktopClient::Pause(SettleMs());
        return found;
    }

    // The game's notices carry the application title, as does the Windows program's taskbar
    // entry; a notice belongs to another window.
    std::vector<WindowId> Notices() {
        std::vector<WindowId> notices;
        for (const WindowId window : desktop.WindowsNamed("Vorla")) {
            if (desktop.TransientFor(window) != NoWindow) {
                notices.push_back(window);
            }
        }
        return notices;
    }

    WindowId WaitForNotice() {
        WindowId found = NoWindow;
        desktop.WaitUntil([&] {
            const std::vector<WindowId> notices = Notices();
            found = notices.empty() ? NoWindow : notices.front();
            return found != NoWindow && desktop.ActiveWindow() == found;
        });
        TDesktopClient::Pause(SettleMs());
        return found;
    }

    bool Gone(const std::string& name, QSize size = QSize()) {
        return desktop.WaitUntil([&] { return desktop.WindowsNamed(name, size).empty(); });
    }

    std::string Windows() { return driver.DescribeWindows(); }

    // Opens the game window from the title window, with Enter.
    WindowId OpenGame() {
        desktop.Tap("Return");
        return WaitForWindow(Caption, GameSize);
    }

    // A notice, from the same letter typed twice.
    WindowId RepeatALetter() {
        desktop.Tap("E");
        if (!desktop.WaitUntil([&] { return !Notices().empty(); }, 500)) {
            desktop.Tap("E");
        }
        return WaitForNotice();
    }

    TXDriver driver;
    TDesktopClient& desktop;
    TProgram& program;
    WindowId title = NoWindow;
};

} // namespace vorla::testing
