// SPDX-License-Identifier: GPL-2.0-or-later
// Plays games in the game window on its own, with the proposal dialog, until a game is left by
// the close box. With "--shot FILE", plays a few wrong letters of the first question instead and
// saves what the window shows to FILE (PNG).
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/guarded_application.h"
#include "runtime/random.h"

#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const char* shot = argc == 3 && std::strcmp(argv[1], "--shot") == 0 ? argv[2] : nullptr;
    vorla::qt::ApplySystemStyle();
    vorla::qt::TGuardedApplication qt(argc, argv);
    vorla::qt::TApplication application;
    application.CreateForm(vorla::qt::Form2);
    application.CreateForm(vorla::qt::Form3);
    vorla::Randomize();

    if (shot != nullptr) {
        bool saved = false;
        QTimer::singleShot(100, [&] {
            vorla::qt::TForm2& window = *vorla::qt::Form2;
            const std::string& word = window.GameForTests().CurrentWord();
            int misses = 0;
            for (char letter = 'A'; letter <= 'Z' && misses < 7; ++letter) {
                if (word.find(letter) == std::string::npos) {
                    window.FormKeyPress(letter);
                    ++misses;
                } else if (letter == 'E' || letter == 'A') {
                    window.FormKeyPress(letter); // a hit or two, to show revealed letters
                }
            }
            saved = window.grab().save(QString::fromLocal8Bit(shot));
            window.close();
        });
        vorla::qt::Form2->ShowModal();
        return saved ? 0 : 1;
    }

    while (vorla::qt::Form2->ShowModal() == vorla::mrOk) {
        std::puts("Game over");
        std::fflush(stdout);
    }
    std::puts("Closed");
    return 0;
}
