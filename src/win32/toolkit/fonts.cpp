// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/fonts.h"

#include "win32/toolkit/text.h"

namespace vorla::win32 {

TFont::~TFont() {
    if (handle_ != nullptr) {
        DeleteObject(handle_);
    }
}

TFontRef MakeFont(std::string_view face, int pixelHeight, bool bold, bool ansi) {
    LOGFONTW font{};
    font.lfHeight = -pixelHeight; // negative: the character height, without internal leading
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = static_cast<BYTE>(ansi ? ANSI_CHARSET : DEFAULT_CHARSET);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    const bool fixedPitch = face == "Courier New";
    font.lfPitchAndFamily =
        static_cast<BYTE>(fixedPitch ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS));
    const std::wstring name = Widen(face);
    lstrcpynW(font.lfFaceName, name.c_str(), LF_FACESIZE);
    return std::make_shared<const TFont>(CreateFontIndirectW(&font));
}

TFontRef WindowFont() {
    static const TFontRef font = MakeFont("MS Sans Serif", 11);
    return font;
}

SIZE TextSize(const TFont& font, std::string_view text) {
    SIZE size{};
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font.Handle());
    const std::wstring wide = Widen(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

} // namespace vorla::win32
