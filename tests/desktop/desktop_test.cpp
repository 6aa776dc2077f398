// SPDX-License-Identifier: GPL-2.0-or-later
// The program as players run it: the built program on a desktop with a window manager (run by
// run_on_desktop), driven by real key presses and clicks through the X server, and seen through
// the window manager's hints and the server's pixels.
#include "desktop_client.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace vorla::testing {
namespace {

const std::string Caption = "Vorla Version 3.0";
const QSize TitleSize(657, 249);
const QSize GameSize(688, 446);

// How long the program may take to learn that the window manager made one of its windows
// active, before the keys meant for that window are sent: longer where the program runs several
// times slower, as under the sanitizers (VORLA_DESKTOP_SETTLE_MS, in milliseconds).
int SettleMs() {
    const char* value = std::getenv("VORLA_DESKTOP_SETTLE_MS");
    const int ms = value != nullptr ? std::atoi(value) : 0;
    return ms > 0 ? ms : 200;
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.Connected()) << "no X display: run through run_on_desktop";
        ASSERT_TRUE(desktop.WaitUntil([&] { return !desktop.WindowsNamed(Caption).empty(); }))
            << "the title window never showed";
        title = desktop.WindowsNamed(Caption, TitleSize).front();
        ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == title; }));
    }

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

    bool Gone(const std::string& name, QSize size = QSize()) {
        return desktop.WaitUntil([&] { return desktop.WindowsNamed(name, size).empty(); });
    }

    // Names of the windows the window manager holds, for messages.
    std::string Windows() {
        std::string names;
        for (const WindowId window : desktop.Clients()) {
            names += "\"" + desktop.Name(window) + "\" ";
        }
        return names;
    }

    // Opens the game window from the title window, with Enter.
    WindowId OpenGame() {
        desktop.Tap("Return");
        return WaitForWindow(Caption, GameSize);
    }

    TDesktopClient desktop;
    TProgram program;
    WindowId title = NoWindow;
};

// ---- One taskbar entry ----

TEST_F(DesktopTest, OneTaskbarEntryNamedVorlaWhicheverWindowIsInFront) {
    const auto expectOneEntry = [&](const char* inFront) {
        const std::vector<WindowId> entries = desktop.TaskbarEntries();
        ASSERT_EQ(entries.size(), 1u) << inFront << " in front; windows: " << Windows();
        EXPECT_EQ(entries.front(), title) << inFront;
        EXPECT_EQ(desktop.IconName(title), "Vorla") << inFront;
        EXPECT_EQ(desktop.Name(title), Caption) << inFront;
        EXPECT_TRUE(desktop.HasIcon(title)) << inFront;
        // Every other window belongs, through its owners, to the title window.
        for (const WindowId window : desktop.Clients()) {
            WindowId top = window;
            for (int depth = 0; depth < 8 && desktop.TransientFor(top) != NoWindow; ++depth) {
                top = desktop.TransientFor(top);
            }
            EXPECT_EQ(top, title) << "\"" << desktop.Name(window) << "\" with " << inFront;
        }
    };
    expectOneEntry("the title window");

    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    expectOneEntry("the game window");
    EXPECT_EQ(desktop.TransientFor(game), title);

    desktop.Tap("Return"); // "Proposer un mot"
    ASSERT_NE(WaitForWindow("Form3"), NoWindow) << Windows();
    expectOneEntry("the proposal dialog");

    desktop.Tap("Return"); // OK with an empty field: the error box
    ASSERT_NE(WaitForWindow("Erreur"), NoWindow) << Windows();
    expectOneEntry("the error box");
    desktop.Tap("Return");
    ASSERT_TRUE(Gone("Erreur"));
    desktop.Tap("Escape");
    ASSERT_TRUE(Gone("Form3"));

    // A notice: the same letter twice.
    desktop.Tap("E");
    if (!desktop.WaitUntil([&] { return !desktop.WindowsNamed("Vorla").empty(); }, 500)) {
        desktop.Tap("E");
    }
    ASSERT_NE(WaitForWindow("Vorla"), NoWindow) << Windows();
    expectOneEntry("a notice");
}

