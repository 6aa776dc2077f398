// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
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
using win32::mrNone;

namespace texts = testing::texts;

constexpr COLORREF Red = RGB(255, 0, 0);

// Eleven letters that ZOO does not hold: each one is a miss.
const std::wstring Misses = L"abcdefghijk";

bool StillOpen(const win32::TForm& form) {
    return form.Visible() && form.IsModal() && form.ModalResult() == mrNone;
}

// ---- Typing ----

struct TypingRow {
    std::string name;
    std::wstring typed;
    std::string pattern;
    std::string tried;
    int misses;
};

void PrintTo(const TypingRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32GameTyping : public ::testing::TestWithParam<TypingRow> {};

TEST_P(Win32GameTyping, ChangesPatternAndTriedLettersAsTheGameSays) {
    GameRig rig("ABAISSAIENT\r\n");
    TBoxCatcher catcher;
    bool stillOpen = false;
    RunModal(rig.Window, [&] {
        Type(GetParam().typed);
        stillOpen = StillOpen(rig.Window);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rig.Pattern(), GetParam().pattern);
    EXPECT_EQ(rig.Tried(), GetParam().tried);
    EXPECT_EQ(rig.Window.Game().MissCount(), GetParam().misses);
    EXPECT_EQ(rig.Question(), texts::Question(1));
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_FALSE(rig.Dialog.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Win32GameTyping,
    ::testing::Values(
        TypingRow{"SmallLetterCountsAsItsCapital", L"s", "A---SS-----", "S", 0},
        TypingRow{"CapitalLetter", L"S", "A---SS-----", "S", 0},
        TypingRow{"ShownFirstLetterRevealsItsOtherPlaces", L"a", "A-A---A----", "A", 0},
        TypingRow{"MissIsRecordedAndCounted", L"x", "A----------", "X", 1},
        TypingRow{"LettersInTypedOrder", L"sXtqI", "A--ISS-I--T", "SXTQI", 2},
        TypingRow{"DigitsSignsAndAccentedLettersChangeNothing",
                  L"0123456789,.;:!?'-\"()*+/=@#&_<>%$\u20AC\u00E9\u00E8\u00E0\u00E7\u00C9"
                  L"\u0151\b\x1B\t",
                  "A----------", "", 0},
        TypingRow{"AccentedLetterNextToLettersIsDropped", L"\u00E9s\u00E8x", "A---SS-----", "SX",
                  1}),
    ::vorla::testing::RowName());

// ---- Notices ----

TEST(Win32GamePlay, RepeatedLetterGivesItsNoticeAndChangesNothing) {
    GameRig rig;
    TBoxCatcher catcher;
    RunModal(rig.Window, [&] { Type(L"aA"); });
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{texts::RepeatedLetter});
    EXPECT_EQ(rig.Tried(), "A");
    EXPECT_EQ(rig.Pattern(), "Z--");
    EXPECT_EQ(rig.Window.Game().MissCount(), 1);
}

TEST(Win32GamePlay, EveryNoticeIsCaptionedVorlaWithoutIconAndOneOkButtonOverDisabledWindows) {
    for (const TBoxAnswer answer :
         {TBoxAnswer::Click, TBoxAnswer::Enter, TBoxAnswer::Escape, TBoxAnswer::Close}) {
        GameRig rig;
        TBoxCatcher catcher(answer);
        RunModal(rig.Window, [&] {
            Type(L"aa");  // repeated letter
            Type(L"o");   // won
            Type(Misses); // lost
        });
        ASSERT_EQ(catcher.Texts(), (std::vector<std::string>{texts::RepeatedLetter, texts::Won,
                                                             texts::Lost("ZOO")}));
        for (const TCaughtBox& box : catcher.Boxes()) {
            SCOPED_TRACE(box.Text);
            EXPECT_EQ(box.Caption, "Vorla");
            EXPECT_FALSE(box.HasIcon);
            EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK"});
            EXPECT_EQ(box.Owner, win32::TApplication::OwnerWindow());
            EXPECT_FALSE(box.OthersEnabled);
            // Centred on the screen.
            EXPECT_NEAR(Centre(box.Frame).x, ScreenCentre().x, 2);
            EXPECT_NEAR(Centre(box.Frame).y, ScreenCentre().y, 2);
        }
        // The game goes on after each notice, however it was dismissed.
        EXPECT_EQ(rig.Question(), texts::Question(3));
        EXPECT_EQ(rig.Score(), "Score : 1/20");
    }
}

TEST(Win32GamePlay, WinByLetterShowsTheWholeWordThenTheNextQuestionWithTheScore) {
    GameRig rig;
    std::string patternAtNotice;
    std::string scoreAtNotice;
    TBoxCatcher catcher(TBoxAnswer::Click, [&](const TCaughtBox&) {
        patternAtNotice = rig.Pattern();
        scoreAtNotice = rig.Score();
    });
    std::string pattern;
    std::string tried;
    RunModal(rig.Window, [&] {
        Type(L"o");
        pattern = rig.Pattern();
        tried = rig.Tried();
    });
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{texts::Won});
    EXPECT_EQ(patternAtNotice, "ZOO");
    EXPECT_EQ(scoreAtNotice, "Score : 0/20"); // written when the next question opens
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Score(), "Score : 1/20");
    EXPECT_EQ(pattern, "Z--");
    EXPECT_EQ(tried, "");
}

