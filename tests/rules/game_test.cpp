// SPDX-License-Identifier: GPL-2.0-or-later
#include "oracle/game_texts.h"
#include "recording_view.h"
#include "row_name.h"
#include "rules/game.h"
#include "rules/word_list.h"
#include "runtime/exceptions.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PrintTo; // GoogleTest prints a row as its name
using Calls = std::vector<std::string>;

// The texts the player reads, as the view is told them.
const std::string Won = "ShowNotice(" + testing::texts::Won + ")";
const std::string Repeated = "ShowNotice(" + testing::texts::RepeatedLetter + ")";

// The word goes in exactly as the list holds it, so a trailing blank in the list must also appear
// here.
std::string Lost(const std::string& word) {
    return "ShowNotice(" + testing::texts::Lost(word) + ")";
}

std::string ScoreLine(int score) {
    return "ShowScore(" + testing::texts::Score(score) + ")";
}

std::string QuestionLine(int number) {
    return "ShowQuestion(" + testing::texts::Question(number) + ")";
}

// What the view is told when a question opens: cleared figure, score, question, tried, pattern.
Calls Opening(int question, int score, const std::string& pattern) {
    // Opening(2, 1, "Z--") stands for a cleared figure, score 1, question 2, no tried letters and
    // the pattern Z--. The order counts, since callers compare whole sequences.
    return {"RepaintGame(0)", ScoreLine(score), QuestionLine(question), "ShowTried()",
            "ShowPattern(" + pattern + ")"};
}

// The first list is taken by value, so the second is appended to a copy and callers can pass a
// braced list of the calls that come before an opening.
Calls Concat(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives each test its own word list, recording view and game. A test loads a list, starts a game,
// sends letters or proposals, then compares the text of the calls the view received. TakeCalls
// hands over the recorded calls and forgets them, so the next comparison sees only what came
// after; Calls leaves them in place. A function set as view.OnNotice runs while a notice is up,
// which lets a test look at the game's state in the middle of a move.
class GameTest : public ::testing::Test {
protected:
    // The game needs the view to be built and the view needs the game, so the link back is made
    // here, once both members exist.
    GameTest() { view.Attach(game); }

    // Gives the game a list of our own, as the embedded resource would.
    void UseWords(std::string_view listText) {
        // The resource stands in only until this function returns, so the list has to be loaded
        // before then. The words stay usable afterwards.
        const ScopedResource list(TWordList::ResourceName, ResourceType::RCData, listText);
        words.LoadFromResource();
    }

    // Starts a game on `listText` and forgets the calls of the start.
    void Start(std::string_view listText) {
        // The list must be loaded first, because StartGame picks a word at once and throws when
        // there is none.
        UseWords(listText);
        game.StartGame();
        view.TakeCalls();
    }

    // Letters keep going to the game even after one of them ends the question; any that follow
    // count for the next question.
    void Guess(std::string_view letters) {
        for (const char letter : letters) {
            game.GuessLetter(letter);
        }
    }

    // Members are built in the order they are declared, so words and view must stay above game,
    // whose initializer uses them.
    TWordList words;
    testing::TRecordingView view;
    TGame game{words, view};
};

TEST_F(GameTest, FieldsAreEmptyBeforeTheFirstGame) {
    EXPECT_EQ(game.CurrentWord(), "");
    EXPECT_EQ(game.WordLength(), 0);
    EXPECT_EQ(game.RevealedPattern(), "");
    EXPECT_EQ(game.TriedLetters(), (std::array<bool, 26>{}));
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_EQ(game.MissCount(), 0);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.QuestionNumber(), 0);
    EXPECT_EQ(TGame::MaxMisses, 11);
    EXPECT_EQ(TGame::QuestionsPerGame, 20);
}

// The list is loaded and ZOO would be the right answer, so the only thing holding the input back
// is that no game has been started.
TEST_F(GameTest, InputBeforeTheFirstGameChangesAndShowsNothing) {
    UseWords("ZOO\r\n");
    game.GuessLetter('Z');
    game.GuessLetter('X');
    game.ProposeWord("ZOO");
    EXPECT_THAT(view.Calls(), IsEmpty());
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_EQ(game.MissCount(), 0);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.QuestionNumber(), 0);
}

