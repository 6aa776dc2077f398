// SPDX-License-Identifier: GPL-2.0-or-later
#include "monkey_figures.h"

#include <sstream>

namespace vorla::testing {

// Turns the counters of a run into one text of several lines: fixed lines of totals first, then
// the events by kind on a single line, then a line for each Qt message with its count. It only
// reads the members and leaves the printing to the caller.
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
    // With no Qt messages recorded this loop adds nothing, and the text ends with the line of
    // event kinds.
    for (const auto& [text, count] : QtMessages) {
        out << "Qt said " << count << "x: " << text << '\n';
    }
    return out.str();
}

} // namespace vorla::testing
