// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout_checks.h"
#include "oracle/game_texts.h"
#include "rules/handlers.h"
#include "runtime/resources.h"
#include "win32/app/startup.h"
#include "win32/forms/game_window.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/forms/title_window.h"
#include "win32/toolkit/application.h"
#include "win32_support.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorla {
namespace {

using testing::Click;
using testing::Press;
using testing::TBoxAnswer;
using testing::TBoxCatcher;
using testing::TCaughtBox;
using testing::Type;
using testing::WaitFor;
using win32::Form1;
using win32::Form2;
using win32::Form3;

// Runs the whole program and `actions` inside it, once the title window is shown and active.
// A program still running afterwards is ended by closing its title window. Returns the exit
// code.
std::function<void()> pending;

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!pending || Form1 == nullptr || !Form1->Visible() || GetActiveWindow() != Form1->Handle()) {
        return;
    }
    KillTimer(nullptr, timer);
    const std::function<void()> run = std::move(pending);
    pending = nullptr;
    run();
    if (Form1 != nullptr) {
        PostMessageW(Form1->Handle(), WM_CLOSE, 0, 0);
    }
}

int RunProgramWith(const std::function<void()>& actions) {
    pending = actions;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, RunPending);
    const int exitCode = win32::RunProgram();
    KillTimer(nullptr, timer);
    pending = nullptr;
    return exitCode;
}

// Counts the seeding of the generator while it lives.
struct SeedCounter {
    SeedCounter() {
        win32::TForm1::SeedGenerator = [this] {
            ++Count;
        };
    }
    ~SeedCounter() {
        win32::TForm1::SeedGenerator = [] {
        };
    }
    int Count = 0;
};

// ---- Start-up and the title window ----

