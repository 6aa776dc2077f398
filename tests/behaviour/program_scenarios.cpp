// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program as the player starts it: the title window, opening the game from it and
// coming back, a whole game on the shipped list, a missing word list or picture.
#include "behaviour/scenario.h"
#include "oracle/game_texts.h"
#include "row_name.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorla::behaviour {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

namespace texts = testing::texts;

// Each scenario is a lambda handed to Play that starts the program, sends keys, clicks and close
// requests, and reads windows, labels and boxes back in between. Row tables vary how a game
// starts, how it ends or which resource is left out, and name the driver capabilities the row
// depends on. A scenario dismisses an open box before it goes on, and the driver's list of boxes
// keeps the dismissed ones, so counts taken at the end cover the run so far. One check of the
// waiting title window is shared by the scenarios that start there or come back to it.
constexpr std::uint32_t Brown = 0x1F1106;

// For rows that read label texts or the focus and play no particular word list.
const TNeeds ControlsRead{{TCapability::Controls}};
// On the word list ZOO, its notices and controls read.
const TNeeds ZooRead{{TCapability::Resources, TCapability::Controls, TCapability::BoxContents}};

// A list of many words, so that two draws seldom give the same.
const std::string Words = "ARBRE\r\nBATEAU\r\nCHEVAL\r\nDRAGON\r\nETOILE\r\nFLEUVE\r\nGIRAFE\r\n"
                          "HIBOU\r\nIGLOO\r\nJARDIN\r\nKAYAK\r\nLAPIN\r\nMOULIN\r\nNUAGE\r\n"
                          "OISEAU\r\nPOMME\r\nQUILLE\r\nRENARD\r\nSAPIN\r\nTORTUE\r\n";

// The focus is part of the check because callers go on with Enter or Space, which start a game
// only through the focused Button1, the one labelled COMMENCER.
void ExpectTitleWaitingWithFocusOnCommencer(TDriver& driver) {
    EXPECT_TRUE(driver.Shown(TWindow::Title));
    EXPECT_TRUE(driver.Active(TWindow::Title));
    EXPECT_TRUE(driver.Enabled(TWindow::Title));
    EXPECT_EQ(driver.Focus(), "Button1");
    EXPECT_FALSE(driver.Shown(TWindow::Game));
}

// ---- Starting a game from the title window ----

struct StartRow {
    std::string name;
    // Called with the title window waiting; it has to leave the game window open and in front.
    std::function<void(TDriver&)> start;
    TNeeds needs = {};
};

class TitleStart : public ::testing::TestWithParam<StartRow> {};

// The title stays visible but disabled under the game, and closing the game has to undo that: the
// same check runs before the start and after the close.
TEST_P(TitleStart, OpensTheGameWindowAtTheFirstQuestionOverTheDisabledTitle) {
    const StartRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartProgram();
        ExpectTitleWaitingWithFocusOnCommencer(driver);
        row.start(driver);
        EXPECT_TRUE(driver.Shown(TWindow::Game));
        EXPECT_TRUE(driver.Active(TWindow::Game));
        EXPECT_TRUE(driver.Shown(TWindow::Title));
        EXPECT_FALSE(driver.Enabled(TWindow::Title));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
        driver.Close(TWindow::Game);
        ExpectTitleWaitingWithFocusOnCommencer(driver);
        EXPECT_TRUE(driver.Boxes().empty());
    });
}

// The rows differ only in the event that starts the game. The keypad's Enter is a key of its own
// for the driver, so that row asks for one capability more.
INSTANTIATE_TEST_SUITE_P(
    Keys, TitleStart,
    ::testing::ValuesIn(Playable<StartRow>(
        "TitleStart",
        {
            StartRow{"Enter", [](TDriver& driver) { driver.Press(TKey::Enter); }, ControlsRead},
            StartRow{"KeypadEnter", [](TDriver& driver) { driver.Press(TKey::KeypadEnter); },
                     TNeeds{{TCapability::KeypadEnter, TCapability::Controls}}},
            StartRow{"Space", [](TDriver& driver) { driver.Press(TKey::Space); }, ControlsRead},
            StartRow{"ClickOnCommencer",
                     [](TDriver& driver) { driver.Click(TWindow::Title, "Button1"); },
                     ControlsRead},
        })),
    testing::RowName());

// ---- Back on the title window ----

struct EndRow {
    std::string name;
    bool finished; // played to the end, or abandoned by the close box
    TNeeds needs = {};
};

class TitleAfterGame : public ::testing::TestWithParam<EndRow> {};

