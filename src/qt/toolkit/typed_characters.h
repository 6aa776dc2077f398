// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <Qt>
#include <string>

class QKeyEvent;

namespace vorla::qt {

// What one key press types, as the key-press handlers of the windows see it: Windows-1252 codes,
// one handler call per code.
//
// - Keys that type nothing (arrows, Delete, Home, End, Insert, function keys, modifiers alone,
//   Shift+Insert, Ctrl+Insert, Shift+Delete, ...) are not typing keys: the control keeps its own
//   handling of them (caret moves, deletion, paste and copy without any filter).
// - Tab, Enter and Esc are never typing keys: the forms use them for focus moves and for their
//   default and cancel buttons before anything could be typed.
// - Backspace types 08 (Ctrl+Backspace 7F). Ctrl with a letter types its control character 01 to
//   1A, Ctrl with "[", "\" or "]" types 1B to 1D, whatever text Qt attached to the key; so the
//   controls' own Ctrl shortcuts (copy, paste, cut, undo, select all) never act on typing keys.
// - A character without a Windows-1252 code (e.g. "ő") is typed as nothing: the key is
//   swallowed and no handler is called. The same holds for Alt with a character and Ctrl with
//   any other key that carries a character (Ctrl+1): they type nothing in this program.
//   AltGr (Ctrl+Alt on Windows) types its character.
struct TTypedCharacters {
    // True when the key belongs to typing: the key-press machinery takes the event, and the
    // control's own handling of it does not run.
    bool IsTyping = false;
    // The Windows-1252 codes typed, in order; empty for a swallowed typing key.
    std::string Codes;
};

TTypedCharacters TypedCharacters(int key, Qt::KeyboardModifiers modifiers, const QString& text);
TTypedCharacters TypedCharacters(const QKeyEvent& event);

} // namespace vorla::qt
