// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace vorla::qt {

// The whole program: the command line (command_line.h; --help and --version answer without a
// display), the theme step (the windows take the system's own style; it must come before the
// QApplication), the program's QApplication, then RunApplication(). Returns the exit code: 0 once
// the title window has closed or an option has answered; 2 for an argument it does not know; 1
// when no display can be opened (said in one sentence on standard error, instead of Qt's
// warnings) or when the start-up itself fails.
int RunProgram(int argc, char** argv);

// The start-up sequence once a QApplication exists (the window tests make their own). The word
// list, WordList, already exists, empty, before any window.
//  1. The application's desktop entry and icon ("MAINICON", on every window).
//  2. The application title, "Vorla".
//  3. The title window Form1 (the main window), the game window Form2 (whose creation loads the
//     word list) and the proposal dialog Form3, created once, in this order. An error raised
//     while one is created is shown in the error box, and the start-up goes on.
//  4. The event loop: it shows the title window and runs until that window closes.
//  5. The windows are destroyed (Form1, Form2 and Form3 are null again) and the list's words
//     released.
// Returns 0. With VORLA_QUIT_AFTER_FIRST_PAINT=1 in the environment the run ends as soon as
// the title window has been painted once (start-up measurements, package tests).
int RunApplication();

} // namespace vorla::qt
