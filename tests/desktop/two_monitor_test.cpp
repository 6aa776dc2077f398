// SPDX-License-Identifier: GPL-2.0-or-later
// The programs on a desktop of two monitors side by side: a test program of its own, which
// tests/desktop/CMakeLists.txt runs on such a display (tools/run-on-display.sh --monitors 2
// --screen 1280x1024x24).
#include "desktop_scenario.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace vorla::testing {
namespace {

// Two monitors side by side, a panel along their bottom edge: every window opens on the monitor
// the player is looking at, centred in what the panel leaves of it. The program starts with the
// pointer on one monitor; the player drags the title window to the other, puts the pointer back
// and plays there.
class TwoMonitorTest : public Scenario,
                       public ::testing::WithParamInterface<std::tuple<TProgramKind, int>> {
protected:
    TwoMonitorTest()
        : Scenario(std::get<0>(GetParam())) {}

    static constexpr QSize MonitorSize{1280, 1024};
    static constexpr int PanelHeight = 200;

    void SetUp() override {
        ASSERT_TRUE(desktop.Connected()) << "no X display: run through tools/run-on-display.sh";
        ASSERT_EQ(desktop.Desktop().size(), QSize(2 * MonitorSize.width(), MonitorSize.height()))
            << "needs two monitors of 1280x1024 side by side: run through "
               "tools/run-on-display.sh --monitors 2 --screen 1280x1024x24";
        ASSERT_TRUE(desktop.AddBottomPanel(PanelHeight)) << "the window manager kept no room for "
                                                            "the panel";
        desktop.MovePointer(WorkArea(StartMonitor()).center());
        Begin();
    }

    int StartMonitor() const { return std::get<1>(GetParam()); }
    int OtherMonitor() const { return 1 - StartMonitor(); }

    // What the panel leaves of monitor 0 (left) or 1 (right).
    static QRect WorkArea(int monitor) {
        return {monitor * MonitorSize.width(), 0, MonitorSize.width(),
                MonitorSize.height() - PanelHeight};
    }

    // The window with its frame wholly inside the monitor's work area, and centred there: a
    // window centred on the whole desktop, on the other monitor or over the panel is far off.
    void ExpectCentredOn(int monitor, WindowId window, const char* what) {
        const QRect area = WorkArea(monitor);
        const QRect frame = desktop.FrameGeometry(window);
        const QPoint offset = frame.center() - area.center();
        // The programs centre either the frame or the client area: up to a caption bar apart.
        constexpr int Slack = 40;
        EXPECT_TRUE(area.contains(frame) && std::abs(offset.x()) <= Slack &&
                    std::abs(offset.y()) <= Slack)
            << what << " at " << frame.width() << "x" << frame.height() << "+" << frame.x() << "+"
            << frame.y() << ", not centred in monitor " << monitor << "'s work area "
            << area.width() << "x" << area.height() << "+" << area.x() << "+" << area.y();
    }
};

TEST_P(TwoMonitorTest, EveryWindowOpensOnTheMonitorOfTheWindowInFront) {
    ExpectCentredOn(StartMonitor(), title, "the title window, started with the pointer there,");

    // Dragged by its caption bar onto the other monitor, the pointer then taken back.
    const QRect frame = desktop.FrameGeometry(title);
    const QPoint caption(frame.center().x(), (frame.top() + desktop.Geometry(title).top()) / 2);
    const QPoint step((OtherMonitor() - StartMonitor()) * MonitorSize.width(), 0);
    desktop.Drag(caption, caption + step);
    ASSERT_TRUE(desktop.WaitUntil([&] {
        return WorkArea(OtherMonitor()).contains(desktop.FrameGeometry(title).center());
    })) << "the title window could not be dragged to the other monitor";
    desktop.MovePointer(WorkArea(StartMonitor()).center());
    TDesktopClient::Pause(SettleMs());

    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    ExpectCentredOn(OtherMonitor(), game, "the game window");

    desktop.Tap("Return"); // "Proposer un mot"
    const WindowId dialog = WaitForWindow(DialogName);
    ASSERT_NE(dialog, NoWindow) << Windows();
    ExpectCentredOn(OtherMonitor(), dialog, "the proposal dialog");

    desktop.Tap("Return"); // OK with an empty field: the error box
    const WindowId error = WaitForWindow("Erreur");
    ASSERT_NE(error, NoWindow) << Windows();
    ExpectCentredOn(OtherMonitor(), error, "the error box");
    desktop.Tap("Return");
    ASSERT_TRUE(Gone("Erreur")) << Windows();
    // The dialog takes the keys again once it is active.
    ASSERT_NE(WaitForWindow(DialogName), NoWindow) << Windows();
    desktop.Tap("Escape");
    ASSERT_TRUE(Gone(DialogName)) << Windows();

    const WindowId notice = RepeatALetter();
    ASSERT_NE(notice, NoWindow) << Windows();
    ExpectCentredOn(OtherMonitor(), notice, "the notice");
}

std::string MonitorName(const ::testing::TestParamInfo<std::tuple<TProgramKind, int>>& info) {
    return std::string(ProgramName(std::get<0>(info.param))) +
           (std::get<1>(info.param) == 0 ? "_started_on_the_left" : "_started_on_the_right");
}

INSTANTIATE_TEST_SUITE_P(Linux, TwoMonitorTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux),
                                            ::testing::Values(0, 1)),
                         MonitorName);
INSTANTIATE_TEST_SUITE_P(Windows, TwoMonitorTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            ::testing::Values(0, 1)),
                         MonitorName);

} // namespace
} // namespace vorla::testing
