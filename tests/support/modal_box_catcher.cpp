// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/modal_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vorla::testing {

// Answers message boxes while the test code that opened them is still blocked. The timer keeps
// firing inside the box's own event loop, and Poll then records what the box shows and dismisses
// it in the way chosen here. The records stay in boxes_ for the test to check afterwards, for
// instance with ExpectOneErrorBox.
ModalBoxCatcher::ModalBoxCatcher(BoxAnswer answer)
    : answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::Poll);
    timer_.start(5);
}

void ModalBoxCatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (answering_ || box == nullptr || !box->isVisible()) {
        return;
    }
    // Answering can process events and so let the timer fire again; the flag keeps the same box
    // from being recorded twice.
    answering_ = true;
    // Copied before the answer is given, since the box may not outlive it.
    CaughtBox caught;
    caught.Caption = box->windowTitle();
    caught.Text = box->text();
    caught.Icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        caught.Buttons << button->text();
    }
    if (box->defaultButton() != nullptr) {
        caught.DefaultButton = box->defaultButton()->text();
    }
    if (box->escapeButton() != nullptr) {
        caught.EscapeButton = box->escapeButton()->text();
    }
    caught.Geometry = box->frameGeometry();
    boxes_.push_back(caught);

    switch (answer_) {
    case BoxAnswer::Click: {
        QAbstractButton* button = box->defaultButton();
        // Without a default button, the first one is clicked.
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
        box->close();
        break;
    }
    answering_ = false;
}

// The size assertion guards the access to the first box. It returns from this function only, so
// the calling test carries on after a failure.
void ExpectOneErrorBox(const ModalBoxCatcher& catcher, const QString& text) {
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    const CaughtBox& box = catcher.Boxes()[0];
    EXPECT_EQ(box.Caption, QStringLiteral("Vorla"));
    EXPECT_EQ(box.Text, text);
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
}

} // namespace vorla::testing
