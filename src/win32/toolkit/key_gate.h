// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

namespace vorla::win32 {

// Program-wide rule that one key press, held or not, acts once.
//
// Every key and character message taken from the thread's queue passes here first, in the
// program's own loops and in the system's (message boxes) alike: the gate watches the queue
// through a hook of the thread. A key's auto-repeats (the previous-state bit of WM_KEYDOWN and of
// the WM_CHAR made from it) reach nothing but a text field of the window in which the key went
// down (holding a letter there types it again, as fields do; holding Enter or Esc presses nothing
// twice); a window never sees the repeats or the release of a key that went down in another
// window, such as the window or the box that the key itself opened. A push button clicks on
// Space's release, so a release whose press a window never saw clicks nothing. A message held
// back reaches its window as WM_NULL, which does nothing. A character injected by an assistive
// tool or an on-screen keyboard (a press of VK_PACKET) is a press of its own, never a repeat.
class TKeyGate {
public:
    // Installs the gate on this thread for one more user; the first one installs it.
    static void Acquire();
    // One user fewer; the last one removes the gate and forgets the keys it saw.
    static void Release();

    // Whether `message`, just taken from the queue, may go on to its window; records presses and
    // releases. Messages other than keys and characters always go on.
    static bool Admit(const MSG& message);
};

} // namespace vorla::win32
