// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "oracle/game_screen.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorla::testing {

// What a monkey run did and reached.
struct MonkeyFigures {
    int Events = 0;      // random events sent (the closing down at the end not counted)
    int ProgramRuns = 0; // start-ups of the program: the monkey may close the title window

    int GamesStarted = 0;
    int GamesFinished = 0;  // final notice seen
    int GamesAbandoned = 0; // game window closed before the end
    int WordsWon = 0;
    int WordsLost = 0;
    int RepeatedLetters = 0; // "Lettre déjà proposée !" notices
    int Notices = 0;         // every notice of the game
    int DialogsOpened = 0;
    int ProposalsAccepted = 0; // the dialog closed with mrOk
    int BlankRefusals = 0;     // the dialog's error box
    int ErrorBoxes = 0;        // the program's default error box: never expected
    int ContextMenus = 0;
    int HighestQuestion = 0;
    int MostMisses = 0;
    int BestScore = 0;

    // At the end, with everything closed: the title window active, the game window hidden.
    bool TitleReachedAtEnd = false;

    std::map<std::string, int> EventKinds; // events sent, by kind
    std::map<std::string, int> QtMessages; // Qt's warnings during the run, by text
    std::vector<std::string> Failures;     // broken rules, escaped exceptions, hangs
    std::set<std::string> FailuresTold;    // each broken rule as first told

    // Records that `what` broke after the events so far of the run from `seed`: a broken rule
    // stays broken from one look to the next, so each is told once, and ten at most; the first
    // with the last events (`recentEvents`).
    void AddFailure(const std::string& what, std::uint64_t seed, const std::string& recentEvents);

    // Counts a box of the kind the oracle judged it.
    void Count(TBoxKind box);

    // The figures in a few lines, for the test's output.
    std::string Summary() const;
};

// Fails the running test for each failure of the run, and unless the run ended well: no error
// box, the title window back at the end, and as far as its length allows, games started and
// played to their notices (`wins`: words are won now and then).
void ExpectSoundRun(const MonkeyFigures& figures, bool wins);

} // namespace vorla::testing
