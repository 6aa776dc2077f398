// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Keyboard input for window tests, sent as the keyboard would send it: to the widget that has the
// keyboard focus unless a target is given.
namespace vorla::testing {

// Types each character of `text` as one key press and release whose text is that character,
// so accented letters ("é"), signs and characters without a Windows-1252 code ("ő") can be
// typed, which QTest::keyClicks cannot do for characters outside ASCII.
void TypeText(const QString& text, QWidget* target = nullptr);

// Presses and releases `key` with `modifiers` and the text that QTest gives such a key (for
// Ctrl+C: key C with the text "c", as Qt's test keyboard sends it).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              QWidget* target = nullptr);

// The widget that key presses go to: `target`, else the application's focus widget (waiting a
// little for pending activation events), else its active window.
QWidget* KeyTarget(QWidget* target = nullptr);

} // namespace vorla::testing
