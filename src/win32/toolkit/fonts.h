// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <string_view>
#include <windows.h>

namespace vorla::win32 {

// A GDI font, freed with the object.
class TFont {
public:
    explicit TFont(HFONT handle)
        : handle_(handle) {}
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    HFONT Handle() const { return handle_; }

private:
    HFONT handle_;
};

using TFontRef = std::shared_ptr<const TFont>;

// The font named by a window: `face` at a character height of `pixelHeight` pixels (the
// letters without the space above them), bold or regular, in the Windows character set
// (`ansi`) or the default one. Where the face is missing, the system's font mapper picks one of
// the same kind: fixed pitch for "Courier New", sans-serif for the others.
TFontRef MakeFont(std::string_view face, int pixelHeight, bool bold = false, bool ansi = false);

// The font of the windows' controls: "MS Sans Serif", 11 pixels, regular.
TFontRef WindowFont();

// The size of `text` (Windows-1252) written in `font`: its advance width and the font's height.
SIZE TextSize(const TFont& font, std::string_view text);

} // namespace vorla::win32
