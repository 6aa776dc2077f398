// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "win32/toolkit/dpi.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <windows.h>

namespace vorla::win32 {

// A font as a window names it: `face` at a character height of `pixelHeight` pixels at 96 dots
// per inch (the letters without the space above them), bold or regular, in the Windows
// character set (`ansi`) or the default one. Its GDI fonts are made when first asked for, one
// for each DPI, and freed with the object. Where the face is missing, the system's font mapper
// picks one of the same kind: fixed pitch for "Courier New", sans-serif for the others.
//
// "MS Sans Serif" is a bitmap font, drawn well at 96 dots per inch only: at any other DPI the
// font is "Microsoft Sans Serif", the scalable face of the same design.
class TFont {
public:
    TFont(std::string_view face, int pixelHeight, bool bold, bool ansi);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    HFONT Handle(int dpi = DesignDpi) const;

private:
    std::wstring face_;
    int pixelHeight_;
    bool bold_;
    bool ansi_;
    mutable std::map<int, HFONT> handles_;
};

using TFontRef = std::shared_ptr<const TFont>;

TFontRef MakeFont(std::string_view face, int pixelHeight, bool bold = false, bool ansi = false);

// The font of the windows' controls: "MS Sans Serif", 11 pixels, regular.
TFontRef WindowFont();

// The size of `text` (Windows-1252) written in `font` at `dpi`: its advance width and the
// font's height.
SIZE TextSize(const TFont& font, std::string_view text, int dpi = DesignDpi);

// The columns that `text` inks, drawn at x = 0 in the font selected into `dc`: its first column
// (left of the origin when negative) and how many, its edges' smoothed pixels included. The
// advance width (GetTextExtentPoint32) holds the blank side bearings as well, and leaves out
// what a letter inks past it (the smoothed edge of a bold digit, an italic's overhang).
struct TInkColumns {
    int Left = 0;
    int Width = 0;
};
TInkColumns InkColumns(HDC dc, std::wstring_view text);

} // namespace vorla::win32
