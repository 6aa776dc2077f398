// SPDX-License-Identifier: GPL-2.0-or-later
// The windows at another DPI than 96: run by run-at-dpi.sh in a Wine prefix of its own whose
// desktop has VORLA_TEST_DPI dots per inch; skipped elsewhere.
#include "game_rig.h"
#include "rules/gallows.h"
#include "win32/forms/title_window.h"
#include "win32/toolkit/dpi.h"
#include "win32_support.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::RunModal;
using testing::TShot;

int TestDpi() {
    const char* value = std::getenv("VORLA_TEST_DPI");
    return value != nullptr ? std::atoi(value) : 0;
}

#define SKIP_UNLESS_SCALED()                                                                       \
    if (TestDpi() == 0) {                                                                          \
        GTEST_SKIP() << "run by run-at-dpi.sh";                                                    \
    }

int At(int value) {
    return MulDiv(value, TestDpi(), 96);
}

TEST(Win32Dpi, TheDesktopHasTheDpiOfTheRun) {
    SKIP_UNLESS_SCALED();
    win32::DeclareDpiAwareness();
    EXPECT_EQ(win32::SystemDpi(), TestDpi());
}

TEST(Win32Dpi, TheTitleWindowIsScaled) {
    SKIP_UNLESS_SCALED();
    testing::GameRig rig; // the application and the game window the title window opens
    win32::TForm1 title;
    SIZE client{};
    RECT button{};
    RECT red{};
    // Shown as the program shows it (the title window refuses to close while modal).
    title.Show();
    testing::WaitFor([&] { return GetActiveWindow() == title.Handle(); });
    {
        const TShot shot(title.Handle());
        client = shot.Size();
        GetWindowRect(title.Button1->Handle(), &button);
        MapWindowPoints(nullptr, title.Handle(), reinterpret_cast<POINT*>(&button), 2);
        red = shot.Ink(RECT{At(248), 0, client.cx, At(168)}, RGB(255, 0, 0));
    }
    title.Hide();
    EXPECT_EQ(client.cx, At(657));
    EXPECT_EQ(client.cy, At(249));
    EXPECT_EQ(button.left, At(408));
    EXPECT_EQ(button.top, At(168));
    EXPECT_EQ(button.right, At(408 + 185));
    EXPECT_EQ(button.bottom, At(168 + 65));
    // "VORLA" in Arial Black of 96 pixels: its capitals are about three quarters of that high.
    EXPECT_GT(red.bottom - red.top, At(96) * 6 / 10);
    EXPECT_LT(red.bottom - red.top, At(96));
}

TEST(Win32Dpi, TheGameWindowIsScaledWithItsFigureAndTiles) {
    SKIP_UNLESS_SCALED();
    testing::GameRig rig;
    SIZE client{};
    RECT base{};
    RECT pattern{};
    int maroon = 0;
    RunModal(rig.Window, [&] {
        testing::Type(L"a"); // ZOO: the base of the figure
        const TShot shot(rig.Window.Handle());
        client = shot.Size();
        const TGallowsStroke& stroke = GallowsStrokes[0];
        base = shot.Ink(RECT{At(stroke.First.X - 10), At(stroke.First.Y - 10),
                             At(stroke.Second.X + 10), At(stroke.Second.Y + 10)},
                        RGB(255, 0, 0));
        pattern = shot.Ink(RECT{At(40), At(112), At(400), At(180)}, RGB(255, 255, 0));
        const RECT ground = shot.Ink(RECT{0, 0, client.cx, client.cy}, RGB(128, 0, 0));
        maroon = ground.right > ground.left ? 1 : 0;
    });
    EXPECT_EQ(client.cx, At(688));
    EXPECT_EQ(client.cy, At(446));
    // The base: a line 4 pixels wide at 96 dots per inch, with round ends.
    const TGallowsStroke& stroke = GallowsStrokes[0];
    EXPECT_NEAR(base.bottom - base.top, At(4), 1);
    EXPECT_NEAR((base.top + base.bottom) / 2.0, At(stroke.First.Y), 1);
    EXPECT_NEAR(base.left, At(stroke.First.X) - At(4) / 2.0, 2);
    EXPECT_NEAR(base.right, At(stroke.Second.X) + At(4) / 2.0, 2);
    // "Z--" in Courier New of 37 pixels.
    EXPECT_GT(pattern.bottom - pattern.top, At(37) / 2);
    EXPECT_LE(pattern.bottom - pattern.top, At(37) + 1);
    EXPECT_EQ(maroon, 0) << "the form's maroon shows between the tiles";
}

} // namespace
} // namespace vorla
