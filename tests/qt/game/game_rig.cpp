// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"

#include "qt/toolkit/windows1252.h"
#include "runtime/random.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vorla::testing {

// Sets up a game window over a chosen word list, reads its labels back as Windows-1252 text, and
// helps tests capture the screen and watch for message boxes. The list resource, the seed and
// Form3 are all in place before RunOnCreate, which loads the words.
GameRig::GameRig(std::string_view words)
    : list_("LISTE", ResourceType::RCData, words) {
    RandSeed(20240601);
    qt::Form3 = &Dialog;
    Window.RunOnCreate();
}

GameRig::~GameRig() {
    // The members are destroyed after this body, so Form3 is cleared before its dialog goes.
    qt::Form3 = nullptr;
}

std::string GameRig::Pattern() const {
    return qt::ToWin1252(Window.Label1->text());
}

std::string GameRig::Question() const {
    return qt::ToWin1252(Window.Label2->text());
}

std::string GameRig::Score() const {
    return qt::ToWin1252(Window.Label3->text());
}

std::string GameRig::Tried() const {
    return qt::ToWin1252(Window.Label4->text());
}

QImage ScreenImage(QWidget* window) {
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

NoticeSpy::NoticeSpy(std::function<void(QMessageBox&)> seen)
    : seen_(std::move(seen)) {
    // A filter on the application object also sees events for boxes created later.
    QCoreApplication::instance()->installEventFilter(this);
}

NoticeSpy::~NoticeSpy() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool NoticeSpy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            seen_(*box);
        }
    }
    // False lets the event go on, so the box still shows.
    return false;
}

} // namespace vorla::testing
