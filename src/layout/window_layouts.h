// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/vocabulary.h"
#include "runtime/version.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The three windows of the program as data: each window's caption, frame, client size, colours
// and font, and its controls in the order the window makes them, with their places, sizes,
// fonts, colours, captions and flags. Both front ends build their windows from these, and their
// tests hold the built windows to them. Places and sizes are pixels at 96 dots per inch; texts
// are Windows-1252 bytes.
namespace vorla::layout {

// A colour: red, green and blue, or one of the system's colours, which each front end takes from
// its platform.
struct TColor {
    enum class TKind : std::uint8_t {
        Rgb,
        WindowText, // the system's colour of text in windows
        Window,     // the system's ground of fields
        Default,    // the platform's own ground of a window
    };
    TKind Kind = TKind::Default;
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend constexpr bool operator==(const TColor&, const TColor&) = default;
};

constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {TColor::TKind::Rgb, red, green, blue};
}

inline constexpr TColor clRed = Rgb(255, 0, 0);
inline constexpr TColor clYellow = Rgb(255, 255, 0);
inline constexpr TColor clMaroon = Rgb(128, 0, 0);
inline constexpr TColor clWindowText{TColor::TKind::WindowText};
inline constexpr TColor clWindow{TColor::TKind::Window};
inline constexpr TColor clDefault{TColor::TKind::Default};

// The character set a font is asked for: the Windows one (ANSI) or the system's default.
enum class TCharset : std::uint8_t { Default, Ansi };

// A font: `Height` is the height of the characters in pixels, without the space above them.
struct TFont {
    std::string_view Name{};
    int Height = 0;
    bool Bold = false;
    TColor Color = clWindowText;
    TCharset Charset = TCharset::Default;

    friend constexpr bool operator==(const TFont&, const TFont&) = default;
};

// Where a window is first shown.
enum class TPosition : std::uint8_t {
    ScreenCenter, // centred on the screen the first time, where it was left afterwards
};

enum class TControlKind : std::uint8_t {
    Label,  // one line of text, sized to it when AutoSize
    Button, // a push button
    BitBtn, // a push button with a glyph left of its caption
    Edit,   // a one-line field
    Shape,  // a filled rectangle outlined by a pen
    Image,  // a picture
};

struct TControl {
    std::string_view Name{};
    TControlKind Kind = TControlKind::Label;
    int Left = 0;
    int Top = 0;
    // For an AutoSize control, the size its stored caption or picture gives it at 96 dots per
    // inch where the named face is installed; it takes its text's or picture's size instead.
    int Width = 0;
    int Height = 0;
    // A label's or button's text; a field's stored text.
    std::string_view Caption{};
    // None: the window's font.
    std::optional<TFont> Font{};
    // A field's ground, a shape's fill.
    TColor Color = clDefault;
    // A shape's outline.
    TColor PenColor = clDefault;
    int PenWidth = 0;
    bool AutoSize = false;
    bool Transparent = false; // a label shows the window's surface around its letters
    bool Visible = true;
    bool Default = false;              // Enter presses the button
    bool Cancel = false;               // Esc presses the button
    TModalResult ModalResult = mrNone; // how a button closes its modal window
    int TabOrder = -1;                 // -1: the control takes no keyboard focus
    // Resource names: a button's glyph strip (kind Bitmap), an image's picture (kind RCData).
    std::string_view Glyph{};
    std::string_view Picture{};
    // A label: the control it names to a screen reader, which reads it with that control.
    std::string_view LabelFor{};
};

struct TForm {
    std::string_view Name{};
    std::string_view Caption{};
    // What a screen reader calls the window: its caption, unless it shows none.
    std::string_view SpokenName{};
    TBorderStyle BorderStyle = TBorderStyle::Single;
    TBorderIcons BorderIcons{};
    bool ProgramIcon = false; // the caption bar shows the program icon, MAINICON
    int ClientWidth = 0;
    int ClientHeight = 0;
    TPosition Position = TPosition::ScreenCenter;
    TColor Color = clDefault;
    // The colour the window takes at every showing, if it changes then.
    std::optional<TColor> ColorWhenShown{};
    TFont Font{};
    // In creation order, which is the order a window paints the controls it paints itself.
    std::span<const TControl> Controls{};
};