// Plays one game to either end, then starts a second in the same program run, so anything left
// over from the first would show in the second's labels.
TEST_P(TitleAfterGame, TitleIsActiveAgainAndTheNextGameStartsAtTheFirstQuestion) {
    const bool finished = GetParam().finished;
    Play([finished](TDriver& driver) {
        // A setup holds the word list (nullopt for the shipped one), the seed and the names of the
        // resources to leave out, here none.
        driver.StartProgram(TSetup{Zoo, Seed, {}});
        driver.Press(TKey::Enter);
        // A failed ASSERT returns from the lambda only, which skips the steps that need the game
        // window.
        ASSERT_TRUE(driver.Shown(TWindow::Game));
        if (finished) {
            for (int question = 1; question <= 20; ++question) {
                // On ZOO a single o wins the question, so twenty rounds of one letter and one
                // dismissal reach the end of the game with the full score of 20.
                driver.Type("o");
                ExpectNotice(driver.Box(), texts::Won);
                driver.Dismiss(TDismiss::Click);
            }
            ExpectNotice(driver.Box(), texts::Finished(20));
            driver.Dismiss(TDismiss::Click);
        } else {
            // A letter that is not in ZOO, so the game is abandoned with a miss already counted.
            driver.Type("a");
            driver.Close(TWindow::Game);
        }
        ExpectTitleWaitingWithFocusOnCommencer(driver);
        // Dismissed boxes still count: twenty won notices and the final score make 21, while
        // closing the game window early brings up none.
        EXPECT_EQ(driver.Boxes().size(), finished ? 21u : 0u);

        // Works only because the focus is back on Button1, as just checked.
        driver.Press(TKey::Space);
        EXPECT_TRUE(driver.Shown(TWindow::Game));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
        EXPECT_EQ(driver.Text(TWindow::Game, "Label3"), texts::Score(0));
        // The letter typed in the abandoned game must not show here: the new game starts with an
        // empty Label4.
        EXPECT_EQ(driver.Text(TWindow::Game, "Label4"), "");
        driver.Close(TWindow::Game);
        ExpectTitleWaitingWithFocusOnCommencer(driver);
    });
}

INSTANTIATE_TEST_SUITE_P(Ends, TitleAfterGame,
                         ::testing::ValuesIn(Playable<EndRow>("TitleAfterGame",
                                                              {EndRow{"Abandoned", false, ZooRead},
                                                               EndRow{"Finished", true, ZooRead}})),
                         testing::RowName());

// ---- The title window on its own, the program's start and end ----