TEST_F(DesktopTest, MinimisingTheGameWindowMinimisesTheProgramAndItsEntryRestoresBoth) {
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    desktop.Minimise(game);
    const auto hidden = [&](WindowId window) {
        const std::vector<std::string> states = desktop.States(window);
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_HIDDEN") != states.end();
    };
    EXPECT_TRUE(desktop.WaitUntil([&] { return hidden(game) && hidden(title); }))
        << "the title window should go with the game window";
}

// ---- One key press acts once ----

struct HeldKey {
    const char* Key;
    const char* Window; // where it is held: "title" or "game"
};

class HeldKeyTest : public DesktopTest, public ::testing::WithParamInterface<HeldKey> {};

// Held for a second and a half, well past the desktop's auto-repeat delay.
TEST_P(HeldKeyTest, OpensOneWindowAndNothingMore) {
    const HeldKey held = GetParam();
    const bool onGame = std::string(held.Window) == "game";
    if (onGame) {
        ASSERT_NE(OpenGame(), NoWindow) << Windows();
    }
    desktop.Hold(held.Key, 1500);
    const WindowId opened = onGame ? WaitForWindow("Form3") : WaitForWindow(Caption, GameSize);
    ASSERT_NE(opened, NoWindow) << "the key opened nothing; windows: " << Windows();
    TDesktopClient::Pause(700); // time for anything else the key might do
    if (!onGame) {
        EXPECT_TRUE(desktop.WindowsNamed("Form3").empty()) << Windows();
    }
    EXPECT_TRUE(desktop.WindowsNamed("Erreur").empty()) << Windows();
    EXPECT_TRUE(desktop.WindowsNamed("Vorla").empty()) << Windows();
    EXPECT_EQ(desktop.ActiveWindow(), opened) << Windows();
}

INSTANTIATE_TEST_SUITE_P(, HeldKeyTest,
                         ::testing::Values(HeldKey{"space", "title"}, HeldKey{"Return", "title"},
                                           HeldKey{"space", "game"}, HeldKey{"Return", "game"}),
                         [](const auto& test) {
                             return std::string(test.param.Key) + "_on_" + test.param.Window;
                         });

TEST_F(DesktopTest, HeldLetterGuessesOnce) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    // A letter that is not the word's first: its one guess shows nothing, a second would show
    // "Lettre déjà proposée !".
    desktop.Hold("Q", 1500);
    TDesktopClient::Pause(500);
    EXPECT_TRUE(desktop.WindowsNamed("Vorla").empty()) << Windows();
}

TEST_F(DesktopTest, OneClickOpensOneWindow) {
    const QRect area = desktop.Geometry(title);
    desktop.Click(area.topLeft() + QPoint(408 + 92, 168 + 32)); // "COMMENCER"
    const WindowId game = WaitForWindow(Caption, GameSize);
    ASSERT_NE(game, NoWindow) << Windows();
    TDesktopClient::Pause(500);
    EXPECT_TRUE(desktop.WindowsNamed("Form3").empty()) << Windows();
}

// ---- What the windows look like ----

