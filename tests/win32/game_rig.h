// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resources.h"
#include "win32/forms/game_window.h"
#include "win32/forms/proposal_dialog.h"
#include "win32/toolkit/application.h"

#include <string>
#include <string_view>

namespace vorla::testing {

// The application object, a game window and a proposal dialog made for one test, over a word
// list of the test's own (one word a line, CR LF), with the generator seeded so that every run
// draws the same words. Form3 points at the dialog while the rig lives.
class GameRig {
public:
    explicit GameRig(std::string_view words = "ZOO\r\n");
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    std::string Pattern() const { return Window.Label1->Caption(); }
    std::string Question() const { return Window.Label2->Caption(); }
    std::string Score() const { return Window.Label3->Caption(); }
    std::string Tried() const { return Window.Label4->Caption(); }

private:
    win32::TApplication application_;
    std::string words_;
    ScopedResource list_; // in place before the window's FormCreate reads it

public:
    win32::TForm3 Dialog;
    win32::TForm2 Window;
};

} // namespace vorla::testing
