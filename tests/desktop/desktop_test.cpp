// SPDX-License-Identifier: GPL-2.0-or-later
// The programs as players run them: the Linux program, and the Windows program under Wine, on a
// desktop with a window manager (tools/run-on-display.sh starts one for each test), driven by
// real key presses and clicks through the X server, and seen through the window manager's hints
// and the server's pixels. Every scenario runs on both programs (but the middle button's paste of
// the X selection, which only the Linux program has): the instances named Linux/ run
// with the other tests, those named Windows/ with the Windows tests (`make test-windows`).
// DISABLED_Windows/ marks scenarios the Windows program fails today, kept out of its run until
// it is fixed; each says why.
#include "desktop_scenario.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace vorla::testing {
namespace {

// The scenarios that need nothing but the program.
class DesktopTest : public Scenario, public ::testing::WithParamInterface<TProgramKind> {
protected:
    DesktopTest()
        : Scenario(GetParam()) {}
    void SetUp() override { Begin(); }
};

INSTANTIATE_TEST_SUITE_P(Linux, DesktopTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, DesktopTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);

// ---- Start-up ----

class StartUpTest : public Scenario, public ::testing::WithParamInterface<TProgramKind> {
protected:
    StartUpTest()
        : Scenario(GetParam()) {}
    void SetUp() override { Begin(); }
};

// Begin checks it: the title window shows, at its size, and becomes the active window.
TEST_P(StartUpTest, TitleWindowShowsActive) {
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(desktop.ActiveWindow(), title);
}

INSTANTIATE_TEST_SUITE_P(Linux, StartUpTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, StartUpTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);

// ---- One taskbar entry ----

// The one entry is the title window on Linux, and on Windows the application window that owns
// every window of the program.
TEST_P(DesktopTest, OneTaskbarEntryNamedVorlaWhicheverWindowIsInFront) {
    const auto topOwner = [&](WindowId window) {
        for (int depth = 0; depth < 8 && desktop.TransientFor(window) != NoWindow; ++depth) {
            window = desktop.TransientFor(window);
        }
        return window;
    };
    const auto expectOneEntry = [&](const char* inFront) {
        const std::vector<WindowId> entries = desktop.TaskbarEntries();
        ASSERT_EQ(entries.size(), 1u) << inFront << " in front; windows: " << Windows();
        const WindowId entry = entries.front();
        EXPECT_EQ(topOwner(title), entry) << inFront;
        EXPECT_EQ(desktop.IconName(entry), "Vorla") << inFront;
        EXPECT_EQ(desktop.Name(title), Caption) << inFront;
        EXPECT_TRUE(desktop.HasIcon(entry)) << inFront;
        // Every other window belongs, through its owners, to the entry's window.
        for (const WindowId window : desktop.Clients()) {
            EXPECT_EQ(topOwner(window), entry)
                << "\"" << desktop.Name(window) << "\" with " << inFront;
        }
    };
    expectOneEntry("the title window");

    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    expectOneEntry("the game window");
    // It belongs to the entry's window itself: the title window on Linux.
    const std::vector<WindowId> entries = desktop.TaskbarEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(desktop.TransientFor(game), entries.front());

    desktop.Tap("Return"); // "Proposer un mot"
    ASSERT_NE(WaitForWindow(DialogName), NoWindow) << Windows();
    expectOneEntry("the proposal dialog");

    desktop.Tap("Return"); // OK with an empty field: the error box
    ASSERT_NE(WaitForWindow("Erreur"), NoWindow) << Windows();
    expectOneEntry("the error box");
    desktop.Tap("Return");
    ASSERT_TRUE(Gone("Erreur"));
    // The dialog takes the keys again once it is active.
    ASSERT_NE(WaitForWindow(DialogName), NoWindow) << Windows();
    desktop.Tap("Escape");
    ASSERT_TRUE(Gone(DialogName));

    ASSERT_NE(RepeatALetter(), NoWindow) << Windows();
    expectOneEntry("a notice");
}

// ---- Minimised and restored ----

// What is open over the game window when the player minimises it.
enum class TOpenOver { Nothing, ProposalDialog, Notice };
// Where the player minimises the program: the game window's minimise box, or the taskbar entry.
enum class TMinimising { GameWindow, TaskbarEntry };

using TMinimiseCase = std::tuple<TProgramKind, TOpenOver, TMinimising>;

class MinimiseTest : public Scenario, public ::testing::WithParamInterface<TMinimiseCase> {
protected:
    MinimiseTest()
        : Scenario(std::get<0>(GetParam())) {}
    void SetUp() override { Begin(); }

