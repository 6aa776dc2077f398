// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "layout_checks.h"
#include "oracle/game_texts.h"
#include "row_name.h"
#include "rules/gallows.h"
#include "rules/handlers.h"
#include "win32/toolkit/text.h"
#include "win32_support.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// <windows.h> names its own FindResource; the program's lookup is the one meant here.
#undef FindResource

namespace vorla {
namespace {

using testing::Centre;
using testing::GameRig;
using testing::Press;
// GoogleTest prints a row as its name, found through the row (a use clang-tidy does not see).
using testing::PrintTo; // NOLINT(misc-unused-using-decls)
using testing::RunModal;
using testing::ScreenCentre;
using testing::TBoxAnswer;
using testing::TBoxCatcher;
using testing::TCaughtBox;
using testing::THeldKey;
using testing::TWhenModal;
using testing::Type;

// What the game window does as the player plays is played by the behaviour scenarios
// (tests/behaviour) on both front ends; here, what only the Win32 window shows.

namespace texts = testing::texts;

// Whether `form` is still up in its modal loop, with nothing deciding it should close.
bool StillOpen(const win32::TForm& form) {
    return form.Visible() && form.IsModal() && form.ModalResult() == mrNone;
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

// ---- The activation once a box or the dialog goes ----

// A window of another thread, open behind the game as another program's window would be; it
// counts the times it is made active from the moment Watch() is called.
class TOtherProgramWindow {
public:
    TOtherProgramWindow()
        : thread_([this] { Run(); }) {
        testing::WaitFor([this] { return window_.load() != nullptr; });
    }
    ~TOtherProgramWindow() {
        PostThreadMessageW(threadId_.load(), WM_QUIT, 0, 0);
        thread_.join();
    }
    TOtherProgramWindow(const TOtherProgramWindow&) = delete;
    TOtherProgramWindow& operator=(const TOtherProgramWindow&) = delete;

    void Watch() { activations_ = 0; }
    int Activations() const { return activations_.load(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
            auto* self =
                reinterpret_cast<TOtherProgramWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (self != nullptr) {
                ++self->activations_;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Run() {
        threadId_ = GetCurrentThreadId();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VorlaTestOtherProgram";
        RegisterClassW(&windowClass);
        // Owned by a hidden window of its thread, as many programs' windows are: the system
        // activates it all the same, and under Wine the window manager never hands it the X
        // focus on its own, which would make the Win32 activation follow the X focus instead.
        const HWND owner = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0,
                                           nullptr, nullptr, windowClass.hInstance, nullptr);
        const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Autre programme",
                                            WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700, owner,
                                            nullptr, windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetForegroundWindow(window);
        window_ = window;
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
        DestroyWindow(window);
        DestroyWindow(owner);
        UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
    }

    std::atomic<HWND> window_ = nullptr;
    std::atomic<DWORD> threadId_ = 0;
    std::atomic<int> activations_ = 0;
    std::thread thread_;
};

// The windows of this thread made active, in order, while it lives, each with its window class
// (read then: a box is gone by the time the test looks).
class TActivations {
public:
    TActivations() {
        live_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~TActivations() {
        UnhookWindowsHookEx(hook_);
        live_ = nullptr;
    }
    TActivations(const TActivations&) = delete;
    TActivations& operator=(const TActivations&) = delete;

    struct TActivated {
        HWND Window;
        std::wstring Class;
    };
    const std::vector<TActivated>& Windows() const { return windows_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && live_ != nullptr) {
            const auto window = reinterpret_cast<HWND>(wParam);
            std::wstring name(64, L'\0');
            name.resize(static_cast<std::size_t>(
                std::max(GetClassNameW(window, name.data(), static_cast<int>(name.size())), 0)));
            live_->windows_.push_back({window, name});
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline TActivations* live_ = nullptr;
    HHOOK hook_ = nullptr;
    std::vector<TActivated> windows_;
};

// What the player does from the game window, and the window that must be active afterwards.
struct ActivationRow {
    std::string name;
    std::function<void(GameRig&, TBoxCatcher&)> play;
    bool backOnDialog = false; // the error box, over the dialog
};

// The notice of a repeated letter, dismissed the given way.
std::function<void(GameRig&, TBoxCatcher&)> RepeatedLetter(TBoxAnswer answer) {
    return [answer](GameRig&, TBoxCatcher& catcher) {
        catcher.SetAnswer(answer);
        Type(L"aa");
    };
}

// The proposal dialog opened with Enter, `inDialog` done there.
std::function<void(GameRig&, TBoxCatcher&)> InProposal(std::function<void(GameRig&)> inDialog) {
    return [inDialog = std::move(inDialog)](GameRig& rig, TBoxCatcher&) {
        const TWhenModal answer(rig.Dialog, [&] { inDialog(rig); });
        Press(VK_RETURN);
        testing::WaitFor([&] { return answer.Done() && !rig.Dialog.Visible(); });
    };
}

class Win32Activation : public ::testing::TestWithParam<ActivationRow> {};

// With another program's window behind, every box and the proposal dialog hand the activation
// straight back to the window they came from: the system's own handing-over, when they go, finds
// that window enabled, so no other window, ours or the other program's, is made active between.
TEST_P(Win32Activation, GoesBackToTheWindowTheBoxCameFrom) {
    const ActivationRow& row = GetParam();
    TOtherProgramWindow other;
    GameRig rig;
    TBoxCatcher catcher(TBoxAnswer::Enter);
    std::vector<TActivations::TActivated> activated;
    HWND activeAfter = nullptr;
    HWND foregroundAfter = nullptr;
    int otherActivations = 0;
    std::optional<TActivations> activations;
    const auto record = [&] {
        testing::WaitFor([] { return testing::BoxesUp() == 0; });
        testing::Pump();
        activeAfter = GetActiveWindow();
        foregroundAfter = GetForegroundWindow();
        activated = activations->Windows();
        otherActivations = other.Activations();
    };
    if (row.backOnDialog) {
        RunModal(rig.Dialog, [&] {
            other.Watch();
            activations.emplace();
            row.play(rig, catcher);
            record();
        });
    } else {
        RunModal(rig.Window, [&] {
            other.Watch();
            activations.emplace();
            row.play(rig, catcher);
            record();
        });
    }
    const HWND back = row.backOnDialog ? rig.Dialog.Handle() : rig.Window.Handle();
    EXPECT_EQ(otherActivations, 0);
    EXPECT_EQ(activeAfter, back);
    EXPECT_EQ(foregroundAfter, back);
    // Only the windows the player meets, and the system's boxes, are ever made active.
    for (const auto& [window, name] : activated) {
        EXPECT_TRUE(name == L"#32770" || window == rig.Window.Handle() ||
                    window == rig.Dialog.Handle())
            << "a window of class " << win32::Narrow(name) << " was made active";
    }
    ASSERT_FALSE(activated.empty());
    EXPECT_EQ(activated.back().Window, back);
}

INSTANTIATE_TEST_SUITE_P(
    BoxesAndDialog, Win32Activation,
    ::testing::Values(
        ActivationRow{"NoticeByEnter", RepeatedLetter(TBoxAnswer::Enter)},
        ActivationRow{"NoticeByEscape", RepeatedLetter(TBoxAnswer::Escape)},
        ActivationRow{"NoticeByClick", RepeatedLetter(TBoxAnswer::Click)},
        ActivationRow{"NoticeByCloseBox", RepeatedLetter(TBoxAnswer::Close)},
        ActivationRow{"LostWordNotice",
                      [](GameRig&, TBoxCatcher&) {
                          Type(std::wstring(Misses));
                      }},
        ActivationRow{"DialogByEscape", InProposal([](GameRig&) { Press(VK_ESCAPE); })},
        ActivationRow{"DialogByCancel", InProposal([](GameRig& rig) { rig.Dialog.Close(); })},
        ActivationRow{"DialogByAWrongWord", InProposal([](GameRig&) {
                          Type(L"zut");
                          Press(VK_RETURN);
                      })},
        ActivationRow{"ErrorBoxOverTheDialog", [](GameRig&, TBoxCatcher&) { Press(VK_RETURN); },
                      true}),
    ::vorla::testing::RowName());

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
    const TModalResult first = RunModal(rig.Window, [&] {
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
