// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/modal_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vorla::testing {

// Watches for message boxes while a test runs, notes what each one shows and answers it in the way
// chosen at construction. A timer polls every 5 ms; it also fires inside a box's own event loop,
// so a box that blocks its caller can still be answered. Poll() copies the box's contents to the
// list before handing over to Answer(), and remembers the box so that one left up is not noted
// twice. Up() and Answer() let a test look at the box and answer it itself.
ModalBoxCatcher::ModalBoxCatcher(BoxAnswer answer)
    : answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::Poll);
    timer_.start(5);
}

// Null when nothing modal is up, when the modal widget is another kind of window, or when the box
// is not visible yet.
QMessageBox* ModalBoxCatcher::Shown() const {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

void ModalBoxCatcher::Poll() {
    QMessageBox* box = Shown();
    // A box left up is recorded once; one answered and still up is answered again.
    if (answering_ || box == nullptr || (answer_ == BoxAnswer::Leave && box == recorded_)) {
        return;
    }
    // Answering can run events, and with them this timer; the flag turns such a nested poll away
    // until this one is done.
    answering_ = true;
    recorded_ = box;
    CaughtBox caught;
    caught.Caption = box->windowTitle();
    caught.Text = box->text();
    caught.Icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        caught.Buttons << button->text();
    }
    // Without a default or escape button the matching text stays empty.
    if (box->defaultButton() != nullptr) {
        caught.DefaultButton = box->defaultButton()->text();
    }
    if (box->escapeButton() != nullptr) {
        caught.EscapeButton = box->escapeButton()->text();
    }
    caught.Geometry = box->frameGeometry();
    // The object name Qt gives the label that holds a message box's text.
    if (const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        caught.TextFont = text->font();
    }
    if (!box->buttons().isEmpty()) {
        caught.ButtonFont = box->buttons().front()->font();
    }
    // Stored before answering, since the answer may close the box.
    boxes_.push_back(caught);
    Answer(answer_);
    answering_ = false;
}

// Polls first, so a box just opened is found without waiting for the timer. Gives null if that
// poll's answer already closed it.
const CaughtBox* ModalBoxCatcher::Up() {
    Poll();
    QMessageBox* box = Shown();
    return box != nullptr && box == recorded_ && !boxes_.empty() ? &boxes_.back() : nullptr;
}

// Returns whether a box was there to answer, not whether it closed: Leave gives true too.
bool ModalBoxCatcher::Answer(BoxAnswer answer) {
    QMessageBox* box = Shown();
    if (box == nullptr) {
        return false;
    }
    switch (answer) {
    case BoxAnswer::Click: {
        QAbstractButton* button = box->defaultButton();
        // With no default button, the first one is clicked.
        if (button == nullptr && !box->buttons().isEmpty()) {
            button = box->buttons().first();
        }
        if (button != nullptr) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        break;
    }
    case BoxAnswer::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case BoxAnswer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case BoxAnswer::Close:
        // Qt ignores this close if the box has no button it can take as escape, and the box stays
        // up.
        box->close();
        break;
    case BoxAnswer::Leave:
        break;
    }
    return true;
}

void ExpectOneErrorBox(const ModalBoxCatcher& catcher, const QString& text) {
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const CaughtBox& box = catcher.Boxes()[0];
    EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
    EXPECT_EQ(box.Text, text);
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
}

} // namespace vorla::testing