    bool Hidden(WindowId window) {
        const std::vector<std::string> states = desktop.States(window);
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_HIDDEN") != states.end();
    }

    // Names of `windows` that are `hidden` (or not), for messages.
    std::string Named(const std::vector<WindowId>& windows, bool hidden) {
        std::string names;
        for (const WindowId window : windows) {
            if (Hidden(window) == hidden) {
                names += "\"" + desktop.Name(window) + "\" ";
            }
        }
        return names;
    }
};

// Minimised by the game window's minimise box or by the taskbar entry, and restored by the
// taskbar entry: the game window comes back with what was open over it in front and taking the
// keys, the title window behind it.
TEST_P(MinimiseTest, TheTaskbarEntryBringsBackTheGameWindowWithWhatWasOpenInFront) {
    const TOpenOver open = std::get<1>(GetParam());
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    WindowId front = game;
    if (open == TOpenOver::ProposalDialog) {
        desktop.Tap("Return"); // "Proposer un mot"
        front = WaitForWindow(DialogName);
    } else if (open == TOpenOver::Notice) {
        front = RepeatALetter();
    }
    ASSERT_NE(front, NoWindow) << Windows();
    const std::vector<WindowId> entries = desktop.TaskbarEntries();
    ASSERT_EQ(entries.size(), 1u) << Windows();

    desktop.Minimise(std::get<2>(GetParam()) == TMinimising::GameWindow ? game : entries.front());
    EXPECT_TRUE(desktop.WaitUntil([&] { return Named(desktop.Clients(), false).empty(); }))
        << "every window of the program should be minimised; still shown: "
        << Named(desktop.Clients(), false);

    desktop.ActivateFromTaskbar(entries.front());
    std::vector<WindowId> shown{title, game};
    if (front != game) {
        shown.push_back(front);
    }
    EXPECT_TRUE(desktop.WaitUntil([&] {
        return Named(shown, true).empty() && desktop.ActiveWindow() == front;
    })) << "still hidden: "
        << Named(shown, true) << "; windows: " << Windows();
    // Bottom to top: the title window, the game window, what was open over it.
    const std::vector<WindowId> stacking = desktop.StackingOrder();
    const auto level = [&](WindowId window) {
        return std::find(stacking.begin(), stacking.end(), window) - stacking.begin();
    };
    EXPECT_LT(level(title), level(game)) << Windows();
    EXPECT_LE(level(game), level(front)) << Windows();
    TDesktopClient::Pause(SettleMs());

    // The keys go to the window in front, then to the game window.
    if (open == TOpenOver::ProposalDialog) {
        desktop.Tap("Escape");
        ASSERT_TRUE(Gone(DialogName)) << "Escape did not close the proposal dialog; " << Windows();
    } else if (open == TOpenOver::Notice) {
        desktop.Tap("Return");
        ASSERT_TRUE(desktop.WaitUntil([&] { return Notices().empty(); }))
            << "Enter did not dismiss the notice; " << Windows();
    }
    ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == game; })) << Windows();
    TDesktopClient::Pause(SettleMs());
    // A letter not tried yet joins the tried letters the game window shows.
    const QImage before = desktop.Grab(game);
    desktop.Tap("K");
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.Grab(game) != before; }))
        << "the game window did not take the letter; windows: " << Windows();
    EXPECT_TRUE(Notices().empty()) << Windows();
}

std::string MinimiseCaseName(const ::testing::TestParamInfo<TMinimiseCase>& info) {
    static const std::array<const char*, 3> open{"nothing_open", "proposal_dialog_open",
                                                 "notice_open"};
    static const std::array<const char*, 2> from{"by_the_game_window", "by_the_taskbar_entry"};
    return std::string(ProgramName(std::get<0>(info.param))) + "_" +
           open.at(static_cast<std::size_t>(std::get<1>(info.param))) + "_" +
           from.at(static_cast<std::size_t>(std::get<2>(info.param)));
}

const auto OpenOverGame =
    ::testing::Values(TOpenOver::Nothing, TOpenOver::ProposalDialog, TOpenOver::Notice);