// The control `name` of `form`. Throws std::out_of_range when it has none of that name.
inline const TControl& ControlNamed(const TForm& form, std::string_view name) {
    const auto found = std::find_if(form.Controls.begin(), form.Controls.end(),
                                    [&](const TControl& control) { return control.Name == name; });
    if (found == form.Controls.end()) {
        throw std::out_of_range(std::string(form.Name) + " has no control " + std::string(name));
    }
    return *found;
}

// The windows' font, "MS Sans Serif" with characters 11 pixels high.
inline constexpr TFont WindowFont{.Name = "MS Sans Serif", .Height = 11};

// ---- The title window ----

inline constexpr std::array TitleControls{
    // The picture is one row taller than the client area: its bottom row stays hidden.
    TControl{.Name = "Image1",
             .Kind = TControlKind::Image,
             .Width = 241,
             .Height = 250,
             .AutoSize = true,
             .Picture = "TITRE"},
    TControl{.Name = "Label1",
             .Kind = TControlKind::Label,
             .Left = 248,
             .Width = 378,
             .Height = 136,
             .Caption = "VORLA",
             .Font = TFont{.Name = "Arial Black",
                           .Height = 96,
                           .Bold = true,
                           .Color = clRed,
                           .Charset = TCharset::Ansi},
             .AutoSize = true,
             .Transparent = true},
    TControl{.Name = "Button1",
             .Kind = TControlKind::Button,
             .Left = 408,
             .Top = 168,
             .Width = 185,
             .Height = 65,
             .Caption = "COMMENCER",
             .Font = TFont{.Name = "MS Sans Serif", .Height = 24},
             .Default = true,
             .TabOrder = 0},
};

inline constexpr TForm TitleWindow{
    .Name = "Form1",
    .Caption = WindowCaption,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = true},
    .ProgramIcon = true,
    .ClientWidth = 657,
    .ClientHeight = 249,
    .Color = clDefault,
    .ColorWhenShown = Rgb(31, 17, 6), // a very dark brown
    .Font = WindowFont,
    .Controls = TitleControls,
};

// ---- The game window ----

// The labels' stored captions give them their first sizes; every game replaces them before the
// window is first seen.
inline constexpr TFont PatternFont{.Name = "Courier New",
                                   .Height = 37,
                                   .Bold = true,
                                   .Color = clYellow,
                                   .Charset = TCharset::Ansi};
inline constexpr TFont LineFont{
    .Name = "MS Sans Serif", .Height = 13, .Bold = true, .Color = clYellow};
inline constexpr TFont TriedFont{.Name = "Courier New",
                                 .Height = 21,
                                 .Bold = true,
                                 .Color = clYellow,
                                 .Charset = TCharset::Ansi};

inline constexpr std::array GameControls{
    TControl{.Name = "Label1",
             .Kind = TControlKind::Label,
             .Left = 40,
             .Top = 112,
             .Width = 550,
             .Height = 41,
             .Caption = "anticonstitutionnellement",
             .Font = PatternFont,
             .AutoSize = true,
             .Transparent = true},
    TControl{.Name = "Label2",
             .Kind = TControlKind::Label,
             .Left = 24,
             .Top = 24,
             .Width = 48,
             .Height = 16,
             .Caption = "Label2",
             .Font = LineFont,
             .AutoSize = true,
             .Transparent = true},
    TControl{.Name = "Label3",
             .Kind = TControlKind::Label,
             .Left = 24,
             .Top = 48,
             .Width = 48,
             .Height = 16,
             .Caption = "Label3",
             .Font = LineFont,
             .AutoSize = true,
             .Transparent = true},
    // Holds the background tile; never shown itself.
    TControl{.Name = "Image1",
             .Kind = TControlKind::Image,
             .Left = 136,
             .Top = 200,
             .Width = 130,
             .Height = 129,
             .AutoSize = true,
             .Visible = false,
             .Picture = "FOND"},
    TControl{.Name = "Label4",
             .Kind = TControlKind::Label,
             .Left = 336,
             .Top = 392,
             .Width = 338,
             .Height = 23,
             .Caption = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
             .Font = TriedFont,
             .AutoSize = true,
             .Transparent = true},
    TControl{.Name = "Button1",
             .Kind = TControlKind::Button,
             .Left = 144,
             .Top = 368,
             .Width = 161,
             .Height = 33,
             .Caption = "Proposer un mot",
             .TabOrder = 0},
};

