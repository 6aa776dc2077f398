// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>

class QString;
class QWidget;
class QWindow;

// What the program asks of an X11 desktop beyond what Qt says for it. Each does nothing on
// another platform (Qt's offscreen one, Wayland) or in a build without X11.
namespace vorla::qt {

// Asks the X server to send a held key's auto-repeat as presses only, without the release
// before each (XKB's detectable auto-repeat), so that a key's release is its real release.
void RequestKeyPressesOnlyWhileRepeating();

// Calls `released(keycode, time)` for every key release the X server sends the program, also
// those that Qt drops because a modal window blocks the window they were sent to. Until
// StopWatchingKeyReleases. The keycode is what Qt gives as a key event's native scan code.
void WatchKeyReleases(std::function<void(unsigned keycode, unsigned long time)> released);
void StopWatchingKeyReleases();

// Keeps the top-level `window` out of the taskbar and the pager (_NET_WM_STATE_SKIP_TASKBAR,
// _NET_WM_STATE_SKIP_PAGER), or puts it back in. Its native window is created if need be.
void SetSkipTaskbar(QWidget& window, bool skip);

// Says to the window manager that the shown top-level `window` belongs to `owner`
// (WM_TRANSIENT_FOR; none when null). Qt says so itself for dialogs, but for a window of the
// plain kind it removes the hint each time it maps the window.
void SetTransientFor(QWidget& window, const QWindow* owner);

// The name that the taskbar shows for `window` (_NET_WM_ICON_NAME and WM_ICON_NAME), which its
// caption bar does not show.
void SetTaskbarName(QWidget& window, const QString& name);

} // namespace vorla::qt
