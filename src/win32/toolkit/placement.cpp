// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/placement.h"

namespace vorla::win32 {
namespace {

// A window the player sees: the application's own window, which only holds the taskbar entry,
// has no size.
bool OnScreen(HWND window) {
    RECT frame{};
    return window != nullptr && IsWindowVisible(window) != FALSE && IsIconic(window) == FALSE &&
           GetWindowRect(window, &frame) != FALSE && IsRectEmpty(&frame) == FALSE;
}

HMONITOR PlayersMonitor(HWND inFront) {
    if (OnScreen(inFront)) {
        return MonitorFromWindow(inFront, MONITOR_DEFAULTTONEAREST);
    }
    POINT pointer{};
    if (GetCursorPos(&pointer) != FALSE) {
        return MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
    }
    return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

} // namespace

RECT PlayersWorkArea(HWND inFront) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(PlayersMonitor(inFront), &monitor) != FALSE) {
        return monitor.rcWork;
    }
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

POINT CentredIn(const RECT& area, int width, int height) {
    return POINT{area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2};
}

} // namespace vorla::win32