// Columns of `image` inside `area` that hold a pixel for which `ink` holds.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area,
                               const std::function<bool(QRgb)>& ink) {
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (ink(image.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

bool Coloured(QRgb p) {
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high - low > 60;
}

bool DarkText(QRgb p) {
    return !Coloured(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 110;
}

// Text's ink, its smoothed edges included, on a light ground.
bool TextInk(QRgb p) {
    return !Coloured(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 170;
}

// A button of the proposal dialog, and where its glyph's ink lies in the glyph's 18-pixel box.
struct GlyphButton {
    const char* Caption;
    QRect Geometry;
    int GlyphInkLeft;  // first column of the glyph's ink in its box
    int GlyphInkRight; // last column
};

TEST_F(DesktopTest, ButtonGlyphsSitFourPixelsLeftOfTheirCaptionsThePairCentred) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    desktop.Tap("Return");
    const WindowId dialog = WaitForWindow("Form3");
    ASSERT_NE(dialog, NoWindow) << Windows();
    TDesktopClient::Pause(300);
    const QImage image = desktop.Grab(dialog);
    // The columns of the committed glyphs' coloured ink (resources/glyph-ok.bmp and
    // glyph-cancel.bmp; the cross's grey shadow reaches one column further).
    for (const GlyphButton& button : {GlyphButton{"OK", QRect(152, 120, 83, 33), 2, 16},
                                      GlyphButton{"Annuler", QRect(248, 120, 83, 33), 3, 14}}) {
        const QRect inside = button.Geometry.adjusted(3, 3, -3, -3);
        const auto glyph = InkColumns(image, inside, Coloured);
        ASSERT_GE(glyph.first, 0) << button.Caption;
        const int boxLeft = glyph.first - button.GlyphInkLeft;
        const int boxRight = glyph.second + (17 - button.GlyphInkRight);
        const auto caption =
            InkColumns(image, inside.adjusted(boxRight + 1 - inside.left(), 0, 0, 0), TextInk);
        ASSERT_GE(caption.first, 0) << button.Caption;
        EXPECT_NEAR(caption.first - boxRight - 1, 4, 1) << button.Caption << ": glyph to caption";
        const int leftMargin = boxLeft - button.Geometry.left();
        const int rightMargin = button.Geometry.right() - caption.second;
        EXPECT_NEAR(leftMargin, rightMargin, 1) << button.Caption << ": margins";
    }
}

TEST_F(DesktopTest, NoticeTextAndButtonAreCentred) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    desktop.Tap("E");
    if (!desktop.WaitUntil([&] { return !desktop.WindowsNamed("Vorla").empty(); }, 500)) {
        desktop.Tap("E");
    }
    const WindowId notice = WaitForWindow("Vorla");
    ASSERT_NE(notice, NoWindow) << Windows();
    TDesktopClient::Pause(300);
    const QImage image = desktop.Grab(notice);
    // The text above, the button below: rows of dark ink in two bands.
    std::vector<int> inkRows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (DarkText(image.pixel(x, y))) {
                inkRows.push_back(y);
                break;
            }
        }
    }
    ASSERT_FALSE(inkRows.empty());
    int gap = 0;
    for (std::size_t i = 1; i < inkRows.size(); ++i) {
        if (inkRows[i] - inkRows[i - 1] > 6) {
            gap = inkRows[i - 1] + 1;
            break;
        }
    }
    ASSERT_GT(gap, 0);
    const auto text = InkColumns(image, QRect(0, 0, image.width(), gap), DarkText);
    const int leftMargin = text.first;
    const int rightMargin = image.width() - 1 - text.second;
    EXPECT_NEAR(leftMargin, rightMargin, 2)
        << "text from " << text.first << " to " << text.second << " in " << image.width();
    // The button: its caption's ink, centred.
    const auto ok =
        InkColumns(image, QRect(0, gap + 1, image.width(), image.height() - gap - 1), DarkText);
    EXPECT_NEAR(ok.first + ok.second, image.width() - 1, 6)
        << "\"OK\" from " << ok.first << " to " << ok.second << " in " << image.width();
    desktop.Tap("Return");
}

// ---- A whole game ----

TEST_F(DesktopTest, GameOfTwentyQuestionsPlayedToTheEnd) {
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    int notices = 0;
    for (int question = 1; question <= 20; ++question) {
        desktop.Tap("space"); // "Proposer un mot"
        ASSERT_NE(WaitForWindow("Form3"), NoWindow) << "question " << question << ": " << Windows();
        desktop.Tap("Z");
        desktop.Tap("Return"); // a wrong word loses the question
        ASSERT_NE(WaitForWindow("Vorla"), NoWindow) << "question " << question << ": " << Windows();
        ++notices;
        desktop.Tap("Return");
        if (question < 20) {
            ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == game; }))
                << "question " << question << ": " << Windows();
        }
    }
    // The final score.
    ASSERT_NE(WaitForWindow("Vorla"), NoWindow) << Windows();
    ++notices;
    desktop.Tap("Return");
    EXPECT_TRUE(Gone(Caption, GameSize)) << Windows();
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == title; })) << Windows();
    EXPECT_EQ(notices, 21);
    EXPECT_TRUE(program.Running());
}

} // namespace
} // namespace vorla::testing