const auto Minimisings = ::testing::Values(TMinimising::GameWindow, TMinimising::TaskbarEntry);
INSTANTIATE_TEST_SUITE_P(Linux, MinimiseTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux), OpenOverGame,
                                            Minimisings),
                         MinimiseCaseName);
INSTANTIATE_TEST_SUITE_P(Windows, MinimiseTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows), OpenOverGame,
                                            Minimisings),
                         MinimiseCaseName);

// ---- Another program's window behind the game ----

// Where the keyboard must be once a box or the proposal dialog has gone.
enum class TBackTo { Game, Proposal, Title };

// A way the player closes a box or the proposal dialog, from the game window just opened.
struct TWayBack {
    const char* Name;
    std::function<void(Scenario&)> Play;
    TBackTo Back;
};

void PrintTo(const TWayBack& way, std::ostream* out) {
    *out << way.Name;
}

// With another program's window open behind the game (Wine's notepad for the Windows program, a
// window of another X client for the Linux program), each box and the proposal dialog hand the
// keyboard back to the window they came from, never to the other program.
class OtherProgramBehindTest
    : public Scenario,
      public ::testing::WithParamInterface<std::tuple<TProgramKind, TWayBack>> {
protected:
    OtherProgramBehindTest()
        : Scenario(std::get<0>(GetParam())) {}
    void SetUp() override {
        ASSERT_TRUE(desktop.Connected()) << "no X display: run through tools/run-on-display.sh";
        const TProgramKind kind = std::get<0>(GetParam());
        const std::vector<WindowId> before = desktop.Clients();
        if (kind == TProgramKind::Windows) {
            std::string error;
            ASSERT_TRUE(program.StartNotepad(error)) << error;
        } else {
            desktop.OpenWindow("Autre programme", QRect(0, 0, 900, 700));
        }
        ASSERT_TRUE(desktop.WaitUntil(
            [&] {
                other = desktop.ActiveWindow();
                return other != NoWindow &&
                       std::find(before.begin(), before.end(), other) == before.end();
            },
            30000))
            << "the other program's window never became active; windows: " << Windows();
        Begin();
    }

    WindowId other = NoWindow;
};

TEST_P(OtherProgramBehindTest, TheKeyboardGoesBackToTheWindowTheBoxCameFrom) {
    const TWayBack way = std::get<1>(GetParam());
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    way.Play(*this);
    const WindowId back = way.Back == TBackTo::Title  ? title
                          : way.Back == TBackTo::Game ? game
                          : desktop.WindowsNamed(DialogName).empty()
                              ? NoWindow
                              : desktop.WindowsNamed(DialogName).front();
    ASSERT_NE(back, NoWindow) << Windows();
    ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == back; }))
        << "the keyboard went elsewhere; windows: " << Windows();
    TDesktopClient::Pause(SettleMs());
    EXPECT_EQ(desktop.ActiveWindow(), back) << Windows();
    // Real keys reach it: a new letter changes the game window, Esc closes the dialog, Enter on
    // the title window opens a game.
    switch (way.Back) {
    case TBackTo::Game: {
        const QImage before = desktop.Grab(game);
        desktop.Tap("K");
        EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.Grab(game) != before; }))
            << "the game window did not take the letter; windows: " << Windows();
        break;
    }
    case TBackTo::Proposal:
        desktop.Tap("Escape");
        EXPECT_TRUE(Gone(DialogName)) << "Escape did not close the dialog; " << Windows();
        break;
    case TBackTo::Title:
        EXPECT_NE(OpenGame(), NoWindow) << "Enter opened no game; windows: " << Windows();
        break;
    }
}

// The proposal dialog opened from the game window with Enter.
void OpenProposal(Scenario& scenario) {
    scenario.desktop.Tap("Return");
    ASSERT_NE(scenario.WaitForWindow(DialogName), NoWindow) << scenario.Windows();
}

// A word proposed through the dialog: a wrong one, which loses the question.
void ProposeAWrongWord(Scenario& scenario) {
    ASSERT_NO_FATAL_FAILURE(OpenProposal(scenario));
    scenario.desktop.Tap("Z");
    scenario.desktop.Tap("Return");
    ASSERT_NE(scenario.WaitForNotice(), NoWindow) << scenario.Windows();
}

