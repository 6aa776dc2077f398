// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

// The program's one taskbar entry. The main window holds it, named after the application title
// ("Vorla") with the program's icon; every other window of the program belongs to the window it
// was opened from (kept above it, minimised and restored with it) and has no entry of its own,
// so the entry stays the same whichever window is in front.
namespace vorla::qt {

// The window that holds the entry (the main window); null for none, where every window that
// belongs to no other holds an entry of its own.
void SetTaskbarWindow(QWidget* window);
QWidget* TaskbarWindow();

// Called just before the top-level `window` is shown: makes it belong to `owner`, or, when that
// is null, to the active window, or else to the entry's window; a window that belongs to none
// (the entry's window itself) gets the application title as its taskbar name.
void PrepareTopLevel(QWidget& window, QWidget* owner = nullptr);

// Called once `window`, prepared as above, is shown: repeats to the desktop whom it belongs to,
// for the kinds of window for which Qt does not keep that.
void ConfirmOwner(QWidget& window);

} // namespace vorla::qt
