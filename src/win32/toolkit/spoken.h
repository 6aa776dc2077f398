// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "win32/toolkit/controls.h"

#include <string_view>
#include <windows.h>

namespace vorla::win32 {

// What a screen reader is told of a form beyond what the form paints. Screen readers read a
// window's child windows through the system's accessibility (Active Accessibility, and UI
// Automation over it); a painted label or drawing has no window. Each part a screen reader is to
// read is a static control of no size holding the spoken text: it shows nothing, takes no focus
// and no click, and the system reads it as the static text it is.
class TSpokenText : public TWinControl {
public:
    TSpokenText(TControlParent& parent, std::string_view text);

    // Replaces the text (Windows-1252) and tells screen readers the name changed.
    void SetSpokenText(std::string_view text);
};

// The event a live region raises when what it says changed (EVENT_OBJECT_LIVEREGIONCHANGED,
// which the headers give only to programs for Windows 8 and later).
inline constexpr DWORD LiveRegionChanged = 0x8019;

// Where a form says what happens in it: a polite live region of no size, which screen readers
// speak when it says it changed, without the focus moving.
class TAnnouncer : public TSpokenText {
public:
    explicit TAnnouncer(TControlParent& parent);

    // `text` in Windows-1252.
    void Say(std::string_view text);

protected:
    // Marked as a polite live region through the system's annotation service, where there is
    // one (Narrator reads the mark; NVDA speaks any live region's change).
    void WindowCreated() override;
};

// The answer to WM_GETOBJECT for the client area of a window whose spoken name is not its window
// text: the system's own accessible object for it, under `name` (Windows-1252); 0 for any other
// object asked for, or when the system's accessibility is missing, which the caller then hands
// to the system.
LRESULT AccessibleClientNamed(HWND window, WPARAM wParam, LPARAM lParam, std::string_view name);

} // namespace vorla::win32