// A point on each stroke of the figure: the middle of a line, the left of the head's ring.
POINT StrokePoint(const TGallowsStroke& stroke) {
    if (stroke.Shape == TStrokeShape::Ellipse) {
        return POINT{stroke.First.X, (stroke.First.Y + stroke.Second.Y) / 2};
    }
    return POINT{(stroke.First.X + stroke.Second.X) / 2, (stroke.First.Y + stroke.Second.Y) / 2};
}

TEST(Win32GamePlay, EveryMissDrawsItsStrokeInRedOnTheWindowAndTheEleventhLosesAfterItIsDrawn) {
    GameRig rig;
    std::vector<bool> redAtNotice;
    int missesAtNotice = -1;
    TBoxCatcher catcher(TBoxAnswer::Click, [&](const TCaughtBox&) {
        missesAtNotice = rig.Window.Game().MissCount();
        for (const TGallowsStroke& stroke : GallowsStrokes) {
            const POINT at = StrokePoint(stroke);
            redAtNotice.push_back(testing::PixelAt(rig.Window.Handle(), at.x, at.y) == Red);
        }
    });
    RunModal(rig.Window, [&] {
        for (std::size_t miss = 0; miss < 10; ++miss) {
            Type(std::wstring(1, Misses[miss]));
            SCOPED_TRACE("after miss " + std::to_string(miss + 1));
            for (std::size_t s = 0; s < GallowsStrokes.size(); ++s) {
                const POINT at = StrokePoint(GallowsStrokes[s]);
                const COLORREF pixel = testing::PixelAt(rig.Window.Handle(), at.x, at.y);
                EXPECT_EQ(pixel == Red, s <= miss) << "stroke " << s + 1;
            }
            // The head is a ring: the background shows through it.
            EXPECT_NE(testing::PixelAt(rig.Window.Handle(), 562, 148), Red);
        }
        // Painted again from scratch (covered, then shown), the figure is the same.
        rig.Window.Repaint();
        for (std::size_t s = 0; s < GallowsStrokes.size(); ++s) {
            const POINT at = StrokePoint(GallowsStrokes[s]);
            EXPECT_EQ(testing::PixelAt(rig.Window.Handle(), at.x, at.y) == Red, s < 10);
        }
        Type(std::wstring(1, Misses[10]));
    });
    ASSERT_EQ(catcher.Texts(), std::vector<std::string>{texts::Lost("ZOO")});
    EXPECT_EQ(missesAtNotice, 11);
    EXPECT_EQ(redAtNotice, std::vector<bool>(11, true));
    EXPECT_EQ(rig.Question(), texts::Question(2));
    EXPECT_EQ(rig.Window.Game().MissCount(), 0);
}