TEST(Win32Program, StartsOnTheTitleWindowWithTheListLoadedAndEndsWhenItCloses) {
    TBoxCatcher catcher;
    SeedCounter seeds;
    int words = 0;
    RECT frame{};
    HWND focus = nullptr;
    COLORREF ground = 0;
    COLORREF picture = 0;
    bool redTitle = false;
    const int exitCode = RunProgramWith([&] {
        words = WordList.WordCount();
        testing::ExpectLaidOut(*Form1, Form1->Controls(), layout::TitleWindow);
        GetWindowRect(Form1->Handle(), &frame);
        focus = GetFocus() == Form1->Button1->Handle() ? GetFocus() : nullptr;
        ground = testing::PixelAt(Form1->Handle(), 640, 240);
        picture = testing::PixelAt(Form1->Handle(), 120, 248);
        for (int y = 0; y < 136 && !redTitle; y += 2) {
            for (int x = 248; x < 626 && !redTitle; x += 2) {
                redTitle = testing::PixelAt(Form1->Handle(), x, y) == RGB(255, 0, 0);
            }
        }
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(catcher.Boxes().empty());
    EXPECT_EQ(seeds.Count, 1);
    EXPECT_EQ(words, 37413);
    EXPECT_NEAR(testing::Centre(frame).x, testing::ScreenCentre().x, 1);
    EXPECT_NEAR(testing::Centre(frame).y, testing::ScreenCentre().y, 1);
    EXPECT_NE(focus, nullptr);
    EXPECT_EQ(ground, RGB(31, 17, 6));
    EXPECT_NE(picture, RGB(31, 17, 6));
    EXPECT_TRUE(redTitle);
    // The windows are gone and the list released.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(WordList.WordCount(), 0);
}

TEST(Win32Program, TitleWindowAndTaskbarEntryShowTheProgramIcon) {
    TBoxCatcher catcher;
    std::vector<HICON> icons;
    RunProgramWith([&] {
        for (const HWND window : {Form1->Handle(), GetWindow(Form1->Handle(), GW_OWNER)}) {
            icons.push_back(testing::ShownIcon(window, ICON_BIG));
            icons.push_back(testing::ShownIcon(window, ICON_SMALL));
        }
    });
    const HICON program = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(icons, std::vector<HICON>(4, program));
}

// Minimised and restored through the application window, the title window is active again with
// the focus on COMMENCER, and nothing of its FormShow runs again.
TEST(Win32Program, MinimisedAndRestoredTheTitleWindowIsActiveAgain) {
    TBoxCatcher catcher;
    SeedCounter seeds;
    HWND focusAfter = nullptr;
    bool titleActiveAfter = false;
    const int exitCode = RunProgramWith([&] {
        SendMessageW(Form1->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SendMessageW(win32::TApplication::OwnerWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
        SetForegroundWindow(Form1->Handle());
        WaitFor([] { return GetActiveWindow() == Form1->Handle(); });
        titleActiveAfter = GetActiveWindow() == Form1->Handle();
        focusAfter = GetFocus() == Form1->Button1->Handle() ? GetFocus() : nullptr;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(titleActiveAfter);
    EXPECT_NE(focusAfter, nullptr);
    EXPECT_EQ(seeds.Count, 1);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// Enter held on the title window: its repeats and release reach neither the game window it
// opened nor the proposal dialog.
TEST(Win32Program, AHeldEnterOpensTheGameWindowAndNothingElse) {
    TBoxCatcher catcher;
    bool inGameAfterTheKey = false;
    int dialogShowings = 0;
    const int exitCode = RunProgramWith([&] {
        std::optional<testing::THeldKey> enter;
        const testing::TWhenModal inDialog(
            *Form3, [] { Form3->Close(); }, testing::TWhenModal::EveryShowing);
        const testing::TWhenModal inGame(*Form2, [&] {
            WaitFor([&] { return enter->Done(); });
            inGameAfterTheKey = Form2->Visible() && GetActiveWindow() == Form2->Handle();
            Form2->Close();
        });
        enter.emplace(VK_RETURN);
        WaitFor([&] { return inGame.Done() && !Form2->Visible(); });
        dialogShowings = inDialog.Count();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(inGameAfterTheKey);
    EXPECT_EQ(dialogShowings, 0);
    EXPECT_TRUE(catcher.Boxes().empty());
}

// Start-up makes the windows of the title window alone; the game window and the proposal dialog
// get theirs when first opened, owned by the application window and centred on the screen.
TEST(Win32Program, TheGameWindowAndTheDialogGetTheirWindowsWhenFirstOpened) {
    TBoxCatcher catcher;
    std::vector<HWND> atStart;
    std::vector<HWND> expectedAtStart;
    std::vector<bool> madeAtStart;
    bool dialogMadeInGame = true;
    std::vector<RECT> frames(2);
    std::vector<HWND> owners(2);
    RunProgramWith([&] {
        atStart = testing::ProgramWindows();
        expectedAtStart = {win32::TApplication::OwnerWindow(), Form1->Handle()};
        madeAtStart = {Form2->HandleAllocated(), Form2->Button1->HandleAllocated(),
                       Form3->HandleAllocated(), Form3->Edit1->HandleAllocated()};
        const testing::TWhenModal inGame(*Form2, [&] {
            dialogMadeInGame = Form3->HandleAllocated();
            GetWindowRect(Form2->Handle(), &frames[0]);
            owners[0] = GetWindow(Form2->Handle(), GW_OWNER);
            const testing::TWhenModal inDialog(*Form3, [&] {
                GetWindowRect(Form3->Handle(), &frames[1]);
                owners[1] = GetWindow(Form3->Handle(), GW_OWNER);
                Press(VK_ESCAPE);
            });
            Press(VK_RETURN);
            WaitFor([&] { return inDialog.Done() && !Form3->Visible(); });
            SendMessageW(Form2->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        Press(VK_RETURN);
        WaitFor([&] { return inGame.Done() && !Form2->Visible(); });
    });
    std::sort(atStart.begin(), atStart.end());
    std::sort(expectedAtStart.begin(), expectedAtStart.end());
    EXPECT_EQ(atStart, expectedAtStart);
    EXPECT_EQ(madeAtStart, std::vector<bool>(4, false));
    EXPECT_FALSE(dialogMadeInGame);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "game window" : "dialog");
        EXPECT_NEAR(testing::Centre(frames[i]).x, testing::ScreenCentre().x, 1);
        EXPECT_NEAR(testing::Centre(frames[i]).y, testing::ScreenCentre().y, 1);
        EXPECT_NE(owners[i], nullptr);
    }
    EXPECT_TRUE(catcher.Boxes().empty());
}

// The game reads plain letters, so no input method composes what is typed: none of the program's
// windows gets an input-method window beside it. The program runs on a thread of its own here,
// which no earlier test has given windows (an input method's window is one per thread).
BOOL CALLBACK CollectClassName(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<std::string>*>(found)->push_back(testing::ClassName(window));
    return TRUE;
}

TEST(Win32Program, NoInputMethodWindowStandsBesideTheProgramsWindows) {
    std::vector<std::string> classes;
    bool boxes = false;
    std::thread program([&] {
        TBoxCatcher catcher;
        RunProgramWith([&] {
            EnumThreadWindows(GetCurrentThreadId(), CollectClassName,
                              reinterpret_cast<LPARAM>(&classes));
        });
        boxes = !catcher.Boxes().empty();
    });
    program.join();
    EXPECT_EQ(classes.size(), 2U); // the application window and the title window
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "IME"), 0);
    EXPECT_FALSE(boxes);
}

// A title picture that cannot be read gives its error box while the title window is made, which
// then shows without it.
// Without its picture, the picture's control keeps the place it was given.
TEST(Win32Program, AMissingTitlePictureLeavesItsPlaceToThePicture) {
    const ScopedMissingResource missing("TITRE", ResourceType::RCData);
    TBoxCatcher catcher;
    int pictureWidth = -1;
    const int exitCode = RunProgramWith([&] { pictureWidth = Form1->Image1->Width(); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(pictureWidth, 241);
    EXPECT_EQ(catcher.Boxes().size(), 1u);
}

// ---- A whole game, and the taskbar ----

// Every window of the program belongs, through its owners, to the application window (a form is
// its own, a box the window's it interrupts), which alone has the taskbar style and no owner.
// Empty when so, else what is wrong.
HWND TopOwner(HWND window) {
    for (int depth = 0; depth < 8 && GetWindow(window, GW_OWNER) != nullptr; ++depth) {
        window = GetWindow(window, GW_OWNER);
    }
    return window;
}

std::string TaskbarFault() {
    const HWND application = win32::TApplication::OwnerWindow();
    std::string fault;
    for (const HWND window : testing::ProgramWindows()) {
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        const HWND owner = GetWindow(window, GW_OWNER);
        const std::string name =
            testing::ClassName(window) + " \"" + testing::WindowText(window) + "\"";
        if (window == application) {
            if ((exStyle & WS_EX_APPWINDOW) == 0 || owner != nullptr) {
                fault += name + " lacks the taskbar style or has an owner; ";
            }
            if (testing::WindowText(window) != "Vorla") {
                fault += name + " is not captioned Vorla; ";
            }
        } else if ((exStyle & WS_EX_APPWINDOW) != 0 || TopOwner(window) != application) {
            fault += name + " does not belong to the application window; ";
        }
    }
    return fault;
}

std::wstring Wide(const std::string& word) {
    return {word.begin(), word.end()};
}

TEST(Win32Program, AWholeGameOfTwentyQuestionsToTheFinalScoreWithOneTaskbarEntry) {
    std::vector<std::string> faults;
    TBoxCatcher catcher(TBoxAnswer::Enter,
                        [&](const TCaughtBox&) { faults.push_back(TaskbarFault()); });
    std::vector<std::string> expected;
    std::string questionAtEnd;
    bool gameClosed = false;
    bool titleActive = false;
    HWND focusAfter = nullptr;
    std::string faultInGame;
    std::string faultInDialog;
    int questions = 0;
    const int exitCode = RunProgramWith([&] {
        faults.push_back(TaskbarFault());
        const testing::TWhenModal inGame(*Form2, [&] {
            faultInGame = TaskbarFault();
            for (int question = 1; question <= 20; ++question) {
                ++questions;
                const std::string word = Form2->Game().CurrentWord();
                if (question % 3 == 1) { // found letter by letter, each letter once
                    std::wstring letters;
                    for (const char letter : word) {
                        if (letters.find(static_cast<wchar_t>(letter)) == std::wstring::npos) {
                            letters += static_cast<wchar_t>(letter);
                        }
                    }
                    Type(letters);
                    expected.push_back(testing::texts::Won);
                } else if (question % 3 == 2) { // eleven letters the word lacks
                    std::wstring misses;
                    for (char letter = 'A'; misses.size() < 11; ++letter) {
                        if (word.find(letter) == std::string::npos) {
                            misses += static_cast<wchar_t>(letter);
                        }
                    }
                    Type(misses);
                    expected.push_back(testing::texts::Lost(word));
                } else { // proposed whole, in small letters
                    const testing::TWhenModal answer(*Form3, [&] {
                        faultInDialog = TaskbarFault();
                        std::wstring small = Wide(word);
                        std::transform(small.begin(), small.end(), small.begin(), towlower);
                        Type(small);
                        Press(VK_RETURN);
                    });
                    Press(VK_RETURN);
                    expected.push_back(testing::texts::Won);
                }
                if (question == 20) {
                    break;
                }
                if (Form2->Game().QuestionNumber() != question + 1) {
                    ADD_FAILURE() << "question " << question
                                  << " did not end: " << Form2->Label1->Caption() << " "
                                  << Form2->Label4->Caption();
                    Form2->Close();
                    return;
                }
            }
            questionAtEnd = Form2->Label2->Caption();
        });
        Click(Form1->Button1->Handle());
        WaitFor([&] { return inGame.Done() && !Form2->Visible(); });
        gameClosed = !Form2->Visible();
        WaitFor([] { return GetActiveWindow() == Form1->Handle(); });
        titleActive = GetActiveWindow() == Form1->Handle();
        focusAfter = GetFocus() == Form1->Button1->Handle() ? GetFocus() : nullptr;
    });
    expected.push_back(testing::texts::Finished(13));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(questions, 20);
    EXPECT_EQ(catcher.Texts(), expected);
    EXPECT_EQ(questionAtEnd, testing::texts::Question(20));
    EXPECT_TRUE(gameClosed);
    EXPECT_TRUE(titleActive);
    EXPECT_NE(focusAfter, nullptr);
    EXPECT_EQ(faultInGame, "");
    EXPECT_EQ(faultInDialog, "");
    EXPECT_EQ(faults, std::vector<std::string>(faults.size(), ""));
    EXPECT_EQ(faults.size(), expected.size() + 1);
}

} // namespace
} // namespace vorla