// A click on a button of the proposal dialog, by its name in the dialog's description.
void ClickInProposal(Scenario& scenario, const char* button) {
    const std::vector<WindowId> dialogs = scenario.desktop.WindowsNamed(DialogName);
    ASSERT_FALSE(dialogs.empty()) << scenario.Windows();
    const layout::TControl& control = layout::ControlNamed(layout::ProposalDialog, button);
    scenario.desktop.Click(
        scenario.desktop.Geometry(dialogs.front()).topLeft() +
        QPoint(control.Left + control.Width / 2, control.Top + control.Height / 2));
}

const std::array<TWayBack, 9> WaysBack{
    TWayBack{"repeated_letter_notice_by_Enter",
             [](Scenario& scenario) {
                 ASSERT_NE(scenario.RepeatALetter(), NoWindow) << scenario.Windows();
                 scenario.desktop.Tap("Return");
             },
             TBackTo::Game},
    TWayBack{"repeated_letter_notice_by_Escape",
             [](Scenario& scenario) {
                 ASSERT_NE(scenario.RepeatALetter(), NoWindow) << scenario.Windows();
                 scenario.desktop.Tap("Escape");
             },
             TBackTo::Game},
    TWayBack{"proposal_dialog_by_Escape",
             [](Scenario& scenario) {
                 ASSERT_NO_FATAL_FAILURE(OpenProposal(scenario));
                 scenario.desktop.Tap("Escape");
             },
             TBackTo::Game},
    TWayBack{"proposal_dialog_by_Annuler",
             [](Scenario& scenario) {
                 ASSERT_NO_FATAL_FAILURE(OpenProposal(scenario));
                 ClickInProposal(scenario, "BitBtn2");
             },
             TBackTo::Game},
    TWayBack{"proposal_dialog_by_the_window_managers_close",
             [](Scenario& scenario) {
                 ASSERT_NO_FATAL_FAILURE(OpenProposal(scenario));
                 scenario.desktop.Close(scenario.desktop.WindowsNamed(DialogName).front());
             },
             TBackTo::Game},
    TWayBack{"error_box_by_Enter",
             [](Scenario& scenario) {
                 ASSERT_NO_FATAL_FAILURE(OpenProposal(scenario));
                 scenario.desktop.Tap("Return"); // OK with an empty field
                 ASSERT_NE(scenario.WaitForWindow("Erreur"), NoWindow) << scenario.Windows();
                 scenario.desktop.Tap("Return");
             },
             TBackTo::Proposal},
    TWayBack{"lost_word_notice_by_Enter",
             [](Scenario& scenario) {
                 ASSERT_NO_FATAL_FAILURE(ProposeAWrongWord(scenario));
                 scenario.desktop.Tap("Return");
             },
             TBackTo::Game},
    TWayBack{"final_score_by_Enter",
             [](Scenario& scenario) {
                 const WindowId game = scenario.desktop.ActiveWindow();
                 for (int question = 1; question <= 20; ++question) {
                     ASSERT_NO_FATAL_FAILURE(ProposeAWrongWord(scenario))
                         << "question " << question;
                     scenario.desktop.Tap("Return");
                     if (question < 20) {
                         ASSERT_TRUE(scenario.desktop.WaitUntil([&] {
                             return scenario.desktop.ActiveWindow() == game;
                         })) << "question "
                             << question << ": " << scenario.Windows();
                         TDesktopClient::Pause(SettleMs());
                     }
                 }
                 ASSERT_NE(scenario.WaitForNotice(), NoWindow) << scenario.Windows();
                 scenario.desktop.Tap("Return");
             },
             TBackTo::Title},
    TWayBack{"game_window_by_its_close_box",
             [](Scenario& scenario) {
                 const std::vector<WindowId> games =
                     scenario.desktop.WindowsNamed(Caption, GameSize);
                 ASSERT_FALSE(games.empty()) << scenario.Windows();
                 ASSERT_TRUE(scenario.desktop.ClickCloseBox(games.front()));
             },
             TBackTo::Title},
};

std::string WayBackName(const ::testing::TestParamInfo<std::tuple<TProgramKind, TWayBack>>& info) {
    return std::string(ProgramName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Linux, OtherProgramBehindTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux),
                                            ::testing::ValuesIn(WaysBack)),
                         WayBackName);
INSTANTIATE_TEST_SUITE_P(Windows, OtherProgramBehindTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            ::testing::ValuesIn(WaysBack)),
                         WayBackName);

// ---- One key press acts once ----

