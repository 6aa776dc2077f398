// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the Windows program's start-up (bench/win32_startup.sh): the least Win32
// program that shows a window of the title window's size with a label and a button, as the
// Qt yardstick (minimal_window.cpp) does, with what every window of the program carries: the
// program's manifest (version 6 of the common controls, linked in by the build) and
// InitCommonControls. It ends once its window and its label and button have
// been painted, as the program does with VORLA_QUIT_AFTER_FIRST_PAINT=1: at the window's first
// WM_PAINT, after EndPaint, RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN) paints the child
// windows at once, then the loop ends. Quitting at the window's own paint alone would end before
// its label and button are ever painted (WM_QUIT comes before their WM_PAINT).
#include <windows.h>
// The common controls' header needs <windows.h> before it.
#include <commctrl.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main() {
    InitCommonControls();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassW(&windowClass);
    RECT frame{0, 0, 657, 249};
    const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME;
    AdjustWindowRect(&frame, style, FALSE);
    const HWND window = CreateWindowExW(
        0, L"MinimalWindow", L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    const HWND label = CreateWindowExW(0, L"STATIC", L"Label", WS_CHILD | WS_VISIBLE, 248, 0, 378,
                                       136, window, nullptr, instance, nullptr);
    const HWND button = CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE, 408, 168,
                                        185, 65, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