inline constexpr TForm GameWindow{
    .Name = "Form2",
    .Caption = WindowCaption,
    .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = false},
    .ProgramIcon = true,
    .ClientWidth = 688,
    .ClientHeight = 446,
    .Color = clMaroon, // hidden by the tiled background once painted
    .Font = WindowFont,
    .Controls = GameControls,
};

// ---- The proposal dialog ----

// The red frame: four bands, the right and bottom ones reaching past the dialog's edge.
constexpr TControl FrameBand(std::string_view name, int left, int top, int width, int height) {
    return {.Name = name,
            .Kind = TControlKind::Shape,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Color = clRed,
            .PenColor = clRed,
            .PenWidth = 1};
}

inline constexpr std::array ProposalControls{
    TControl{.Name = "Label1",
             .Kind = TControlKind::Label,
             .Left = 16,
             .Top = 24,
             .Width = 52,
             .Height = 13,
             .Caption = "Proposition",
             .AutoSize = true,
             .Transparent = true,
             .LabelFor = "Edit1"},
    FrameBand("Shape1", 0, 0, 361, 9),
    FrameBand("Shape2", 0, 0, 9, 185),
    FrameBand("Shape3", 0, 176, 361, 9),
    FrameBand("Shape4", 348, 0, 30, 185),
    TControl{.Name = "Edit1",
             .Kind = TControlKind::Edit,
             .Left = 24,
             .Top = 64,
             .Width = 209,
             .Height = 21,
             .Caption = "Edit1",
             .Color = clWindow,
             .TabOrder = 0},
    TControl{.Name = "BitBtn1",
             .Kind = TControlKind::BitBtn,
             .Left = 152,
             .Top = 120,
             .Width = 83,
             .Height = 33,
             .Caption = "OK",
             .Default = true,
             .TabOrder = 1,
             .Glyph = "BBOK"},
    TControl{.Name = "BitBtn2",
             .Kind = TControlKind::BitBtn,
             .Left = 248,
             .Top = 120,
             .Width = 83,
             .Height = 33,
             .Caption = "Annuler",
             .Cancel = true,
             .ModalResult = mrCancel,
             .TabOrder = 2,
             .Glyph = "BBCANCEL"},
};

inline constexpr TForm ProposalDialog{
    .Name = "Form3",
    .Caption = "Form3", // never on screen: there is no caption bar
    .SpokenName = "Proposer un mot",
    .BorderStyle = TBorderStyle::None,
    .BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false},
    .ClientWidth = 358,
    .ClientHeight = 184,
    .Color = clYellow,
    .Font = WindowFont,
    .Controls = ProposalControls,
};

inline constexpr std::array<const TForm*, 3> AllWindows{&TitleWindow, &GameWindow, &ProposalDialog};

// Whether the controls that take the focus are made in their tab order: the Win32 windows move
// the focus in creation order.
constexpr bool TabOrderFollowsCreation(const TForm& form) {
    int next = 0;
    for (const TControl& control : form.Controls) {
        if (control.TabOrder >= 0 && control.TabOrder != next++) {
            return false;
        }
    }
    return true;
}

// Whether every label names a control of its window to a screen reader.
constexpr bool LabelsNameControls(const TForm& form) {
    return std::ranges::all_of(form.Controls, [&](const TControl& label) {
        return label.LabelFor.empty() ||
               (label.Kind == TControlKind::Label &&
                std::ranges::any_of(form.Controls, [&](const TControl& control) {
                    return control.Name == label.LabelFor && control.TabOrder >= 0;
                }));
    });
}

// Whether no two controls of `form` share a name: the windows find their controls by name.
constexpr bool NamesUnique(const TForm& form) {
    for (auto first = form.Controls.begin(); first != form.Controls.end(); ++first) {
        for (auto second = first + 1; second != form.Controls.end(); ++second) {
            if (first->Name == second->Name) {
                return false;
            }
        }
    }
    return true;
}

static_assert(std::ranges::all_of(AllWindows, [](const TForm* form) {
    return TabOrderFollowsCreation(*form) && NamesUnique(*form) && LabelsNameControls(*form);
}));

} // namespace vorla::layout