TEST_F(GameTest, StartGameOpensQuestionOneShowingOnlyTheFirstLetter) {
    UseWords("ABAISSAIENT\r\n");
    game.StartGame();
    // The literal is cut after \xB0 because a hex escape takes in all the hex digits that follow
    // it; joined to the 1 it would no longer be the single byte B0.
    EXPECT_THAT(view.Calls(), ElementsAre("RepaintGame(0)", "ShowScore(Score : 0/20)",
                                          "ShowQuestion(Question n\xB0"
                                          "1)",
                                          "ShowTried()", "ShowPattern(A----------)"));
    EXPECT_EQ(game.CurrentWord(), "ABAISSAIENT");
    EXPECT_EQ(game.WordLength(), 11);
    EXPECT_EQ(game.RevealedPattern(), "A----------");
    // The first letter is shown but does not count as tried, so the player may still type it.
    EXPECT_EQ(game.TriedLetters(), (std::array<bool, 26>{}));
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_EQ(game.QuestionNumber(), 1);
}

TEST_F(GameTest, TypingTheShownFirstLetterRevealsItsOtherPlaces) {
    Start("ABAISSAIENT\r\n");
    game.GuessLetter('A');
    // A stands at places 1, 3 and 7 of ABAISSAIENT. Place 1 was already showing; the guess adds
    // the other two.
    EXPECT_THAT(view.TakeCalls(), ElementsAre("ShowTried(A)", "ShowPattern(A-A---A----)"));
    EXPECT_TRUE(game.TriedLetters()[0]);
    EXPECT_EQ(game.TriedText(), "A");
    EXPECT_EQ(game.MissCount(), 0);
}

TEST_F(GameTest, TypingAFirstLetterFoundNowhereElseIsAHitNotAMiss) {
    Start("ZOO\r\n");
    game.GuessLetter('Z');
    // The pattern is sent again although it has not changed. What makes this a hit is that no
    // DrawFigure follows.
    EXPECT_THAT(view.TakeCalls(), ElementsAre("ShowTried(Z)", "ShowPattern(Z--)"));
    EXPECT_EQ(game.MissCount(), 0);
    EXPECT_TRUE(game.TriedLetters()['Z' - 'A']);
}

// Z shows from the start, so O, which fills places 2 and 3, completes the word without Z being
// typed. The score goes from 0 to 1 only after the notice has returned.
TEST_F(GameTest, ZooIsWonByTheSingleLetterOWithTheWholeWordOnDisplay) {
    Start("ZOO\r\n");
    view.OnNotice = [&](const std::string&) {
        // While "Gagné !" is up the completed word shows and the score has not moved yet.
        EXPECT_EQ(game.RevealedPattern(), "ZOO");
        EXPECT_EQ(game.Score(), 0);
    };
    game.GuessLetter('O');
    EXPECT_EQ(view.TakeCalls(),
              Concat({"ShowTried(O)", "ShowPattern(ZOO)", Won}, Opening(2, 1, "Z--")));
    EXPECT_EQ(game.Score(), 1);
    EXPECT_EQ(game.QuestionNumber(), 2);
}

TEST_F(GameTest, ALetterTypedAgainGivesOnlyItsNotice) {
    Start("ABAISSAIENT\r\n");
    // S is in the word and X is not, so both kinds of repeat are covered. X costs one miss the
    // first time and nothing the second, which is why the count stays at 1.
    Guess("SX");
    view.TakeCalls();
    game.GuessLetter('S');
    game.GuessLetter('X');
    EXPECT_THAT(view.TakeCalls(), ElementsAre(Repeated, Repeated));
    EXPECT_EQ(game.TriedText(), "SX");
    EXPECT_EQ(game.MissCount(), 1);
    EXPECT_EQ(game.RevealedPattern(), "A---SS-----");
}

TEST_F(GameTest, EachMissDrawsOneMoreStrokeAndTheEleventhComesBeforeTheLossNotice) {
    Start("ABAISSAIENT\r\n");
    // None of these letters is in the word.
    const std::string misses = "ZCDFGHJKLMO";
    // Covers the first ten letters: after letter i the tried text holds i + 1 letters and the
    // figure has i + 1 strokes, so Z gives ShowTried(Z) and DrawFigure(1). The eleventh letter is
    // sent separately below because it also ends the question.
    for (std::size_t i = 0; i + 1 < misses.size(); ++i) {
        game.GuessLetter(misses[i]);
        EXPECT_THAT(view.TakeCalls(), ElementsAre("ShowTried(" + misses.substr(0, i + 1) + ")",
                                                  "DrawFigure(" + std::to_string(i + 1) + ")"));
    }
    // The count must still be 11 while the loss notice is up; opening the next question is what
    // sets it back to 0.
    view.OnNotice = [&](const std::string&) {
        EXPECT_EQ(game.MissCount(), 11);
    };
    game.GuessLetter('O');
    EXPECT_EQ(view.TakeCalls(),
              Concat({"ShowTried(ZCDFGHJKLMO)", "DrawFigure(11)", Lost("ABAISSAIENT")},
                     Opening(2, 0, "A----------")));
    EXPECT_EQ(game.MissCount(), 0);
    EXPECT_EQ(game.Score(), 0);
}