std::vector<TScenario> TitleScenarios() {
    // Each entry is a name, the steps to play and the capabilities they need; every entry starts
    // the program or the game for itself, so their order does not matter.
    return {
        {"StartsOnTheTitleWindowAndEndsWithExitCodeZeroWhenItCloses",
         [](TDriver& driver) {
             driver.StartProgram();
             ExpectTitleWaitingWithFocusOnCommencer(driver);
             EXPECT_FALSE(driver.Shown(TWindow::Proposal));
             EXPECT_EQ(driver.Text(TWindow::Title, "Label1"), "VORLA");
             EXPECT_EQ(driver.Text(TWindow::Title, "Button1"), "COMMENCER");
             // The result has no value while the program runs, which sets "still running" apart
             // from an exit with code 0.
             EXPECT_EQ(driver.Result(), std::nullopt);
             driver.Close(TWindow::Title);
             EXPECT_EQ(driver.Result(), 0);
             EXPECT_FALSE(driver.Shown(TWindow::Title));
             EXPECT_TRUE(driver.Boxes().empty());
         },
         ControlsRead},
        {"BrownBackgroundWithThePictureAtTheLeft",
         [](TDriver& driver) {
             driver.StartProgram();
             // Two points to the right of the picture; the third, at 120, 248, lies on the picture
             // and so must not be brown.
             EXPECT_EQ(driver.PixelAt(TWindow::Title, 640, 240), Brown);
             EXPECT_EQ(driver.PixelAt(TWindow::Title, 650, 240), Brown);
             EXPECT_NE(driver.PixelAt(TWindow::Title, 120, 248), Brown);
         },
         TNeeds{{TCapability::Pixels}}},
        {"EscapeAndOtherKeysDoNothing",
         [](TDriver& driver) {
             driver.StartProgram();
             driver.Press(TKey::Escape);
             driver.Type("a");
             // Shift+Enter must not count as Enter, which would start a game from the focused
             // button.
             driver.Press(TKey::ShiftEnter);
             driver.Click(TWindow::Title, "Label1");
             ExpectTitleWaitingWithFocusOnCommencer(driver);
             EXPECT_TRUE(driver.Boxes().empty());
             EXPECT_EQ(driver.Result(), std::nullopt);
         },
         ControlsRead},
        {"WhileTheGameIsOpenTheTitleTakesNoInputAndCannotBeClosed",
         [](TDriver& driver) {
             driver.StartProgram(TSetup{Zoo, Seed, {}});
             driver.Press(TKey::Enter);
             ASSERT_TRUE(driver.Shown(TWindow::Game));
             // Both events go to the disabled title window and must be lost: the click may not
             // open a second game, nor the close request end the program.
             driver.Click(TWindow::Title, "Button1");
             driver.Close(TWindow::Title);
             EXPECT_TRUE(driver.Shown(TWindow::Title));
             EXPECT_TRUE(driver.Shown(TWindow::Game));
             EXPECT_TRUE(driver.Active(TWindow::Game));
             EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(1));
             EXPECT_EQ(driver.Result(), std::nullopt);
             // A second opening of the game window would have raised an error box.
             EXPECT_TRUE(driver.Boxes().empty());
             driver.Close(TWindow::Game);
             ExpectTitleWaitingWithFocusOnCommencer(driver);
             // The same request that was ignored above now ends the program, since closing the
             // game has enabled the title window again.
             driver.Close(TWindow::Title);
             EXPECT_EQ(driver.Result(), 0);
         },
         ZooRead},
        // Seeded a second time, the generator would draw the first game's words again: the
        // scenario's seed is given right after each seeding.
        {"GeneratorIsSeededOncePerRun",
         [](TDriver& driver) {
             driver.StartProgram(TSetup{Words, Seed, {}});
             std::vector<std::string> firstWords;
             for (int game = 0; game < 2; ++game) {
                 driver.Press(TKey::Enter);
                 ASSERT_TRUE(driver.Shown(TWindow::Game));
                 // The word is read before the game is closed, while its state can still be seen.
                 firstWords.push_back(driver.Game().Word);
                 driver.Close(TWindow::Game);
             }
             // Both entries exist here, because a failed ASSERT in the loop would have left the
             // lambda. The words differ only if the second game draws on from where the first left
             // the generator.
             EXPECT_NE(firstWords[0], firstWords[1]);
         },
         TNeeds{{TCapability::GameState, TCapability::Resources}}},
        {"MissingTitlePictureLeavesTheBrownBackgroundInItsPlace",
         [](TDriver& driver) {
             driver.StartProgram(TSetup{std::nullopt, Seed, {"TITRE"}});
             // The missing picture raises an error box at the start, and the title window shows
             // only once that is dismissed.
             driver.Dismiss(TDismiss::Click);
             // The same point that must not be brown when the picture is there.
             EXPECT_EQ(driver.PixelAt(TWindow::Title, 120, 248), Brown);
         },
         TNeeds{{TCapability::Resources, TCapability::Pixels}}},
        {"MissingTileLeavesTheGameGoingWithoutAWord",
         [](TDriver& driver) {
             // Goes straight to the game with no title window step, hence the WindowAlone
             // capability.
             driver.StartGame(TSetup{Zoo, Seed, {"FOND"}});
             driver.Type("a");
             EXPECT_TRUE(driver.Boxes().empty());
             // The a is not in ZOO, so one miss proves that the letter was still judged without
             // the tile. Unlike LISTE and TITRE, a missing FOND brings up no box.
             EXPECT_EQ(driver.Game().Misses, 1);
         },
         TNeeds{{TCapability::Resources, TCapability::WindowAlone, TCapability::GameState}}},
    };
}

class TitleWindow : public ::testing::TestWithParam<TScenario> {};

TEST_P(TitleWindow, Plays) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Program, TitleWindow,
                         ::testing::ValuesIn(Playable("TitleWindow", TitleScenarios())),
                         testing::RowName());

// ---- A missing resource ----

struct MissingRow {
    std::string name;
    // Used twice: left out of the setup, and expected by name in the error box.
    std::string resource;
    // Its text, and the title window's focus once it is dismissed.
    TNeeds needs = ZooRead;
};

class MissingResource : public ::testing::TestWithParam<MissingRow> {};