struct HeldKey {
    const char* Key;
    const char* Window; // where it is held: "title" or "game"
};

class HeldKeyTest : public Scenario,
                    public ::testing::WithParamInterface<std::tuple<TProgramKind, HeldKey>> {
protected:
    HeldKeyTest()
        : Scenario(std::get<0>(GetParam())) {}
    void SetUp() override { Begin(); }
};

// Held for a second and a half, well past the desktop's auto-repeat delay.
TEST_P(HeldKeyTest, OpensOneWindowAndNothingMore) {
    const HeldKey held = std::get<1>(GetParam());
    const bool onGame = std::string(held.Window) == "game";
    if (onGame) {
        ASSERT_NE(OpenGame(), NoWindow) << Windows();
    }
    desktop.Hold(held.Key, 1500);
    const WindowId opened = onGame ? WaitForWindow(DialogName) : WaitForWindow(Caption, GameSize);
    ASSERT_NE(opened, NoWindow) << "the key opened nothing; windows: " << Windows();
    TDesktopClient::Pause(700); // time for anything else the key might do
    if (!onGame) {
        EXPECT_TRUE(desktop.WindowsNamed(DialogName).empty()) << Windows();
    }
    EXPECT_TRUE(desktop.WindowsNamed("Erreur").empty()) << Windows();
    EXPECT_TRUE(Notices().empty()) << Windows();
    EXPECT_EQ(desktop.ActiveWindow(), opened) << Windows();
}

// A letter held: it guesses once.
class HeldLetterTest : public DesktopTest {};

TEST_P(HeldLetterTest, GuessesOnce) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    // A letter that is not the word's first: its one guess shows nothing, a second would show
    // "Lettre déjà proposée !".
    desktop.Hold("Q", 1500);
    TDesktopClient::Pause(500);
    EXPECT_TRUE(Notices().empty()) << Windows();
}

const auto HeldKeysOnTitle =
    ::testing::Values(HeldKey{"space", "title"}, HeldKey{"Return", "title"});
const auto HeldKeysOnGame = ::testing::Values(HeldKey{"space", "game"}, HeldKey{"Return", "game"});

std::string HeldKeyName(const ::testing::TestParamInfo<std::tuple<TProgramKind, HeldKey>>& info) {
    const HeldKey held = std::get<1>(info.param);
    return std::string(ProgramName(std::get<0>(info.param))) + "_" + held.Key + "_on_" +
           held.Window;
}

INSTANTIATE_TEST_SUITE_P(LinuxTitle, HeldKeyTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux),
                                            HeldKeysOnTitle),
                         HeldKeyName);
INSTANTIATE_TEST_SUITE_P(LinuxGame, HeldKeyTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux), HeldKeysOnGame),
                         HeldKeyName);
INSTANTIATE_TEST_SUITE_P(WindowsGame, HeldKeyTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            HeldKeysOnGame),
                         HeldKeyName);
INSTANTIATE_TEST_SUITE_P(WindowsTitle, HeldKeyTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            HeldKeysOnTitle),
                         HeldKeyName);
INSTANTIATE_TEST_SUITE_P(Linux, HeldLetterTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, HeldLetterTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);

TEST_P(DesktopTest, OneClickOpensOneWindow) {
    const QRect area = desktop.Geometry(title);
    desktop.Click(area.topLeft() + StartButtonMiddle());
    const WindowId game = WaitForWindow(Caption, GameSize);
    ASSERT_NE(game, NoWindow) << Windows();
    TDesktopClient::Pause(500);
    EXPECT_TRUE(desktop.WindowsNamed(DialogName).empty()) << Windows();
}

// ---- The close box ----

// How the player closes a window: the window manager's close request (as a taskbar's menu sends
// it), or a click on the close box of the window's frame.
enum class TClosing { Request, CloseBox };

class CloseBoxTest : public Scenario,
                     public ::testing::WithParamInterface<std::tuple<TProgramKind, TClosing>> {
protected:
    CloseBoxTest()
        : Scenario(std::get<0>(GetParam())) {}
    void SetUp() override { Begin(); }

    void Close(WindowId window) {
        if (std::get<1>(GetParam()) == TClosing::Request) {
            desktop.Close(window);
        } else {
            ASSERT_TRUE(desktop.ClickCloseBox(window)) << "no caption bar on the window";
        }
    }
};