// In a one-letter word the letter given at the start is the whole word, so the pattern has no dash
// left before anything is typed.
struct OneLetterCase {
    const char* name;
    std::string word;
    std::string others; // eleven letters that are not the word
};

// The parameter comes through WithParamInterface because GameTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class OneLetterWordTest : public GameTest, public ::testing::WithParamInterface<OneLetterCase> {};

TEST_P(OneLetterWordTest, IsShownWholeFromTheStartYetWonOnlyByTypingIt) {
    const OneLetterCase& c = GetParam();
    Start(c.word + "\r\n");
    EXPECT_EQ(game.RevealedPattern(), c.word);
    // A wrong letter must cost a stroke and leave question 1 open, even though the pattern is
    // already complete.
    game.GuessLetter(c.others[0]);
    EXPECT_THAT(view.TakeCalls(),
                ElementsAre("ShowTried(" + c.others.substr(0, 1) + ")", "DrawFigure(1)"));
    EXPECT_EQ(game.QuestionNumber(), 1);

    game.GuessLetter(c.word[0]);
    EXPECT_EQ(view.TakeCalls(), Concat({"ShowTried(" + c.others.substr(0, 1) + c.word + ")",
                                        "ShowPattern(" + c.word + ")", Won},
                                       Opening(2, 1, c.word)));
}

TEST_P(OneLetterWordTest, IsLostByElevenOtherLetters) {
    const OneLetterCase& c = GetParam();
    Start(c.word + "\r\n");
    Guess(c.others);
    const Calls calls = view.TakeCalls();
    // Eleven misses make two calls each (22), then come the loss notice and the five calls of the
    // next opening. Index 21 is therefore the last stroke and index 22 the notice.
    ASSERT_EQ(calls.size(), 22u + 1u + 5u);
    EXPECT_EQ(calls[21], "DrawFigure(11)");
    EXPECT_EQ(calls[22], Lost(c.word));
    EXPECT_EQ(game.QuestionNumber(), 2);
    EXPECT_EQ(game.Score(), 0);
}

TEST_P(OneLetterWordTest, IsWonByProposingIt) {
    const OneLetterCase& c = GetParam();
    Start(c.word + "\r\n");
    game.ProposeWord(c.word);
    EXPECT_EQ(view.TakeCalls(), Concat({Won}, Opening(2, 1, c.word)));
}

// The others must be eleven different letters without the word itself; a repeat would give a
// notice instead of a miss and upset the count of 28 calls.
INSTANTIATE_TEST_SUITE_P(Words, OneLetterWordTest,
                         ::testing::Values(OneLetterCase{"A", "A", "BCDEFGHIJKL"},
                                           OneLetterCase{"Y", "Y", "ABCDEFGHIJK"}),
                         testing::RowName{});

TEST_F(GameTest, TheScoreLineMovesOnlyWhenTheNextQuestionOpens) {
    Start("ZOO\r\n");
    view.OnNotice = [&](const std::string&) {
        EXPECT_EQ(game.Score(), 0);
        // The notice is recorded before this function runs, so it is already in the list, and it
        // must be the only entry.
        EXPECT_THAT(view.Calls(), ElementsAre(Won)); // no score line written yet
    };
    game.ProposeWord("ZOO");
    EXPECT_THAT(view.TakeCalls(), ElementsAre(Won, "RepaintGame(0)", "ShowScore(Score : 1/20)",
                                              "ShowQuestion(Question n\xB0"
                                              "2)",
                                              "ShowTried()", "ShowPattern(Z--)"));
}

struct ProposalCase {
    const char* name;
    std::string list;
    std::string proposal;
    bool wins;
    std::string word; // as the loss notice shows it
};