TEST_P(MissingResource, GivesTheErrorBoxBeforeTheTitleWindowAndTheProgramRunsOn) {
    const MissingRow& row = GetParam();
    Play([&](TDriver& driver) {
        driver.StartProgram(TSetup{std::nullopt, Seed, {row.resource}});
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one.
        ExpectErrorBox(driver.Box(), "Ressource " + row.resource +
                                         " non trouv\xE9"
                                         "e");
        // The box comes up during the start, so the title window must still be hidden until the
        // dismissal.
        EXPECT_FALSE(driver.Shown(TWindow::Title));
        driver.Dismiss(TDismiss::Click);
        ExpectTitleWaitingWithFocusOnCommencer(driver);
        // The dismissed box is still listed, so a count of one means that no second error followed
        // it.
        EXPECT_EQ(driver.Boxes().size(), 1u);
        driver.Close(TWindow::Title);
        EXPECT_EQ(driver.Result(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Program, MissingResource,
    ::testing::ValuesIn(Playable<MissingRow>("MissingResource",
                                             {
                                                 MissingRow{"WordList", "LISTE"},
                                                 // The title window then shows without it.
                                                 MissingRow{"TitlePicture", "TITRE"},
                                             })),
    testing::RowName());

// ---- A whole game on the shipped list ----

// Twenty questions on the shipped list, each answered a third way: letter by letter, by eleven
// misses, or proposed whole in small letters; then the final score and the title window again.
TEST(WholeGame, TwentyQuestionsThreeWaysToTheFinalScore) {
    Play([](TDriver& driver) {
        driver.StartProgram(TSetup{std::nullopt, Seed, {}});
        driver.Click(TWindow::Title, "Button1");
        ASSERT_TRUE(driver.Shown(TWindow::Game));
        // Collects the text of every box in the order it should appear, for the comparison at the
        // end.
        std::vector<std::string> expected;
        for (int question = 1; question <= 20; ++question) {
            SCOPED_TRACE(::testing::Message() << "question " << question);
            const std::string word = driver.Game().Word;
            // The way to answer is chosen from the loop's number, so the game has to be on the
            // same question before anything is typed.
            ASSERT_EQ(driver.Game().Question, question);
            if (question % 3 == 1) { // each letter once
                std::string letters;
                // Repeated letters are dropped, so KAYAK is typed as KAY and no key follows the
                // winning one.
                for (const char letter : word) {
                    if (letters.find(letter) == std::string::npos) {
                        letters += letter;
                    }
                }
                driver.Type(letters);
                expected.push_back(texts::Won);
            } else if (question % 3 == 2) {
                std::string misses;
                // Takes letters from A upwards that the word lacks until there are eleven: for
                // KAYAK, B to J, then L and M. This relies on the word being in capitals and
                // having at most 15 different letters.
                for (char letter = 'A'; misses.size() < 11; ++letter) {
                    if (word.find(letter) == std::string::npos) {
                        misses += letter;
                    }
                }
                driver.Type(misses);
                expected.push_back(texts::Lost(word));
            } else {
                driver.Press(TKey::Enter);
                // Without the dialog in front, the letters below would be played as single guesses
                // in the game window.
                ASSERT_TRUE(driver.Shown(TWindow::Proposal));
                std::string small = word;
                for (char& letter : small) {
                    // The cast matters because tolower is undefined for a negative char other than
                    // EOF.
                    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                }
                driver.Type(small);
                driver.Press(TKey::Enter);
                expected.push_back(texts::Won);
            }
            ExpectNotice(driver.Box(), expected.back());
            if (question == 20) {
                // The label must stay at 20 while the last notice is up, not move on to a 21st
                // question.
                EXPECT_EQ(driver.Text(TWindow::Game, "Label2"), texts::Question(20));
            }
            driver.Dismiss(TDismiss::Enter);
        }
        // Questions 2, 5, 8, 11, 14, 17 and 20 are lost, seven in all, which leaves 13 of the
        // twenty won.
        expected.push_back(texts::Finished(13));
        ExpectNotice(driver.Box(), texts::Finished(13));
        driver.Dismiss(TDismiss::Enter);
        std::vector<std::string> shown;
        for (const TBox& box : driver.Boxes()) {
            shown.push_back(box.Text);
        }
        // Compares all 21 texts in order, so an extra, missing or misplaced box fails even if each
        // notice looked right when it was open.
        EXPECT_EQ(shown, expected);
        ExpectTitleWaitingWithFocusOnCommencer(driver);
        driver.Close(TWindow::Title);
        EXPECT_EQ(driver.Result(), 0);
    });
}

} // namespace
} // namespace vorla::behaviour
