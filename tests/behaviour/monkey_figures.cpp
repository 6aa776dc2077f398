// SPDX-License-Identifier: GPL-2.0-or-later
#include "behaviour/monkey_figures.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vorla::testing {

// Tallies what a monkey run did, keeps a short list of what broke, and turns both into text and
// test results. During the run, judged boxes come in through Count and broken rules through
// AddFailure, while the player writes the other counters straight into the public fields. Once the
// run is over, Summary only reads the figures, and ExpectSoundRun reports the kept failures before
// it checks how the run ended and, for longer runs, how far it got.
void MonkeyFigures::Count(TBoxKind box) {
    switch (box) {
    case TBoxKind::BlankRefusal:
        ++BlankRefusals;
        // The two error kinds return here, so they stay out of Notices; the kinds that break go on
        // to the shared increment below.
        return;
    case TBoxKind::ErrorBox:
        ++ErrorBoxes;
        return;
    case TBoxKind::Won:
        ++WordsWon;
        break;
    case TBoxKind::RepeatedLetter:
        ++RepeatedLetters;
        break;
    case TBoxKind::Lost:
        ++WordsLost;
        break;
    case TBoxKind::Finished:
        ++GamesFinished;
        break;
    case TBoxKind::OtherNotice:
        break;
    }
    ++Notices;
}

void MonkeyFigures::AddFailure(const std::string& what, std::uint64_t seed,
                               const std::string& recentEvents) {
    // The size test comes first, so once ten failures are kept a further text is not even entered
    // in FailuresTold. Only the text is the key: the same rule broken at a later event is a
    // duplicate.
    if (Failures.size() >= 10 || !FailuresTold.insert(what).second) {
        return;
    }
    std::ostringstream failure;
    failure << "after event " << Events << " of seed " << seed << ": " << what;
    if (Failures.empty()) {
        failure << "\nlast events, oldest first:\n" << recentEvents;
    }
    Failures.push_back(failure.str());
}

std::string MonkeyFigures::Summary() const {
    std::ostringstream out;
    out << Events << " events over " << ProgramRuns << " program run(s)\n"
        << "games: " << GamesStarted << " started, " << GamesFinished << " finished, "
        << GamesAbandoned << " abandoned; highest question " << HighestQuestion << ", best score "
        << BestScore << ", most misses " << MostMisses << "\n"
        << "words: " << WordsWon << " won, " << WordsLost << " lost; " << RepeatedLetters
        << " repeated letters; " << Notices << " notices in all\n"
        << "proposal dialog: " << DialogsOpened << " opened, " << ProposalsAccepted
        << " proposals accepted, " << BlankRefusals << " blank refusals\n"
        << "context menus: " << ContextMenus << "; error boxes: " << ErrorBoxes
        << "; title window reached at the end: " << (TitleReachedAtEnd ? "yes" : "no") << "\n"
        << "events by kind:";
    for (const auto& [kind, count] : EventKinds) {
        out << ' ' << kind << ' ' << count << ';';
    }
    out << '\n';
    for (const auto& [text, count] : QtMessages) {
        out << "Qt said " << count << "x: " << text << '\n';
    }
    return out.str();
}

void ExpectSoundRun(const MonkeyFigures& figures, bool wins) {
    for (const std::string& failure : figures.Failures) {
        ADD_FAILURE() << failure;
    }
    EXPECT_EQ(figures.ErrorBoxes, 0);
    EXPECT_TRUE(figures.TitleReachedAtEnd);
    EXPECT_GT(figures.Events, 0);
    // Half the title window's events start a game.
    if (figures.Events >= 50) {
        EXPECT_GT(figures.GamesStarted, 0);
    }
    // A full run plays whole games; a short one (the default through the driver, or under
    // valgrind) may not get that far.
    if (figures.Events >= 2000) {
        // With `wins` false this holds whatever WordsWon is; the lost words and the dialogs are
        // still required.
        EXPECT_TRUE(figures.WordsWon > 0 || !wins);
        EXPECT_GT(figures.WordsLost, 0);
        EXPECT_GT(figures.DialogsOpened, 0);
    }
}

} // namespace vorla::testing
