// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/support/typing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vorla::testing {
namespace {

// The key a keyboard would report for character `c`.
Qt::Key KeyOf(QChar c) {
    const char16_t upper = c.toUpper().unicode();
    if (c == u' ') {
        return Qt::Key_Space;
    }
    // Qt's key codes for Latin-1 characters are their upper-case code points.
    if (upper >= 0x21 && upper <= 0xFF) {
        return static_cast<Qt::Key>(upper);
    }
    return Qt::Key_unknown;
}

} // namespace

QWidget* KeyTarget(QWidget* target) {
    if (target != nullptr) {
        return target;
    }
    // Activation is delivered through the event queue: a window that becomes active again when
    // a box closes has the focus only once those events are processed.
    static_cast<void>(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000));
    if (QWidget* focused = QApplication::focusWidget()) {
        return focused;
    }
    return QApplication::activeWindow();
}

void TypeText(const QString& text, QWidget* target) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, KeyTarget(target), KeyOf(c), QString(c), Qt::NoModifier);
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target) {
    QTest::keyClick(KeyTarget(target), key, modifiers);
}

} // namespace vorla::testing
