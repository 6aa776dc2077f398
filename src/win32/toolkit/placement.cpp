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

// Adds up the area of `grip` that each monitor's work area shows.
struct TSeenGrip {
    RECT Grip;
    LONGLONG Seen = 0;
};

BOOL CALLBACK AddSeenPart(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& seen = *reinterpret_cast<TSeenGrip*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    RECT part{};
    if (GetMonitorInfoW(monitor, &info) != FALSE &&
        IntersectRect(&part, &seen.Grip, &info.rcWork) != FALSE) {
        seen.Seen += LONGLONG{part.right - part.left} * (part.bottom - part.top);
    }
    return TRUE;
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

bool CaptionBarReachable(HWND window) {
    RECT frame{};
    if (GetWindowRect(window, &frame) == FALSE || IsRectEmpty(&frame) != FALSE ||
        MonitorFromRect(&frame, MONITOR_DEFAULTTONULL) == nullptr) {
        return false;
    }
    // The band above the client area: the caption bar with the frame's top edge.
    RECT grip = frame;
    POINT client{0, 0};
    if (ClientToScreen(window, &client) != FALSE && client.y > frame.top) {
        grip.bottom = client.y;
    }
    TSeenGrip seen{grip};
    EnumDisplayMonitors(nullptr, &grip, AddSeenPart, reinterpret_cast<LPARAM>(&seen));
    const LONGLONG area = LONGLONG{grip.right - grip.left} * (grip.bottom - grip.top);
    return seen.Seen * 2 >= area;
}

} // namespace vorla::win32
