// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// What the windows' description (window_layouts.h) and both toolkit layers call the same things:
// how a modal window closed, a window's frame, the boxes of its caption bar, the message boxes'
// kinds and icons, the application's title. Standard C++ only; the one header of the layout that
// the toolkit layers may include, so that each front end takes these as they are.
namespace vorla {

// The application title: the taskbar entry, the caption of the notices and of the error box
// (Windows-1252).
inline constexpr const char* ApplicationTitle = "Vorla";

// How a modal window or box was closed (mrNone while it is open), and how a button closes its
// modal window when clicked (mrNone: it does not).
enum TModalResult : std::uint8_t { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The frame of a window.
enum class TBorderStyle : std::uint8_t {
    None,   // no frame and no caption bar: the player can neither move nor resize the window
    Single, // a fixed frame with a caption bar: the player cannot resize the window
};

// The boxes of a framed window's caption bar.
struct TBorderIcons {
    bool SystemMenu = true; // the system menu and the close box
    bool Minimize = true;
    bool Maximize = true;

    friend constexpr bool operator==(const TBorderIcons&, const TBorderIcons&) = default;
};

// The icon of a message box.
enum class TMessageIcon : std::uint8_t { None, Stop };

// Kinds of dialog box, each with its caption and icon.
enum class TMessageKind : std::uint8_t {
    Error, // "Erreur", the error (stop) icon
};

// The caption (Windows-1252) and icon of a kind of dialog box.
struct TMessageLook {
    const char* Caption;
    TMessageIcon Icon;
};

constexpr TMessageLook MessageLook(TMessageKind kind) {
    switch (kind) {
    case TMessageKind::Error:
        break;
    }
    return {"Erreur", TMessageIcon::Stop};
}

} // namespace vorla
