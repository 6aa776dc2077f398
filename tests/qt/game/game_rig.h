// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "runtime/resources.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QMessageBox;

namespace vorla::testing {

// A game window and a proposal dialog made for one test, over a word list of the test's own
// (one word a line, CR LF), with the generator seeded so that every run draws the same words.
// Form3 points at the dialog while the rig lives.
class GameRig {
public:
    explicit GameRig(std::string_view words = "ZOO\r\n");
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    std::string Pattern() const;  // Label1
    std::string Question() const; // Label2
    std::string Score() const;    // Label3
    std::string Tried() const;    // Label4

private:
    ScopedResource list_; // in place before the window's FormCreate reads it

public:
    qt::TForm3 Dialog;
    qt::TForm2 Window;
};

// Eleven letters that ZOO, the rig's word, does not hold: each one is a miss.
inline const QString Misses = QStringLiteral("abcdefghijk");

// What the window has put on the screen so far (its backing store), as opposed to a fresh
// rendering of its current state: only what was really painted shows here.
QImage ScreenImage(QWidget* window);

// Calls `seen` with each message box as it comes up, before anything can dismiss it. Use it
// beside a ModalBoxCatcher, which then dismisses the box.
class NoticeSpy : public QObject {
public:
    explicit NoticeSpy(std::function<void(QMessageBox&)> seen);
    ~NoticeSpy() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QMessageBox&)> seen_;
};

} // namespace vorla::testing
