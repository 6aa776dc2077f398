// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace vorla::win32 {

// The whole program, in the order it starts:
//  1. the common controls (InitCommonControls), before any window, so that the controls the
//     system draws take its visual style (the manifest asks for version 6); COM, which decodes
//     the pictures, for the whole run;
//  2. the application object, its hidden window with the program icon, and the title "Vorla";
//  3. the title window Form1 (the main window), the game window Form2 (whose creation loads
//     the word list) and the proposal dialog Form3, created once, in this order; an error raised
//     while one is created is shown in the error box, and the start-up goes on;
//  4. the message loop: it shows the title window and runs until that window closes;
//  5. the windows are destroyed (Form1, Form2 and Form3 are null again) and the word list's
//     words released.
// Returns the exit code, 0. With VORLA_QUIT_AFTER_FIRST_PAINT=1 in the environment the run ends
// as soon as the title window and its button have been painted once (start-up measurements):
// the process ends there, and step 5 is left to the system.
int RunProgram();

} // namespace vorla::win32