class ProposalTest : public GameTest, public ::testing::WithParamInterface<ProposalCase> {};

// Right or wrong, a proposal ends the question: one notice plus the five calls of the opening make
// six. The size is asserted first because the lines after it index into the list.
TEST_P(ProposalTest, WinsExactlyWhenEqualOnceBlanksAreTrimmed) {
    const ProposalCase& c = GetParam();
    Start(c.list);
    game.ProposeWord(c.proposal);
    const Calls calls = view.TakeCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], c.wins ? Won : Lost(c.word));
    EXPECT_EQ(calls[1], "RepaintGame(0)");
    EXPECT_EQ(calls[2], ScoreLine(c.wins ? 1 : 0));
    EXPECT_EQ(calls[3], QuestionLine(2));
    EXPECT_EQ(game.Score(), c.wins ? 1 : 0);
}

// The rows show which bytes are trimmed at the ends: space, tab, return, 01, 1F and NUL are, the
// no-break space A0 is not. Case and inner spaces count. The NUL row gives its length, 4, since a
// string built from the bare literal would stop before the NUL. Trimming affects the comparison
// only: the loss notice still shows "ZOO " with its blank.
INSTANTIATE_TEST_SUITE_P(
    Proposals, ProposalTest,
    ::testing::Values(ProposalCase{"Exact", "ZOO\r\n", "ZOO", true, ""},
                      ProposalCase{"LeadingAndTrailingSpaces", "ZOO\r\n", "  ZOO   ", true, ""},
                      ProposalCase{"ControlBytesAtTheEnds", "ZOO\r\n", "\x01\tZOO\r\x1F", true, ""},
                      ProposalCase{"NulAtTheEnd", "ZOO\r\n", std::string("ZOO\0", 4), true, ""},
                      ProposalCase{"LowerCaseLoses", "ZOO\r\n", "zoo", false, "ZOO"},
                      ProposalCase{"MixedCaseLoses", "ZOO\r\n", "Zoo", false, "ZOO"},
                      ProposalCase{"InnerSpaceLoses", "ZOO\r\n", "Z OO", false, "ZOO"},
                      ProposalCase{"PrefixLoses", "ZOO\r\n", "ZO", false, "ZOO"},
                      ProposalCase{"LongerWordLoses", "ZOO\r\n", "ZOOS", false, "ZOO"},
                      ProposalCase{"NoBreakSpaceIsNoBlank", "ZOO\r\n", "ZOO\xA0", false, "ZOO"},
                      ProposalCase{"BlankInTheListWordIsTrimmedToo", "ZOO \r\n", "ZOO", true, ""},
                      ProposalCase{"LossNoticeShowsTheUntrimmedWord", "ZOO \r\n", "ZOOS", false,
                                   "ZOO "}),
    testing::RowName{});

TEST_F(GameTest, AWrongProposalLeavesTheFigureUntilTheNextQuestion) {
    Start("ZOO\r\n");
    Guess("ABC");
    view.TakeCalls();
    view.OnNotice = [&](const std::string&) {
        // A, B and C are the three misses. The wrong proposal adds none, so the count is neither 4
        // nor 11 while the notice is up.
        EXPECT_EQ(game.MissCount(), 3);
    };
    game.ProposeWord("ZOOS");
    EXPECT_EQ(view.TakeCalls(), Concat({Lost("ZOO")}, Opening(2, 0, "Z--")));
    EXPECT_EQ(game.MissCount(), 0);
}

