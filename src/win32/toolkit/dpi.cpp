// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/dpi.h"

#include "win32/toolkit/system_function.h"

namespace vorla::win32 {
namespace {

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, and PROCESS_PER_MONITOR_DPI_AWARE of shcore.
const auto PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
constexpr int ProcessPerMonitorDpiAware = 2;

using TGetDpiForWindow = UINT(WINAPI*)(HWND);

// The lookup runs once and its result is kept, null included, so callers must test for null before
// calling through it.
TGetDpiForWindow GetDpiForWindowFunction() {
    static const auto function = SystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    return function;
}

} // namespace

// Tries the finest awareness first and stops at the first call that succeeds. A function that is
// missing or that refuses leads on to the next, so an older system ends at SetProcessDPIAware.
void DeclareDpiAwareness() {
    using TSetContext = BOOL(WINAPI*)(HANDLE);
    if (const auto setContext =
            SystemFunction<TSetContext>(L"user32.dll", "SetProcessDpiAwarenessContext");
        setContext != nullptr && setContext(PerMonitorAwareV2) != FALSE) {
        return;
    }
    using TSetAwareness = HRESULT(WINAPI*)(int);
    if (const HMODULE shcore = LoadLibraryW(L"shcore.dll"); shcore != nullptr) {
        const auto setAwareness = reinterpret_cast<TSetAwareness>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")));
        if (setAwareness != nullptr && SUCCEEDED(setAwareness(ProcessPerMonitorDpiAware))) {
            return; // shcore stays loaded: the setting is the process's for its whole run
        }
        // Reached when the function is missing or refused the setting, so nothing needs the
        // library any more.
        FreeLibrary(shcore);
    }
    SetProcessDPIAware();
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A reading of 0 or less becomes 96, so callers can scale by the result.
    return dpi > 0 ? dpi : DesignDpi;
}

int WindowDpi(HWND window) {
    if (const TGetDpiForWindow getDpi = GetDpiForWindowFunction(); getDpi != nullptr) {
        // GetDpiForWindow gives 0 for an invalid window; the system's DPI then stands in, as it
        // does where the function is missing.
        if (const UINT dpi = getDpi(window); dpi > 0) {
            return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        SystemFunction<TAdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    // The fallback knows nothing of `dpi` and adds a frame of the system's own size. FALSE in both
    // calls means that the window has no menu bar.
    if (adjustForDpi == nullptr ||
        adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) == FALSE) {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}

} // namespace vorla::win32
