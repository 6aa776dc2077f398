// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"
#include "qt/support/modal_box_catcher.h"
#include "qt/support/modal_run.h"
#include "qt/support/typing.h"
#include "qt/toolkit/windows1252.h"

#include <QAccessible>
#include <QLabel>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorla {
namespace {

// What a screen reader finds in the game window, as Qt's accessibility gives it to the
// platform's bridge (AT-SPI on Linux): each part's name, and each move as a notification shown.
// The words themselves are the rules' (tests/rules/spoken_test.cpp).

using ::testing::ElementsAre;
using testing::GameRig;
using testing::ModalBoxCatcher;
using testing::TypeText;

std::string SpokenName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? qt::ToWin1252(accessible->text(QAccessible::Name)) : "";
}

// The names of the window's children that have no text of their own on the screen.
std::vector<std::string> UnseenParts(QWidget& window) {
    std::vector<std::string> names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        auto* label = qobject_cast<QLabel*>(child->object());
        if (label != nullptr && label->size().isEmpty() &&
            child->role() != QAccessible::Notification) {
            names.push_back(qt::ToWin1252(child->text(QAccessible::Name)));
        }
    }
    return names;
}

// The notifications shown while it lives, in order: Qt tells the platform's bridge of each
// showing of an accessible object (ObjectShow), which the bridge passes on to screen readers.
class NotificationRecorder : public QObject {
public:
    NotificationRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    ~NotificationRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<std::string> heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
            if (accessible != nullptr && accessible->role() == QAccessible::Notification) {
                heard.push_back(qt::ToWin1252(accessible->text(QAccessible::Name)));
            }
        }
        return false;
    }
};

TEST(GameSpoken, EveryLabelReadsItsSpokenTextAndTheFigureHasOneToo) {
    GameRig rig;
    ModalBoxCatcher catcher;
    std::vector<std::string> names;
    std::vector<std::string> unseen;
    testing::RunModal(rig.Window, [&] {
        TypeText(QStringLiteral("a"));
        for (QLabel* label :
             {static_cast<QLabel*>(rig.Window.Label1), static_cast<QLabel*>(rig.Window.Label2),
              static_cast<QLabel*>(rig.Window.Label3), static_cast<QLabel*>(rig.Window.Label4)}) {
            names.push_back(SpokenName(label));
        }
        unseen = UnseenParts(rig.Window);
    });
    EXPECT_THAT(names, ElementsAre("Mot de 3 lettres : Z, 2 lettres cach\xE9"
                                   "es",
                                   "Question 1 sur 20", "Score : 0 sur 20",
                                   "Lettre propos\xE9"
                                   "e : A"));
    EXPECT_THAT(unseen, ElementsAre("Figure : 1 trait sur 11"));
}

TEST(GameSpoken, EachMoveShowsANotificationWithoutMovingTheFocus) {
    GameRig rig;
    ModalBoxCatcher catcher;
    NotificationRecorder recorder;
    QWidget* focused = nullptr;
    testing::RunModal(rig.Window, [&] {
        QCoreApplication::processEvents(); // what the window said on opening
        recorder.heard.clear();
        TypeText(QStringLiteral("ao"));
        QCoreApplication::processEvents();
        focused = QApplication::focusWidget();
    });
    EXPECT_THAT(recorder.heard, ElementsAre("A n'est pas dans le mot : 1 trait sur 11",
                                            "O est dans le mot : positions 2 et 3",
                                            "Question 2 sur 20 : mot de 3 lettres, commen\xE7"
                                            "ant par Z"));
    EXPECT_EQ(focused, rig.Window.Button1);
}

TEST(GameSpoken, TheFirstQuestionIsSaidOnceTheWindowShows) {
    GameRig rig;
    const NotificationRecorder recorder;
    std::vector<std::string> heard;
    testing::RunModal(rig.Window, [&] {
        QCoreApplication::processEvents();
        heard = recorder.heard;
    });
    EXPECT_THAT(heard, ElementsAre("Question 1 sur 20 : mot de 3 lettres, commen\xE7"
                                   "ant par Z"));
}

} // namespace
} // namespace vorla