TEST_P(CloseBoxTest, OnTheGameWindowAbandonsTheGameWithoutANotice) {
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    desktop.Tap("Q"); // a game under way
    TDesktopClient::Pause(300);
    ASSERT_NO_FATAL_FAILURE(Close(game));
    EXPECT_TRUE(Gone(Caption, GameSize)) << Windows();
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == title; })) << Windows();
    TDesktopClient::Pause(500); // time for a notice that should not come
    EXPECT_TRUE(Notices().empty()) << Windows();
    EXPECT_TRUE(program.Running());
    // The title window starts another game.
    EXPECT_NE(OpenGame(), NoWindow) << Windows();
}

TEST_P(CloseBoxTest, OnTheTitleWindowEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(Close(title));
    ASSERT_TRUE(desktop.WaitUntil([&] { return !program.Running(); }, 10000)) << Windows();
    EXPECT_EQ(program.ExitStatus(), 0);
}

std::string ClosingName(const ::testing::TestParamInfo<std::tuple<TProgramKind, TClosing>>& info) {
    return std::string(ProgramName(std::get<0>(info.param))) +
           (std::get<1>(info.param) == TClosing::Request ? "_by_request" : "_by_click");
}

const auto Closings = ::testing::Values(TClosing::Request, TClosing::CloseBox);
INSTANTIATE_TEST_SUITE_P(Linux, CloseBoxTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux), Closings),
                         ClosingName);
INSTANTIATE_TEST_SUITE_P(Windows, CloseBoxTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows), Closings),
                         ClosingName);

// The proposal dialog has no caption bar, so no close box; the window manager's close request
// still reaches it.
TEST_P(DesktopTest, ClosingTheProposalDialogLeavesTheQuestionAsItWas) {
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    desktop.Tap("Return"); // "Proposer un mot"
    const WindowId dialog = WaitForWindow(DialogName);
    ASSERT_NE(dialog, NoWindow) << Windows();
    desktop.Tap("Z");
    desktop.Close(dialog);
    EXPECT_TRUE(Gone(DialogName)) << Windows();
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == game; })) << Windows();
    TDesktopClient::Pause(500); // a proposal "Z" would have lost the question, with a notice
    EXPECT_TRUE(Notices().empty()) << Windows();
}

// ---- A paste from another program ----

// A text another program offers, pasted into the proposal field on the word list ZOO; `Found`:
// what is kept of it is the word, else nothing is kept.
struct TOfferedText {
    const char* Name;
    const char* Utf8;
    bool Found;
};

const std::array<TOfferedText, 3> OfferedTexts{
    TOfferedText{"SmallLettersBetweenBlanksAndLineEnds", "  zoo \n", true},
    TOfferedText{"CircumflexesFoldDigitsAndSignsLeftOut", " z\u00f4\u00f4-1!", true},
    TOfferedText{"BlanksDigitsAndSignsOnly", " 1-2 ;\t", false},
};

// How the text is offered and pasted: the clipboard with Shift+Insert, or the X selection (the
// text highlighted in the other program) with the middle button, which only the Linux program
// pastes.
enum class TPasting { ClipboardByShiftInsert, SelectionByMiddleButton };

using TPasteCase = std::tuple<TProgramKind, TPasting, TOfferedText>;

std::string PasteCaseName(const ::testing::TestParamInfo<TPasteCase>& info) {
    const auto& [kind, pasting, text] = info.param;
    return std::string(ProgramName(kind)) +
           (pasting == TPasting::ClipboardByShiftInsert ? "_clipboard_" : "_selection_") +
           text.Name;
}

// Both programs paste what another program offers at the caret, kept as typing it would have
// been kept: the letters in capitals, "ô" as "O", all else left out.
class PasteFromAnotherProgramTest : public Scenario,
                                    public ::testing::WithParamInterface<TPasteCase> {
protected:
    PasteFromAnotherProgramTest()
        : Scenario(std::get<0>(GetParam())) {}

    // The notice of the question's end, once dismissed: its height.
    int EndOfQuestion(WindowId game) {
        const WindowId notice = WaitForNotice();
        const int height = notice == NoWindow ? 0 : desktop.Geometry(notice).height();
        desktop.Tap("Return");
        desktop.WaitUntil([&] { return desktop.ActiveWindow() == game; });
        TDesktopClient::Pause(SettleMs());
        return height;
    }
};