TEST(Win32GamePlay, NewQuestionClearsTheFigureAndTheBackgroundIsTheTile) {
    GameRig rig;
    TBoxCatcher catcher;
    COLORREF strokeAfter = Red;
    COLORREF tileCorner = 0;
    COLORREF tileAgain = 1;
    RunModal(rig.Window, [&] {
        Type(Misses);
        const POINT base = StrokePoint(GallowsStrokes[0]);
        strokeAfter = testing::PixelAt(rig.Window.Handle(), base.x, base.y);
        // The tile repeats every 130 pixels across and 129 down.
        tileCorner = testing::PixelAt(rig.Window.Handle(), 5, 5);
        tileAgain = testing::PixelAt(rig.Window.Handle(), 5 + 130, 5 + 129);
    });
    EXPECT_NE(strokeAfter, Red);
    EXPECT_EQ(tileCorner, tileAgain);
    EXPECT_NE(tileCorner, RGB(128, 0, 0)); // the maroon of the window is covered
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

// ---- The proposal dialog from the game window ----

struct OpeningRow {
    std::string name;
    UINT opener; // 0: a mouse click on the button
    bool cancelByEsc;
};

void PrintTo(const OpeningRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32ProposalOpening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(Win32ProposalOpening, OpensTheDialogAndACancelChangesNothing) {
    GameRig rig;
    TBoxCatcher catcher;
    Proposal = "EARLIER";
    HWND focusedAfter = nullptr;
    bool stillOpen = false;
    bool answered = false;
    bool titleDisabled = false;
    RunModal(rig.Window, [&] {
        Type(L"ab");
        const TWhenModal answer(rig.Dialog, [&] {
            titleDisabled = !IsWindowEnabled(rig.Window.Handle());
            Type(L"zoo");
            if (GetParam().cancelByEsc) {
                Press(VK_ESCAPE);
            } else {
                testing::Click(rig.Dialog.BitBtn2->Handle());
            }
        });
        if (GetParam().opener == 0) {
            testing::Click(rig.Window.Button1->Handle());
        } else {
            Press(GetParam().opener);
        }
        testing::WaitFor([&] { return answer.Done() && !rig.Dialog.Visible(); });
        answered = answer.Done();
        focusedAfter = GetFocus();
        stillOpen = StillOpen(rig.Window);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(titleDisabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focusedAfter, rig.Window.Button1->Handle());
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(Proposal, "EARLIER");
    EXPECT_EQ(rig.Question(), texts::Question(1));
    EXPECT_EQ(rig.Pattern(), "Z--");
    EXPECT_EQ(rig.Tried(), "AB");
    EXPECT_EQ(rig.Window.Game().MissCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, Win32ProposalOpening,
                         ::testing::Values(OpeningRow{"EnterThenEsc", VK_RETURN, true},
                                           OpeningRow{"SpaceThenAnnuler", VK_SPACE, false},
                                           OpeningRow{"ClickThenEsc", 0, true}),
                         ::vorla::testing::RowName());

TEST(Win32GamePlay, ProposalsWinOrLoseWithoutDrawingAStroke) {
    GameRig rig;
    TBoxCatcher catcher;
    int missesAtLoss = -1;
    RunModal(rig.Window, [&] {
        Type(L"ab");
        {
            const TWhenModal answer(rig.Dialog, [&] {
                Type(L"zoo");
                Press(VK_RETURN);
            });
            Press(VK_RETURN);
        }
        Type(L"a");
        {
            const TWhenModal answer(rig.Dialog, [&] {
                Type(L"zoos");
                testing::Click(rig.Dialog.BitBtn1->Handle());
            });
            missesAtLoss = rig.Window.Game().MissCount();
            Press(VK_RETURN);
        }
    });
    EXPECT_EQ(catcher.Texts(), (std::vector<std::string>{texts::Won, texts::Lost("ZOO")}));
    EXPECT_EQ(missesAtLoss, 1);
    EXPECT_EQ(Proposal, "ZOOS");
    EXPECT_EQ(rig.Question(), texts::Question(3));
    EXPECT_EQ(rig.Score(), "Score : 1/20");
}

TEST(Win32GamePlay, EscDoesNothing) {
    GameRig rig;
    TBoxCatcher catcher;
    bool stillOpen = false;
    bool dialogShown = false;
    RunModal(rig.Window, [&] {
        const TWhenModal watch(rig.Dialog, [&] { dialogShown = true; });
        Press(VK_ESCAPE);
        testing::WaitFor([] { return false; }, 50);
        stillOpen = StillOpen(rig.Window);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(catcher.Boxes().empty());
}

TEST(Win32GamePlay, CloseBoxDropsTheGameWithoutANoticeAndTheNextOpeningStartsAfresh) {
    GameRig rig;
    TBoxCatcher catcher;
    const win32::TModalResult first = RunModal(rig.Window, [&] {
        Type(L"oab");
        SendMessageW(rig.Window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(first, mrCancel);
    EXPECT_EQ(catcher.Texts(), std::vector<std::string>{texts::Won});
    EXPECT_FALSE(rig.Window.Visible());
    RECT placed{};
    GetWindowRect(rig.Window.Handle(), &placed);

    // Moved, then opened again: it comes back where it was, on a new game.
    SetWindowPos(rig.Window.Handle(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    std::string question;
    std::string score;
    std::string tried;
    RECT again{};
    RunModal(rig.Window, [&] {
        question = rig.Question();
        score = rig.Score();
        tried = rig.Tried();
        GetWindowRect(rig.Window.Handle(), &again);
    });
    EXPECT_EQ(question, texts::Question(1));
    EXPECT_EQ(score, "Score : 0/20");
    EXPECT_EQ(tried, "");
    EXPECT_EQ(again.left, 10);
    EXPECT_EQ(again.top, 20);
    EXPECT_EQ(catcher.Boxes().size(), 1u);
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

// ---- Layout ----

TEST(Win32GameLayout, WindowAndLabelsAsTheGameShowsThem) {
    GameRig rig;
    TBoxCatcher catcher;
    RECT client{};
    LONG_PTR style = 0;
    std::vector<std::string> labels;
    RunModal(rig.Window, [&] {
        GetClientRect(rig.Window.Handle(), &client);
        style = GetWindowLongPtrW(rig.Window.Handle(), GWL_STYLE);
        labels = {rig.Pattern(), rig.Question(), rig.Score(), rig.Tried()};
    });
    EXPECT_EQ(client.right, 688);
    EXPECT_EQ(client.bottom, 446);
    EXPECT_EQ(rig.Window.Caption(), "Vorla Version 3.0");
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    EXPECT_EQ(style & WS_THICKFRAME, 0);
    EXPECT_EQ(labels, (std::vector<std::string>{"Z--", texts::Question(1), "Score : 0/20", ""}));
    EXPECT_EQ(rig.Window.Button1->Caption(), "Proposer un mot");
    const RECT button = rig.Window.Button1->BoundsRect();
    EXPECT_EQ(button.left, 144);
    EXPECT_EQ(button.top, 368);
    EXPECT_EQ(button.right - button.left, 161);
    EXPECT_EQ(button.bottom - button.top, 33);
    EXPECT_EQ(rig.Window.Label1->Left(), 40);
    EXPECT_EQ(rig.Window.Label1->Top(), 112);
    EXPECT_EQ(rig.Window.Label4->Left(), 336);
    EXPECT_EQ(rig.Window.Label4->Top(), 392);
    EXPECT_EQ(rig.Window.Image1->Width(), 130);
    EXPECT_EQ(rig.Window.Image1->Height(), 129);
    EXPECT_FALSE(rig.Window.Image1->Visible());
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