TEST_F(GameTest, AfterQuestionTwentyComeItsNoticeTheFinalScoreAndTheClose) {
    Start("ZOO\r\n");
    // Twelve questions are won and seven lost, leaving question 20 open with a score of 12.
    // Winning it by letter makes the 13 expected below.
    for (int question = 1; question <= 19; ++question) {
        game.ProposeWord(question <= 12 ? "ZOO" : "NON");
    }
    ASSERT_EQ(game.QuestionNumber(), 20);
    view.TakeCalls();
    game.GuessLetter('O');
    // The end starts like an opening, with a cleared figure and the new score, but the final
    // notice and the close take the place of the question, tried and pattern lines.
    EXPECT_THAT(view.TakeCalls(),
                ElementsAre("ShowTried(O)", "ShowPattern(ZOO)", Won, "RepaintGame(0)",
                            "ShowScore(Score : 13/20)", "ShowNotice(Fini !\n\nscore final : 13/20)",
                            "CloseGame"));
    // A finished game reads 21, one past QuestionsPerGame.
    EXPECT_EQ(game.QuestionNumber(), 21);
    EXPECT_EQ(game.Score(), 13);
    EXPECT_EQ(game.MissCount(), 0);
    // The last question's word and letters stay as they were.
    EXPECT_EQ(game.CurrentWord(), "ZOO");
    EXPECT_EQ(game.RevealedPattern(), "ZOO");
    EXPECT_EQ(game.TriedText(), "O");

    // The game window closes now; input arriving anyway changes and shows nothing.
    game.GuessLetter('Z');
    game.GuessLetter('X');
    game.ProposeWord("ZOO");
    EXPECT_THAT(view.Calls(), IsEmpty());
    EXPECT_EQ(game.Score(), 13);
    EXPECT_EQ(game.QuestionNumber(), 21);
    EXPECT_EQ(game.TriedText(), "O");
}

TEST_F(GameTest, AGameLostOnItsLastLetterDrawsTheStrokeThenTellsTheWordThenTheEnd) {
    UseWords("A\r\n");
    game.StartGame();
    for (int question = 1; question <= 19; ++question) {
        game.ProposeWord("B");
    }
    // Ten misses, so that L is the eleventh and ends both the question and the game. The stroke,
    // the loss notice and the final notice must come in that order.
    Guess("BCDEFGHIJK");
    view.TakeCalls();
    game.GuessLetter('L');
    EXPECT_THAT(view.TakeCalls(),
                ElementsAre("ShowTried(BCDEFGHIJKL)", "DrawFigure(11)", Lost("A"), "RepaintGame(0)",
                            "ShowScore(Score : 0/20)", "ShowNotice(Fini !\n\nscore final : 0/20)",
                            "CloseGame"));
}

TEST_F(GameTest, TheQuestionLineStillReadsTwentyOnceTheGameIsOver) {
    UseWords("ZOO\r\n");
    game.StartGame();
    for (int question = 1; question <= 20; ++question) {
        game.ProposeWord("ZOO");
    }
    std::string lastQuestionLine;
    // No calls were taken since the start, so the view still holds the whole game and the last
    // match is the last question line written. The counter moves on to 21, but that number is
    // never shown.
    for (const std::string& call : view.Calls()) {
        if (call.starts_with("ShowQuestion(")) {
            lastQuestionLine = call;
        }
    }
    EXPECT_EQ(lastQuestionLine, "ShowQuestion(Question n\xB0"
                                "20)");
    EXPECT_EQ(view.Calls().back(), "CloseGame");
}

TEST_F(GameTest, ANewGameAfterAFinishedOneStartsAtQuestionOneWithScoreZero) {
    UseWords("ZOO\r\n");
    game.StartGame();
    for (int question = 1; question <= 20; ++question) {
        game.ProposeWord("ZOO");
    }
    ASSERT_EQ(game.QuestionNumber(), 21);
    view.TakeCalls();
    game.StartGame();
    EXPECT_EQ(view.TakeCalls(), Opening(1, 0, "Z--"));
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.QuestionNumber(), 1);
    // O wins ZOO at once, so a score of 1 shows that the guess was accepted.
    game.GuessLetter('O'); // the new game takes input again
    EXPECT_EQ(game.Score(), 1);
}

TEST_F(GameTest, ANewGameAfterAnAbandonedOneCarriesNothingOver) {
    Start("ABAISSAIENT\r\n");
    game.ProposeWord("ABAISSAIENT");
    game.ProposeWord("ABAISSAIENT");
    // S is a hit while X and Y are misses, which leaves question 3 open with two misses, three
    // tried letters and a score of 2.
    Guess("SXY");
    ASSERT_EQ(game.QuestionNumber(), 3);
    ASSERT_EQ(game.MissCount(), 2);
    view.TakeCalls();
    game.StartGame();
    // Giving up the open question brings no loss notice; the calls are those of an ordinary first
    // opening.
    EXPECT_EQ(view.TakeCalls(), Opening(1, 0, "A----------"));
    EXPECT_EQ(game.TriedLetters(), (std::array<bool, 26>{}));
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_EQ(game.RevealedPattern(), "A----------");
    EXPECT_EQ(game.MissCount(), 0);
}

