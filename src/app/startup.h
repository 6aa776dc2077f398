#pragma once

namespace vorla {

// The whole program: the theme step, the program's QApplication, then RunApplication().
// Returns the exit code: 0 once the title window has closed; 1 when no display can be opened
// (said in one sentence on standard error) or when the start-up itself fails.
int RunProgram(int argc, char** argv);

// The start-up sequence once a QApplication exists (the tests make their own):
//  1. the empty word list, before any window; the application's icon and desktop entry;
//  3. the application title "Vorla";
//  4-6. the title window Form1, the game window Form2 (its creation loads the word list) and
//     the proposal dialog Form3, created once, in this order; an error in a creation is shown
//     in the error box and the start-up goes on;
//  7. the event loop, which shows the title window and runs until it closes;
//  8. the windows destroyed (Form1, Form2, Form3 null again), the word list freed.
// Returns 0. With VORLA_QUIT_AFTER_FIRST_PAINT=1 in the environment the run ends as soon as
// the title window has been painted once (start-up measurements, package tests).
int RunApplication();

} // namespace vorla
