// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_run.h"
#include "qt/toolkit/form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace vorla::qt {
namespace {

using vorla::testing::RunModal;

// Key events as a desktop delivers them: to a window, which passes them to its focused control.
void Send(QWidget& form, QEvent::Type type, Qt::Key key, bool repeat = false) {
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString(QChar(key)).toLower();
    qt_handleKeyEvent(form.windowHandle(), type, key, Qt::NoModifier, text, repeat);
}

// A form with a field and a default button, which counts its clicks.
class CountingForm : public TForm {
public:
    CountingForm() {
        SetClientSize(220, 80);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 100, 20);
        button = new QPushButton(QStringLiteral("Oui"), this);
        button->setGeometry(10, 40, 80, 30);
        button->setAutoDefault(false);
        SetDefaultButton(button);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    QLineEdit* edit;
    QPushButton* button;
    int clicks = 0;
};

struct OpeningKey {
    const char* Name;
    Qt::Key Key;
};

class KeyThatOpensAWindow : public ::testing::TestWithParam<OpeningKey> {};

// The key opens the second form; its repeats and its release reach nothing there, and the next
// press of the same key is a press like any other.
TEST_P(KeyThatOpensAWindow, ActsOnceHeldOrNot) {
    const Qt::Key key = GetParam().Key;
    CountingForm first;
    CountingForm second;
    second.SetButtonModalResult(second.button, mrOk);
    QObject::connect(first.button, &QPushButton::clicked, &first, [&] { second.ShowModal(); });

    int clicksWhileHeld = -1;
    TModalResult secondResult = mrNone;
    RunModal(first, [&] {
        first.button->setFocus();
        const vorla::testing::WhenModal inside(
            second,
            [&] {
                second.button->setFocus();
                for (int i = 0; i < 5; ++i) {
                    // A held key's auto-repeat, as X11 without detectable repeat sends it.
                    Send(second, QEvent::KeyRelease, key, true);
                    Send(second, QEvent::KeyPress, key, true);
                }
                Send(second, QEvent::KeyRelease, key);
                clicksWhileHeld = second.clicks;
                QTest::qWait(5); // a later press, not one stamped with the release's time
                Send(second, QEvent::KeyPress, key);
                Send(second, QEvent::KeyRelease, key);
                secondResult = second.ModalResult();
            },
            vorla::testing::TAfterActions::CloseIfOpen);
        Send(first, QEvent::KeyPress, key);
        if (first.clicks == 0) {
            Send(first, QEvent::KeyRelease, key); // Space clicks on its release
        }
    });
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(clicksWhileHeld, 0) << "the key's repeats or release reached the window it opened";
    EXPECT_EQ(second.clicks, 1) << "a new press acts";
    EXPECT_EQ(secondResult, mrOk);
}

INSTANTIATE_TEST_SUITE_P(, KeyThatOpensAWindow,
                         ::testing::Values(OpeningKey{"Enter", Qt::Key_Return},
                                           OpeningKey{"Space", Qt::Key_Space}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(KeyGate, HeldEnterPressesTheDefaultButtonOnce) {
    CountingForm form;
    RunModal(form, [&] {
        form.edit->setFocus();
        Send(form, QEvent::KeyPress, Qt::Key_Return);
        for (int i = 0; i < 5; ++i) {
            Send(form, QEvent::KeyPress, Qt::Key_Return, true);
        }
        Send(form, QEvent::KeyRelease, Qt::Key_Return);
    });
    EXPECT_EQ(form.clicks, 1);
}

TEST(KeyGate, HeldSpaceClicksAButtonOnceOnItsRelease) {
    CountingForm form;
    int clicksBeforeRelease = -1;
    RunModal(form, [&] {
        form.button->setFocus();
        Send(form, QEvent::KeyPress, Qt::Key_Space);
        for (int i = 0; i < 5; ++i) {
            Send(form, QEvent::KeyRelease, Qt::Key_Space, true);
            Send(form, QEvent::KeyPress, Qt::Key_Space, true);
        }
        clicksBeforeRelease = form.clicks;
        Send(form, QEvent::KeyRelease, Qt::Key_Space);
    });
    EXPECT_EQ(clicksBeforeRelease, 0);
    EXPECT_EQ(form.clicks, 1);
}

TEST(KeyGate, HeldLetterRepeatsInTheFieldWhereItWentDown) {
    CountingForm form;
    QString typed;
    RunModal(form, [&] {
        form.edit->setFocus();
        Send(form, QEvent::KeyPress, Qt::Key_A);
        Send(form, QEvent::KeyPress, Qt::Key_A, true);
        Send(form, QEvent::KeyPress, Qt::Key_A, true);
        Send(form, QEvent::KeyRelease, Qt::Key_A);
        typed = form.edit->text();
    });
    EXPECT_EQ(typed, QStringLiteral("aaa"));
}

TEST(KeyGate, AReleaseWithoutItsPressDoesNothing) {
    // A key pressed elsewhere (in a terminal, to start the program) and released over a form.
    CountingForm form;
    RunModal(form, [&] {
        form.button->setFocus();
        Send(form, QEvent::KeyRelease, Qt::Key_Space);
    });
    EXPECT_EQ(form.clicks, 0);
}

} // namespace
} // namespace vorla::qt
