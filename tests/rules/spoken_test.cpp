// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "rules/spoken.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

using testing::PrintTo; // GoogleTest prints a row as its name

// Every text a screen reader is given, byte for byte in Windows-1252: written out here rather
// than built, so that a wording changed in the rules fails.
struct SpokenRow {
    // GoogleTest accepts only letters, digits and underscores in a test name and refuses
    // duplicates, so rows that supply test names must keep to that.
    const char* name;
    // Called from the test body and not while the table is being built, so an exception it throws
    // fails that row's test alone.
    std::function<std::string()> speak;
    std::string expected;
};

// Literals are split after \xE9 and \xE7 because a hex escape swallows every hex digit that
// follows: "\xE9es" would be read as \xE9e, too large for a char. Hidden letters are counted in
// runs, so "B-------E-" gives B, 7 hidden, E, 1 hidden, which adds up to 10 letters. Zero and one
// both take the singular, as in "0 lettre" and "0 trait". Positions count from 1, so the E at
// index 8 of that pattern is spoken as position 9.
const std::vector<SpokenRow> SpokenRows = {
    {"pattern_first_letter_only", [] { return SpokenPattern("B---------"); },
     "Mot de 10 lettres : B, 9 lettres cach\xE9"
     "es"},
    {"pattern_runs_and_single_hidden_letters", [] { return SpokenPattern("B-------E-"); },
     "Mot de 10 lettres : B, 7 lettres cach\xE9"
     "es, E, 1 lettre cach\xE9"
     "e"},
    {"pattern_letters_side_by_side", [] { return SpokenPattern("A---SS-----"); },
     "Mot de 11 lettres : A, 3 lettres cach\xE9"
     "es, S, S, 5 lettres cach\xE9"
     "es"},
    {"pattern_complete", [] { return SpokenPattern("ZOO"); }, "Mot de 3 lettres : Z, O, O"},
    {"pattern_of_one_letter", [] { return SpokenPattern("A"); }, "Mot de 1 lettre : A"},
    {"pattern_empty", [] { return SpokenPattern(""); }, "Mot de 0 lettre"},
    {"tried_none", [] { return SpokenTried(""); },
     "Aucune lettre propos\xE9"
     "e"},
    {"tried_one", [] { return SpokenTried("E"); },
     "Lettre propos\xE9"
     "e : E"},
    {"tried_letters_not_a_word", [] { return SpokenTried("EW"); },
     "Lettres propos\xE9"
     "es : E, W"},
    {"question", [] { return SpokenQuestion(3); }, "Question 3 sur 20"},
    {"score", [] { return SpokenScore(12); }, "Score : 12 sur 20"},
    {"figure_bare", [] { return SpokenFigure(0); }, "Figure : 0 trait sur 11"},
    {"figure_one_stroke", [] { return SpokenFigure(1); }, "Figure : 1 trait sur 11"},
    {"figure_complete", [] { return SpokenFigure(11); }, "Figure : 11 traits sur 11"},
    {"new_question", [] { return NewQuestionAnnouncement(2, "B-------"); },
     "Question 2 sur 20 : mot de 8 lettres, commen\xE7"
     "ant par B"},
    {"new_question_empty_word", [] { return NewQuestionAnnouncement(1, ""); },
     "Question 1 sur 20 : mot de 0 lettre"},
    {"right_letter_once", [] { return RightLetterAnnouncement('E', "B-------E-"); },
     "E est dans le mot : position 9"},
    {"right_letter_twice", [] { return RightLetterAnnouncement('S', "A---SS-----"); },
     "S est dans le mot : positions 5 et 6"},
    {"right_letter_also_the_first", [] { return RightLetterAnnouncement('A', "A-A---A----"); },
     "A est dans le mot : positions 1, 3 et 7"},
    {"wrong_letter_first_stroke", [] { return WrongLetterAnnouncement('W', 1); },
     "W n'est pas dans le mot : 1 trait sur 11"},
    {"wrong_letter_last_stroke", [] { return WrongLetterAnnouncement('K', 11); },
     "K n'est pas dans le mot : 11 traits sur 11"},
    {"final_score", [] { return FinalScoreAnnouncement(13); },
     "Partie finie : score final 13 sur 20"},
};

// Holds no state of its own; the row comes in through GetParam.
class SpokenText : public ::testing::TestWithParam<SpokenRow> {};

TEST_P(SpokenText, ReadsAsWritten) {
    // Compares whole strings, so a changed space, comma or accent byte fails as surely as a
    // changed word.
    EXPECT_EQ(GetParam().speak(), GetParam().expected);
}

// Makes one test of each row, so a new wording is covered by adding a row to the table.
INSTANTIATE_TEST_SUITE_P(Rows, SpokenText, ::testing::ValuesIn(SpokenRows), testing::RowName{});

} // namespace
} // namespace vorla
