// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Event handlers of the windows' controls. Every handler runs through RunHandler (error_box.h):
// an exception that escapes it is shown in the error box, and the program goes on.
namespace vorla::qt {

// A key-press handler: `key` is the typed character as a Windows-1252 code, which the handler
// may replace; 0 swallows it. Called once for every character typed (typed_characters.h says
// which keys type what); keys that type nothing never reach it.
using TKeyPressHandler = std::function<void(char& key)>;

// Attaches `handler` to the key presses of `control`, replacing any handler attached before.
// Attach it to a control that holds no focusable control of its own.
//  - A line edit (QLineEdit) receives, in place of the typed character, what the handler left:
//    0 inserts nothing, 08 deletes the selection or the character before the caret, another
//    control character (below 20) is ignored as a single-line field ignores it, and any other
//    code is inserted at the caret (replacing the selection). Text composed by an input method
//    goes through the handler the same way, one character at a time. The field's own Ctrl
//    shortcuts never act (see typed_characters.h); Shift+Insert and the context menu paste
//    through the paste handler (SetOnPaste), not this one.
//  - Any other control (a button) then gets the key for its own use: the space bar still
//    presses a focused button, whatever the handler did with the space.
void SetOnKeyPress(QWidget* control, TKeyPressHandler handler);

// A paste handler: `text` is a pasted text in Windows-1252 (characters without a code left
// out), which the handler may replace; what it leaves goes into the field.
using TPasteHandler = std::function<void(std::string& text)>;

// Attaches `handler` to every text that reaches `edit` other than by typing: Shift+Insert, the
// context menu's Paste, the middle button's paste of the selection, a drop from elsewhere. What
// the handler leaves replaces the selection at the caret; nothing left, nothing changes.
void SetOnPaste(QLineEdit* edit, TPasteHandler handler);

// Runs `handler` each time `button` is clicked (by the mouse, the space bar, or Enter or Esc
// through its form). Handlers run in the order they were attached.
void SetOnClick(QAbstractButton* button, std::function<void()> handler);

} // namespace vorla::qt