// The list has one word, so each pick gives ZOO. X misses and O wins the first question; if O were
// still marked as tried, the second O would only bring the repeated-letter notice and the score
// would stay at 1.
TEST_F(GameTest, TheSameWordCanComeUpAgainAndStartsAfresh) {
    Start("ZOO\r\n");
    Guess("XO");
    view.TakeCalls();
    EXPECT_EQ(game.CurrentWord(), "ZOO");
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_FALSE(game.TriedLetters()['O' - 'A']);
    game.GuessLetter('O');
    EXPECT_EQ(game.Score(), 2); // both questions won by O
    EXPECT_EQ(game.QuestionNumber(), 3);
}

TEST_F(GameTest, PicksComeFromTheWholeListIndependently) {
    Start("ZOO\r\nZOOS\r\n");
    // Start has already picked the first word, so this seed can affect only the nineteen picks
    // after it.
    RandSeed(7);
    std::vector<std::string> seen;
    for (int question = 1; question <= 20; ++question) {
        // The word is noted before the proposal, because a right proposal moves the game on to the
        // next word.
        seen.push_back(game.CurrentWord());
        game.ProposeWord(game.CurrentWord());
    }
    EXPECT_THAT(seen, ::testing::Contains("ZOO"));
    EXPECT_THAT(seen, ::testing::Contains("ZOOS"));
}

TEST_F(GameTest, BytesOtherThanTheTwentySixLettersAreIgnored) {
    Start("ZOO\r\n");
    // The signs @ and [ lie just outside A to Z, and ` and { just outside a to z. Small letters
    // are refused here as well: GuessLetter does not turn them into capitals. Bytes from 80 up are
    // negative where char is signed, so they must be turned away before a letter is used as an
    // index. The length, 14, is given explicitly.
    for (const char c : std::string("az@[`{-0 \x7F\x80\xC9\xE9\xFF", 14)) {
        game.GuessLetter(c);
    }
    game.GuessLetter('\0');
    EXPECT_THAT(view.Calls(), IsEmpty());
    EXPECT_EQ(game.TriedText(), "");
    EXPECT_EQ(game.MissCount(), 0);
}

TEST_F(GameTest, AnEmptyListFailsRightAfterTheQuestionLine) {
    UseWords("");
    ASSERT_EQ(words.WordCount(), 0);
    try {
        game.StartGame();
        FAIL() << "no exception";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Indice de liste hors limites (0)");
    }
    // The word is picked after the question line and before the tried and pattern lines, so the
    // exception cuts the usual five calls down to three. The question number is already 1 by then,
    // so that number alone does not mean a question is open.
    EXPECT_EQ(view.TakeCalls(), Calls({"RepaintGame(0)", ScoreLine(0), QuestionLine(1)}));
    EXPECT_EQ(game.QuestionNumber(), 1);
    // No word was picked: no question is open to guess in.
    game.GuessLetter('A');
    game.ProposeWord("A");
    EXPECT_THAT(view.Calls(), IsEmpty());
    EXPECT_EQ(game.MissCount(), 0);
}

TEST_F(GameTest, AnEmptyWordInTheListGivesAnEmptyPatternNotACrash) {
    // A line end by itself makes a list of one empty word, unlike an empty text, which makes a
    // list of none. The game can start, but with no first letter to show, any letter is a miss.
    Start("\r\n");
    EXPECT_EQ(game.RevealedPattern(), "");
    game.GuessLetter('A');
    EXPECT_THAT(view.TakeCalls(), ElementsAre("ShowTried(A)", "DrawFigure(1)"));
    game.ProposeWord("A");
    EXPECT_EQ(view.TakeCalls(), Concat({Lost("")}, Opening(2, 0, "")));
}

TEST_F(GameTest, InputArrivingWhileANoticeIsUpIsIgnored) {
    Start("ZOO\r\n");
    // Calls back into the game from inside its own notice. If the proposal were accepted here, it
    // would raise a further notice within the first one and the score could pass 1.
    view.OnNotice = [&](const std::string&) {
        game.GuessLetter('X');
        game.ProposeWord("ZOO");
    };
    game.GuessLetter('O');
    EXPECT_EQ(view.TakeCalls(),
              Concat({"ShowTried(O)", "ShowPattern(ZOO)", Won}, Opening(2, 1, "Z--")));
    EXPECT_EQ(game.Score(), 1);
    EXPECT_EQ(game.TriedText(), "");
}

