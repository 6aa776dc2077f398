// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

// Dots per inch. The windows are laid out at 96 dots per inch, as they were designed; the
// toolkit scales every position, size, font height, pen and picture to the DPI of the monitor
// that shows the window. The functions of newer systems are looked up at run time: the program
// runs on Windows 7.
namespace vorla::win32 {

constexpr int DesignDpi = 96;

// WM_GETDPISCALEDSIZE (Windows 10, 1703): the system asks a window moving to a monitor of another
// DPI (wParam) for its new size (lParam: a SIZE, the system's guess, to replace).
constexpr UINT WmGetDpiScaledSize = 0x02E4;

// `value`, given at 96 dots per inch, at `dpi` (rounded to the nearest pixel).
inline int Scaled(int value, int dpi) {
    return dpi == DesignDpi ? value : MulDiv(value, dpi, DesignDpi);
}

// Tells the system that the program draws at each monitor's own DPI: per monitor (version 2)
// where the system knows it, else per monitor, else the system's DPI. Call it once, before the
// first window.
void DeclareDpiAwareness();

// The DPI of the primary monitor: where a window is made before its own monitor is known.
int SystemDpi();

// The DPI of the monitor that shows `window`.
int WindowDpi(HWND window);

// AdjustWindowRectEx at `dpi`: the frame and caption bar of a window on that monitor.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

} // namespace vorla::win32
