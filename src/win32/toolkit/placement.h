// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

// Where a window first appears: centred on the monitor the player is looking at, in its work
// area (the monitor less the taskbar), so that with two monitors a window never opens on the
// other one, nor under the taskbar.
namespace vorla::win32 {

// The work area of the player's monitor: the one showing `inFront`, the program's window in
// front when there is one; else the one under the pointer, where the player started the program;
// else the primary monitor.
RECT PlayersWorkArea(HWND inFront);

// The top-left corner that centres a box of `width` × `height` in `area`.
POINT CentredIn(const RECT& area, int width, int height);

// Whether the player can take `window` by its caption bar where it is: at least half of the bar
// (of a window without one, its whole surface) lies in the work areas of the monitors there
// are. A window left on a monitor since unplugged, or moved mostly off the screen, is not.
bool CaptionBarReachable(HWND window);

} // namespace vorla::win32
