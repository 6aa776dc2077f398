// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "layout_checks.h"
#include "oracle/game_texts.h"
#include "row_name.h"
#include "rules/gallows.h"
#include "rules/handlers.h"
#include "win32_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// <windows.h> names its own FindResource; the program's lookup is the one meant here.
#undef FindResource

namespace vorla {
namespace {

using testing::Centre;
using testing::GameRig;
using testing::Press;
using testing::RunModal;
using testing::ScreenCentre;
using testing::TBoxAnswer;
using testing::TBoxCatcher;
using testing::TCaughtBox;
using testing::THeldKey;
using testing::TWhenModal;
using testing::Type;
using win32::mrCancel;

// What the game window does as the player plays is played by the behaviour scenarios
// (tests/behaviour) on both front ends; here, what only the Win32 window shows.

namespace texts = testing::texts;

// Whether `form` is still up in its modal loop, with nothing deciding it should close.
bool StillOpen(const win32::TForm& form) {
    return form.Visible() && form.IsModal() && form.ModalResult() == win32::mrNone;
}

constexpr COLORREF Red = RGB(255, 0, 0);

// Eleven letters that ZOO does not hold: each one is a miss.
const std::wstring Misses = L"abcdefghijk";

// ---- Notices ----

// Every notice is owned by the game window, itself owned by the application window, which keeps
// the program to one taskbar entry and the activation in the game once the notice goes; and it
// is centred on the screen.
TEST(Win32GamePlay, EveryNoticeIsOwnedByTheGameWindowAndCentred) {
    GameRig rig;
    TBoxCatcher catcher;
    RunModal(rig.Window, [&] {
        Type(L"aa");  // repeated letter
        Type(L"o");   // won
        Type(Misses); // lost
    });
    ASSERT_EQ(catcher.Boxes().size(), 3u);
    for (const TCaughtBox& box : catcher.Boxes()) {
        SCOPED_TRACE(box.Text);
        EXPECT_EQ(box.Owner, rig.Window.Handle());
        EXPECT_EQ(GetWindow(box.Owner, GW_OWNER), win32::TApplication::OwnerWindow());
        EXPECT_FALSE(box.OthersEnabled);
        EXPECT_NEAR(Centre(box.Frame).x, ScreenCentre().x, 2);
        EXPECT_NEAR(Centre(box.Frame).y, ScreenCentre().y, 2);
    }
}

// A point on each stroke of the figure: the middle of a line, the left of the head's ring.
POINT StrokePoint(const TGallowsStroke& stroke) {
    if (stroke.Shape == TStrokeShape::Ellipse) {
        return POINT{stroke.First.X, (stroke.First.Y + stroke.Second.Y) / 2};
    }
    return POINT{(stroke.First.X + stroke.Second.X) / 2, (stroke.First.Y + stroke.Second.Y) / 2};
}

// Painted again from scratch (covered, then shown), the figure is the one drawn miss by miss.
TEST(Win32GamePlay, TheFigurePaintedAgainFromScratchIsTheSame) {
    GameRig rig;
    TBoxCatcher catcher;
    std::vector<bool> red;
    RunModal(rig.Window, [&] {
        Type(Misses.substr(0, 10));
        rig.Window.Repaint();
        for (const TGallowsStroke& stroke : GallowsStrokes) {
            const POINT at = StrokePoint(stroke);
            red.push_back(testing::PixelAt(rig.Window.Handle(), at.x, at.y) == Red);
        }
    });
    std::vector<bool> expected(GallowsStrokes.size(), true);
    expected.back() = false;
    EXPECT_EQ(red, expected);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// ---- The tile, decoded at the window's first paint ----

enum class TileSource { Missing, Bytes, GlyphFile };

struct TileRow {
    std::string name;
    TileSource source;
    std::string bytes; // TileSource::Bytes
    int width;         // of the picture the window keeps; 0: none
    int height;
};

void PrintTo(const TileRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32GameTile : public ::testing::TestWithParam<TileRow> {};

// Whatever the resource holds, the window opens without a word to the player and the game goes
// on; a tile that cannot be read leaves the window maroon behind the figure. A picture in another
// format than JPEG is read all the same.
TEST_P(Win32GameTile, TakesWhatCanBeReadAndLeavesTheRestMaroon) {
    const TileRow& row = GetParam();
    std::optional<ScopedMissingResource> missing;
    std::optional<ScopedResource> replaced;
    if (row.source == TileSource::Missing) {
        missing.emplace("FOND", ResourceType::RCData);
    } else if (row.source == TileSource::Bytes) {
        replaced.emplace("FOND", ResourceType::RCData, std::string_view(row.bytes));
    } else {
        replaced.emplace("FOND", ResourceType::RCData, FindResource("BBOK", ResourceType::Bitmap));
    }
    GameRig rig;
    TBoxCatcher catcher;
    COLORREF corner = 0;
    RunModal(rig.Window, [&] {
        corner = testing::PixelAt(rig.Window.Handle(), 1, 1);
        Type(L"a");
    });
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(rig.Window.Game().MissCount(), 1);
    EXPECT_EQ(rig.Window.Image1->Width(), row.width);
    EXPECT_EQ(rig.Window.Image1->Height(), row.height);
    EXPECT_EQ(corner == RGB(128, 0, 0), row.width == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, Win32GameTile,
    ::testing::Values(TileRow{"Missing", TileSource::Missing, "", 0, 0},
                      TileRow{"NoPicture", TileSource::Bytes, "no picture here", 0, 0},
                      // The JPEG signature, then nothing a JPEG decoder can read.
                      TileRow{"JpegCutShort", TileSource::Bytes,
                              std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), 0, 0},
                      TileRow{"BitmapFile", TileSource::GlyphFile, "", 36, 18}),
    ::vorla::testing::RowName());

// Moved, then closed by its close box and opened again: it comes back where it was.
TEST(Win32GamePlay, OpenedAgainTheWindowComesBackWhereItWas) {
    GameRig rig;
    TBoxCatcher catcher;
    const win32::TModalResult first = RunModal(rig.Window, [&] {
        SetWindowPos(rig.Window.Handle(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SendMessageW(rig.Window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(first, mrCancel);
    RECT again{};
    RunModal(rig.Window, [&] { GetWindowRect(rig.Window.Handle(), &again); });
    EXPECT_EQ(again.left, 10);
    EXPECT_EQ(again.top, 20);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// ---- Held keys: one press acts once ----

TEST(Win32HeldKey, ALetterIsTriedOnce) {
    GameRig rig;
    TBoxCatcher catcher;
    RunModal(rig.Window, [&] {
        const THeldKey held('A');
        testing::WaitFor([&] { return held.Done(); });
    });
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(rig.Tried(), "A");
    EXPECT_EQ(rig.Window.Game().MissCount(), 1);
}

// Enter held on OK with the right word: the dialog closes and "Gagné !" comes up, and stays up
// through the key's repeats and release. Enter held on that notice then dismisses it alone: the
// game window, in front again, opens no dialog.
TEST(Win32HeldKey, EnterActsOnTheWindowItWentDownInAlone) {
    GameRig rig;
    std::optional<THeldKey> onOk;
    std::optional<THeldKey> onNotice;
    int noticesUpAfterOk = 0;
    TBoxCatcher catcher(TBoxAnswer::Leave, [&](const TCaughtBox&) {
        if (onNotice) {
            PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0); // a box no key should have opened
            return;
        }
        testing::WaitFor([&] { return onOk && onOk->Done(); });
        noticesUpAfterOk = testing::BoxesUp();
        onNotice.emplace(VK_RETURN);
    });
    // The first showing is answered; any other is one too many, and closed.
    const TWhenModal dialog(
        rig.Dialog,
        [&] {
            if (onOk) {
                rig.Dialog.Close();
                return;
            }
            Type(L"zoo");
            onOk.emplace(VK_RETURN);
        },
        TWhenModal::EveryShowing);
    bool stillOpen = false;
    RunModal(rig.Window, [&] {
        Press(VK_RETURN);
        testing::WaitFor([&] { return onNotice && onNotice->Done(); });
        stillOpen = StillOpen(rig.Window);
    });
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{texts::Won});
    EXPECT_EQ(noticesUpAfterOk, 1);
    EXPECT_EQ(testing::BoxesUp(), 0);
    EXPECT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rig.Question(), texts::Question(2));
}

TEST(Win32HeldKey, EscClosesTheDialogAndNothingMore) {
    GameRig rig;
    TBoxCatcher catcher;
    Proposal = "EARLIER";
    std::optional<THeldKey> esc;
    bool stillOpen = false;
    bool gameActive = false;
    RunModal(rig.Window, [&] {
        const TWhenModal answer(rig.Dialog, [&] {
            Type(L"zoo");
            esc.emplace(VK_ESCAPE);
        });
        Press(VK_RETURN);
        testing::WaitFor([&] { return esc && esc->Done(); });
        stillOpen = StillOpen(rig.Window);
        gameActive = GetActiveWindow() == rig.Window.Handle();
    });
    EXPECT_EQ(rig.Dialog.ModalResult(), mrCancel);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(gameActive);
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(Proposal, "EARLIER");
    EXPECT_EQ(rig.Question(), texts::Question(1));
}

// The proposal field is a text field: a held letter types itself again, as fields do.
TEST(Win32HeldKey, ALetterHeldInTheProposalFieldRepeats) {
    GameRig rig;
    TBoxCatcher catcher;
    std::string field;
    RunModal(rig.Dialog, [&] {
        const THeldKey held('A', 3);
        testing::WaitFor([&] { return held.Done(); });
        field = rig.Dialog.Edit1->Text();
    });
    EXPECT_EQ(field, "AAAA");
    EXPECT_TRUE(catcher.Boxes().empty());
}

// ---- Characters injected by assistive tools ----

// A key event of an on-screen keyboard or another assistive tool: the character itself, which
// reaches the window as a press or release of VK_PACKET (SendInput with KEYEVENTF_UNICODE).
INPUT Injected(wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

struct InjectedRow {
    std::string name;
    std::vector<bool> ups; // the events of the two presses, in order: false a press, true a release
};

void PrintTo(const InjectedRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32InjectedLetters : public ::testing::TestWithParam<InjectedRow> {};

// The same letter injected twice: two presses, whatever the order of the presses and releases.
// The first is tried, the second brings the repeated-letter notice. Wine sets no previous-state
// bit on a VK_PACKET press made before the last one's release: the key gate's table
// (Win32KeyGate) holds the gate to presses that carry it.
TEST_P(Win32InjectedLetters, TheSecondOfTwoIsNoticedAsAlreadyTried) {
    GameRig rig;
    TBoxCatcher catcher;
    UINT sent = 0;
    RunModal(rig.Window, [&] {
        std::vector<INPUT> events;
        for (const bool up : GetParam().ups) {
            events.push_back(Injected(L'a', up));
        }
        sent = SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
        testing::WaitFor([&] { return !catcher.Boxes().empty(); });
        testing::WaitFor([] { return testing::BoxesUp() == 0; });
    });
    ASSERT_EQ(sent, 4u);
    EXPECT_EQ(rig.Tried(), "A");
    EXPECT_EQ(rig.Window.Game().MissCount(), 1);
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{texts::RepeatedLetter});
}

INSTANTIATE_TEST_SUITE_P(Orders, Win32InjectedLetters,
                         ::testing::Values(InjectedRow{"OneAfterTheOther",
                                                       {false, true, false, true}},
                                           InjectedRow{"SecondPressedBeforeTheFirstReleased",
                                                       {false, false, true, true}}),
                         ::vorla::testing::RowName());

// ---- Layout ----

TEST(Win32GameLayout, WindowAndLabelsAsTheGameShowsThem) {
    GameRig rig;
    TBoxCatcher catcher;
    std::vector<std::string> labels;
    RunModal(rig.Window, [&] {
        testing::ExpectLaidOut(rig.Window, rig.Window.Controls(), layout::GameWindow);
        labels = {rig.Pattern(), rig.Question(), rig.Score(), rig.Tried()};
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"Z--", texts::Question(1), "Score : 0/20", ""}));
}

TEST(Win32GameLayout, CaptionBarShowsTheProgramIcon) {
    GameRig rig;
    TBoxCatcher catcher;
    HICON big = nullptr;
    HICON small = nullptr;
    RunModal(rig.Window, [&] {
        big = testing::ShownIcon(rig.Window.Handle(), ICON_BIG);
        small = testing::ShownIcon(rig.Window.Handle(), ICON_SMALL);
    });
    const HICON program = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(big, program);
    EXPECT_EQ(small, program);
}

} // namespace
} // namespace vorla