TEST_P(PasteFromAnotherProgramTest, KeepsWhatTypingTheTextWouldHaveKept) {
    const auto& [kind, pasting, text] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Begin(96, behaviour::TSetup{"ZOO\r\n", 1, {}}));
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    desktop.Tap("Return"); // "Proposer un mot"
    const WindowId dialog = WaitForWindow(DialogName);
    ASSERT_NE(dialog, NoWindow) << Windows();
    const bool bySelection = pasting == TPasting::SelectionByMiddleButton;
    ASSERT_TRUE(driver.Offer(bySelection ? "PRIMARY" : "CLIPBOARD", text.Utf8)) << Windows();
    if (bySelection) {
        const layout::TControl& field = layout::ControlNamed(layout::ProposalDialog, "Edit1");
        desktop.Click(desktop.Geometry(dialog).topLeft() +
                          QPoint(field.Left + field.Width / 2, field.Top + field.Height / 2),
                      2);
    } else {
        desktop.Chord({"Shift_L", "Insert"});
    }
    TDesktopClient::Pause(SettleMs());
    desktop.Tap("Return"); // OK
    if (!text.Found) {
        EXPECT_NE(WaitForWindow("Erreur"), NoWindow)
            << "the field was not left empty; windows: " << Windows();
        return;
    }
    // The word found gives the one-line notice; a wrong word, the one with the word on its third
    // line.
    const int found = EndOfQuestion(game);
    ASSERT_GT(found, 0) << "no notice of the proposal; windows: " << Windows();
    desktop.Tap("Return");
    ASSERT_NE(WaitForWindow(DialogName), NoWindow) << Windows();
    desktop.Tap("Q");
    desktop.Tap("Return");
    EXPECT_LT(found, EndOfQuestion(game)) << "the pasted text was not the word ZOO";
}

INSTANTIATE_TEST_SUITE_P(Linux, PasteFromAnotherProgramTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux),
                                            ::testing::Values(TPasting::ClipboardByShiftInsert,
                                                              TPasting::SelectionByMiddleButton),
                                            ::testing::ValuesIn(OfferedTexts)),
                         PasteCaseName);
INSTANTIATE_TEST_SUITE_P(Windows, PasteFromAnotherProgramTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            ::testing::Values(TPasting::ClipboardByShiftInsert),
                                            ::testing::ValuesIn(OfferedTexts)),
                         PasteCaseName);

// ---- A scaled screen ----

// The screen at a resolution above 96 dpi: each window keeps its layout, scaled by dpi/96, and
// still works.
class ScaledWindowTest : public Scenario,
                         public ::testing::WithParamInterface<std::tuple<TProgramKind, int>> {
protected:
    ScaledWindowTest()
        : Scenario(std::get<0>(GetParam())) {}
    void SetUp() override { Begin(Dpi()); }

    int Dpi() const { return std::get<1>(GetParam()); }
    QSize Scaled(QSize size) const {
        return {(size.width() * Dpi() + 48) / 96, (size.height() * Dpi() + 48) / 96};
    }
    // Within a pixel of the scaled size, for the rounding of the scale factor.
    ::testing::AssertionResult ScaledFrom(QSize size, QSize base) const {
        const QSize expected = Scaled(base);
        if (std::abs(size.width() - expected.width()) <= 1 &&
            std::abs(size.height() - expected.height()) <= 1) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << size.width() << "x" << size.height() << " where " << expected.width() << "x"
               << expected.height() << " was expected at " << Dpi() << " dpi";
    }
};

TEST_P(ScaledWindowTest, TitleAndGameWindowsScaleAndPlay) {
    EXPECT_TRUE(ScaledFrom(desktop.Geometry(title).size(), TitleSize)) << "the title window";
    // "COMMENCER", where it lies once scaled.
    const QRect area = desktop.Geometry(title);
    desktop.Click(area.topLeft() + StartButtonMiddle() * Dpi() / 96);
    // The game window: the other window with the caption.
    WindowId game = NoWindow;
    desktop.WaitUntil([&] {
        for (const WindowId window : Titles()) {
            game = window != title ? window : game;
        }
        return game != NoWindow;
    });
    ASSERT_NE(game, NoWindow) << "no game window; windows: " << Windows();
    ASSERT_EQ(WaitForWindow(Caption, desktop.Geometry(game).size()), game) << Windows();
    EXPECT_TRUE(ScaledFrom(desktop.Geometry(game).size(), GameSize)) << "the game window";
    desktop.Tap("Return"); // "Proposer un mot"
    ASSERT_NE(WaitForWindow(DialogName), NoWindow) << Windows();
    desktop.Tap("Escape");
    EXPECT_TRUE(Gone(DialogName)) << Windows();
}