// ---- What a screen reader hears ----

TEST_F(GameTest, EachMoveIsAnnouncedAndEachPartDescribedAsItIsShown) {
    UseWords("ABAISSAIENT\r\n");
    game.StartGame();
    // As with the degree sign, the literal is cut after \xE7 because the a that follows is a hex
    // digit. The same goes for \xE9 before e.
    EXPECT_THAT(view.TakeAnnouncements(),
                ElementsAre("Question 1 sur 20 : mot de 11 lettres, commen\xE7"
                            "ant par A"));
    EXPECT_EQ(view.Description(TGamePart::Pattern), "Mot de 11 lettres : A, 10 lettres cach\xE9"
                                                    "es");
    EXPECT_EQ(view.Description(TGamePart::Question), "Question 1 sur 20");
    EXPECT_EQ(view.Description(TGamePart::Score), "Score : 0 sur 20");
    EXPECT_EQ(view.Description(TGamePart::Tried), "Aucune lettre propos\xE9"
                                                  "e");
    EXPECT_EQ(view.Description(TGamePart::Figure), "Figure : 0 trait sur 11");

    game.GuessLetter('S');
    EXPECT_THAT(view.TakeAnnouncements(), ElementsAre("S est dans le mot : positions 5 et 6"));
    // Hidden places are counted in runs while shown letters are named one by one: A, 3 hidden, S,
    // S, 5 hidden, which adds up to 11.
    EXPECT_EQ(view.Description(TGamePart::Pattern), "Mot de 11 lettres : A, 3 lettres cach\xE9"
                                                    "es, S, S, 5 lettres cach\xE9"
                                                    "es");
    EXPECT_EQ(view.Description(TGamePart::Tried), "Lettre propos\xE9"
                                                  "e : S");

    game.GuessLetter('X');
    EXPECT_THAT(view.TakeAnnouncements(), ElementsAre("X n'est pas dans le mot : 1 trait sur 11"));
    EXPECT_EQ(view.Description(TGamePart::Figure), "Figure : 1 trait sur 11");
    // The wording turns plural with the second letter, and the letters keep the order in which
    // they were typed.
    EXPECT_EQ(view.Description(TGamePart::Tried), "Lettres propos\xE9"
                                                  "es : S, X");

    // The repeated letter and the proposal's verdict are said by their notices alone.
    game.GuessLetter('S');
    EXPECT_THAT(view.TakeAnnouncements(), IsEmpty());
    game.ProposeWord("ABAISSAIENT");
    // Opening the next question is announced, and the descriptions go back to no strokes and no
    // letters, with the score at 1.
    EXPECT_THAT(view.TakeAnnouncements(),
                ElementsAre("Question 2 sur 20 : mot de 11 lettres, commen\xE7"
                            "ant par A"));
    EXPECT_EQ(view.Description(TGamePart::Score), "Score : 1 sur 20");
    EXPECT_EQ(view.Description(TGamePart::Question), "Question 2 sur 20");
    EXPECT_EQ(view.Description(TGamePart::Figure), "Figure : 0 trait sur 11");
    EXPECT_EQ(view.Description(TGamePart::Tried), "Aucune lettre propos\xE9"
                                                  "e");
}

TEST_F(GameTest, TheFinalScoreIsAnnouncedBeforeItsNotice) {
    Start("ZOO\r\n");
    for (int question = 1; question <= 19; ++question) {
        game.ProposeWord(question <= 12 ? "ZOO" : "NON");
    }
    view.TakeAnnouncements();
    std::vector<std::string> heardBeforeNotice;
    // Runs twice. At the winning notice it collects what was said about O, and at the final notice
    // the line with the final score. Anything announced only after a notice would be missing here
    // and turn up in the last TakeAnnouncements below.
    view.OnNotice = [&](const std::string&) {
        const std::vector<std::string> heard = view.TakeAnnouncements();
        heardBeforeNotice.insert(heardBeforeNotice.end(), heard.begin(), heard.end());
    };
    game.GuessLetter('O');
    EXPECT_THAT(heardBeforeNotice, ElementsAre("O est dans le mot : positions 2 et 3",
                                               "Partie finie : score final 13 sur 20"));
    EXPECT_THAT(view.TakeAnnouncements(), IsEmpty());
    EXPECT_EQ(view.Description(TGamePart::Score), "Score : 13 sur 20");
}

} // namespace
} // namespace vorla
