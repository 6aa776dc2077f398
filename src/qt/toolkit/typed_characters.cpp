// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/typed_characters.h"

#include "qt/toolkit/windows1252.h"

#include <QKeyEvent>

namespace vorla::qt {
namespace {

// Turns one key press into the codes it types by testing cases in order: dialog keys, Backspace,
// Ctrl, Alt, then the event's text. AltGr passes over the Ctrl and Alt cases and so reaches the
// text, which is filtered and converted one character at a time.
bool IsDialogKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The control character that Ctrl with `key` types, or 0 when it types none.
char ControlCharacter(int key) {
    // Qt numbers the letter keys in a row, so Key_C, two past Key_A, gives 3.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<char>(key - Qt::Key_A + 1);
    }
    switch (key) {
    case Qt::Key_BracketLeft:
        return 0x1B;
    case Qt::Key_Backslash:
        return 0x1C;
    case Qt::Key_BracketRight:
        return 0x1D;
    case Qt::Key_Space:
        return ' ';
    default:
        return 0;
    }
}

bool IsPrintable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

bool HasPrintable(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (IsPrintable(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

TTypedCharacters TypedCharacters(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (IsDialogKey(key)) {
        return {};
    }
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
    // Meta counts as Alt above, so Ctrl with Meta is taken for AltGr too.
    const bool altGr = (ctrl && alt) || modifiers.testFlag(Qt::GroupSwitchModifier);

    if (key == Qt::Key_Backspace) {
        if (alt && !altGr) {
            return {true, {}};
        }
        return {true, std::string(1, ctrl && !altGr ? '\x7F' : '\x08')};
    }
    if (ctrl && !altGr) {
        if (const char c = ControlCharacter(key); c != 0) {
            return {true, std::string(1, c)};
        }
        // Ctrl+1 with the text "1" is swallowed, while a key without printable text, such as
        // Ctrl+Left, stays with the control.
        return {HasPrintable(text), {}};
    }
    if (alt && !altGr) {
        return {HasPrintable(text), {}};
    }

    TTypedCharacters typed;
    for (const char32_t c : text.toUcs4()) {
        if (!IsPrintable(c)) {
            continue; // control characters that Qt attaches to editing keys, e.g. 7F on Delete
        }
        // Set before the lookup, so that a character without a code still counts as typing and
        // does not reach the control.
        typed.IsTyping = true;
        if (const auto code = CodeOfUnicode(c)) {
            typed.Codes.push_back(static_cast<char>(*code));
        }
    }
    return typed;
}

TTypedCharacters TypedCharacters(const QKeyEvent& event) {
    return TypedCharacters(event.key(), event.modifiers(), event.text());
}

} // namespace vorla::qt