std::string DpiName(const ::testing::TestParamInfo<std::tuple<TProgramKind, int>>& info) {
    return std::string(ProgramName(std::get<0>(info.param))) + "_" +
           std::to_string(std::get<1>(info.param)) + "_dpi";
}

INSTANTIATE_TEST_SUITE_P(Linux, ScaledWindowTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Linux),
                                            ::testing::Values(96, 120, 144, 192)),
                         DpiName);
INSTANTIATE_TEST_SUITE_P(Windows, ScaledWindowTest,
                         ::testing::Combine(::testing::Values(TProgramKind::Windows),
                                            ::testing::Values(96, 120, 144, 192)),
                         DpiName);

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

class GlyphButtonTest : public DesktopTest {};

TEST_P(GlyphButtonTest, GlyphsSitFourPixelsLeftOfTheirCaptionsThePairCentred) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    desktop.Tap("Return");
    const WindowId dialog = WaitForWindow(DialogName);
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

INSTANTIATE_TEST_SUITE_P(Linux, GlyphButtonTest, ::testing::Values(TProgramKind::Linux),
                         ProgramTestName);
INSTANTIATE_TEST_SUITE_P(Windows, GlyphButtonTest, ::testing::Values(TProgramKind::Windows),
                         ProgramTestName);

TEST_P(DesktopTest, NoticeTextAndButtonAreCentred) {
    ASSERT_NE(OpenGame(), NoWindow) << Windows();
    const WindowId notice = RepeatALetter();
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
    // The text's ink with its smoothed edges: a system that smooths its message font draws a
    // thin letter such as the final "!" in grey only.
    const auto text = InkColumns(image, QRect(0, 0, image.width(), gap), TextInk);
    const int leftMargin = text.first;
    const int rightMargin = image.width() - 1 - text.second;
    if (GetParam() == TProgramKind::Windows) {
        // The system lays out its own boxes: the text at its margin, in a box as wide as the
        // system measures the text, which Wine 10 measures wider than it draws it (Tahoma's
        // hinted advances). The text starts at the margin and fits.
        EXPECT_GE(rightMargin, leftMargin - 2)
            << "text from " << text.first << " to " << text.second << " in " << image.width();
        EXPECT_NEAR(leftMargin, 12, 2) << "text from " << text.first;
    } else {
        EXPECT_NEAR(leftMargin, rightMargin, 2)
            << "text from " << text.first << " to " << text.second << " in " << image.width();
    }
    // The button: its caption's ink, centred.
    const auto ok =
        InkColumns(image, QRect(0, gap + 1, image.width(), image.height() - gap - 1), DarkText);
    EXPECT_NEAR(ok.first + ok.second, image.width() - 1, 6)
        << "\"OK\" from " << ok.first << " to " << ok.second << " in " << image.width();
    desktop.Tap("Return");
}

// ---- A whole game ----

TEST_P(DesktopTest, GameOfTwentyQuestionsPlayedToTheEnd) {
    const WindowId game = OpenGame();
    ASSERT_NE(game, NoWindow) << Windows();
    int notices = 0;
    for (int question = 1; question <= 20; ++question) {
        desktop.Tap("space"); // "Proposer un mot"
        ASSERT_NE(WaitForWindow(DialogName), NoWindow)
            << "question " << question << ": " << Windows();
        desktop.Tap("Z");
        desktop.Tap("Return"); // a wrong word loses the question
        ASSERT_NE(WaitForNotice(), NoWindow) << "question " << question << ": " << Windows();
        ++notices;
        desktop.Tap("Return");
        if (question < 20) {
            ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == game; }))
                << "question " << question << ": " << Windows();
        }
    }
    // The final score.
    ASSERT_NE(WaitForNotice(), NoWindow) << Windows();
    ++notices;
    desktop.Tap("Return");
    EXPECT_TRUE(Gone(Caption, GameSize)) << Windows();
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.ActiveWindow() == title; })) << Windows();
    EXPECT_EQ(notices, 21);
    EXPECT_TRUE(program.Running());
}

} // namespace
} // namespace vorla::testing
