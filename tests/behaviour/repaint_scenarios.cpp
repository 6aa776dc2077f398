// SPDX-License-Identifier: GPL-2.0-or-later
// After every move of a game the game window shows what a paint of the whole window would show:
// a move repaints only what it changes, and what it changes must cover every pixel the old and
// the new texts and strokes ink (a shorter text over a longer one, a smoothed edge past a letter's
// advance width). Played at every scale the front end's runs give the screen.
#include "behaviour/scenario.h"
#include "row_name.h"

#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla::behaviour {
namespace {

std::string Hex(std::uint32_t colour) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "#%06X", static_cast<unsigned>(colour));
    return text.data();
}

// The game window as shown, against the same window painted whole again.
void ExpectAsRepaintedWhole(TDriver& driver, const std::string& when) {
    const TPicture shown = driver.Picture(TWindow::Game);
    driver.RepaintWhole(TWindow::Game);
    const TPicture whole = driver.Picture(TWindow::Game);
    ASSERT_EQ(shown.Width, whole.Width) << when;
    ASSERT_EQ(shown.Height, whole.Height) << when;
    ASSERT_GT(shown.Width * shown.Height, 0) << when;
    int differing = 0;
    std::string first;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.Width) +
                static_cast<std::size_t>(x);
            if (shown.Pixels[at] != whole.Pixels[at]) {
                if (differing++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                            Hex(shown.Pixels[at]) + " where a whole repaint shows " +
                            Hex(whole.Pixels[at]);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << when << ": " << differing
                            << " pixels differ from the window painted whole; the first at "
                            << first;
}

const std::string Abaissaient = "ABAISSAIENT\r\n";

// Proposes `word` through the dialog, opened and closed with Enter.
void Propose(TDriver& driver, const std::string& word) {
    driver.Press(TKey::Enter);
    driver.Type(word);
    driver.Press(TKey::Enter);
}

// ZOO won or lost by the letters `typed`, then the word `proposed` when there is one: the game
// window under the notice, then at the next question (the tried letters gone).
std::function<void(TDriver&)> WordDecided(std::string typed, std::string proposed,
                                          std::string outcome) {
    return [typed = std::move(typed), proposed = std::move(proposed),
            outcome = std::move(outcome)](TDriver& driver) {
        driver.StartGame(WordList(Zoo));
        driver.Type(typed);
        if (!proposed.empty()) {
            Propose(driver, proposed);
        }
        ExpectAsRepaintedWhole(driver, "under the notice of the " + outcome + " word");
        driver.Dismiss(TDismiss::Enter);
        ExpectAsRepaintedWhole(driver, "at the next question");
    };
}

std::vector<TScenario> Moves() {
    const TNeeds needs{{TCapability::Repaint, TCapability::Resources}};
    return {
        {"FirstQuestion",
         [](TDriver& driver) {
             driver.StartGame(WordList(Abaissaient));
             ExpectAsRepaintedWhole(driver, "the first question");
         },
         needs},
        {"RightLetter",
         [](TDriver& driver) {
             driver.StartGame(WordList(Abaissaient));
             driver.Type("s");
             ExpectAsRepaintedWhole(driver, "after S");
             driver.Type("a");
             ExpectAsRepaintedWhole(driver, "after A, the shown first letter");
         },
         needs},
        {"WrongLetters",
         [](TDriver& driver) {
             driver.StartGame(WordList(Abaissaient));
             // One stroke of the figure after another, the tried letters growing.
             for (const char letter : std::string("bcdfghjk")) {
                 driver.Type(std::string(1, letter));
                 ExpectAsRepaintedWhole(driver, std::string("after ") + letter);
             }
         },
         needs},
        {"RepeatedLetter",
         [](TDriver& driver) {
             driver.StartGame(WordList(Abaissaient));
             driver.Type("xx");
             ExpectAsRepaintedWhole(driver, "under the repeated letter's notice");
             driver.Dismiss(TDismiss::Enter);
             ExpectAsRepaintedWhole(driver, "once the notice is gone");
         },
         needs},
        {"WonByLetter", WordDecided("o", "", "won"), needs},
        {"LostByTheEleventhMiss", WordDecided(std::string(Misses), "", "lost"), needs},
        {"RightProposal", WordDecided("ab", "zoo", "won"), needs},
        {"WrongProposal", WordDecided("ab", "zut", "lost"), needs},
        {"CancelledProposal",
         [](TDriver& driver) {
             driver.StartGame(WordList(Zoo));
             driver.Press(TKey::Enter);
             driver.Type("zut");
             driver.Press(TKey::Escape);
             ExpectAsRepaintedWhole(driver, "once the dialog is gone");
         },
         needs},
        {"LongerWordAfterAShorterOneAndTheReverse",
         [](TDriver& driver) {
             driver.StartGame(WordList("ZOO\r\nABRICOTIER\r\n"));
             bool longerAfterShorter = false;
             bool shorterAfterLonger = false;
             std::size_t length = driver.Text(TWindow::Game, "Label1").size();
             for (int question = 1; question < 20 && !(longerAfterShorter && shorterAfterLonger);
                  ++question) {
                 driver.Type("q");
                 Propose(driver, "zut");
                 driver.Dismiss(TDismiss::Enter);
                 const std::size_t next = driver.Text(TWindow::Game, "Label1").size();
                 longerAfterShorter = longerAfterShorter || next > length;
                 shorterAfterLonger = shorterAfterLonger || next < length;
                 ExpectAsRepaintedWhole(driver, "at question " + std::to_string(question + 1) +
                                                    ", a word of " + std::to_string(next) +
                                                    " letters after one of " +
                                                    std::to_string(length));
                 length = next;
             }
             EXPECT_TRUE(longerAfterShorter && shorterAfterLonger)
                 << "the seed never gave both a longer and a shorter word next";
         },
         needs},
        {"FinalScore",
         [](TDriver& driver) {
             driver.StartGame(WordList(Zoo));
             for (int question = 1; question < 20; ++question) {
                 driver.Type(question % 2 == 0 ? "o" : "k");
                 if (question % 2 != 0) {
                     Propose(driver, "zut");
                 }
                 driver.Dismiss(TDismiss::Enter);
             }
             ExpectAsRepaintedWhole(driver, "at the twentieth question");
             driver.Type("o");
             ExpectAsRepaintedWhole(driver, "under the last word's notice");
             driver.Dismiss(TDismiss::Enter);
             ExpectAsRepaintedWhole(driver, "under the final score");
         },
         needs},
    };
}

class Repainting : public ::testing::TestWithParam<TScenario> {};

TEST_P(Repainting, ShowsWhatAWholeRepaintShows) {
    Play(GetParam().play);
}

INSTANTIATE_TEST_SUITE_P(Moves, Repainting, ::testing::ValuesIn(Playable("Repainting", Moves())),
                         testing::RowName());

} // namespace
} // namespace vorla::behaviour
