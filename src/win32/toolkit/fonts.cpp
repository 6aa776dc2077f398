// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/fonts.h"

#include "win32/toolkit/pictures.h"
#include "win32/toolkit/text.h"

namespace vorla::win32 {

// Makes GDI fonts on demand, one for each DPI asked for, and measures text with them. A TFont
// holds only the description of a font until Handle is called; it then keeps the GDI font until it
// is destroyed. TextSize measures the advance and line height through such a handle, while
// InkColumns works with whatever font the caller has selected into its device context and finds
// the columns the letters really mark.
TFont::TFont(std::string_view face, int pixelHeight, bool bold, bool ansi)
    : face_(Widen(face))
    , pixelHeight_(pixelHeight)
    , bold_(bold)
    , ansi_(ansi) {}

// The handles end with the TFont, so whoever uses one must keep the TFont alive meanwhile.
TFont::~TFont() {
    for (const auto& [dpi, handle] : handles_) {
        if (handle != nullptr) {
            DeleteObject(handle);
        }
    }
}

// The font stays owned by the TFont: callers must not delete it. A failed creation is stored as
// null and not tried again for that DPI.
HFONT TFont::Handle(int dpi) const {
    if (const auto made = handles_.find(dpi); made != handles_.end()) {
        return made->second;
    }
    LOGFONTW font{};
    // For example, 11 pixels at 144 DPI give 16.5, rounded to 17, so lfHeight is -17.
    font.lfHeight = -Scaled(pixelHeight_, dpi); // negative: the character height alone
    font.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = static_cast<BYTE>(ansi_ ? ANSI_CHARSET : DEFAULT_CHARSET);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    const bool fixedPitch = face_ == L"Courier New";
    font.lfPitchAndFamily =
        static_cast<BYTE>(fixedPitch ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS));
    // MS Sans Serif is a bitmap face with a few fixed sizes; away from 96 DPI the scalable face
    // takes its place.
    const std::wstring face =
        dpi != DesignDpi && face_ == L"MS Sans Serif" ? L"Microsoft Sans Serif" : face_;
    lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
    const HFONT handle = CreateFontIndirectW(&font);
    handles_.emplace(dpi, handle);
    return handle;
}

TFontRef MakeFont(std::string_view face, int pixelHeight, bool bold, bool ansi) {
    return std::make_shared<const TFont>(face, pixelHeight, bold, ansi);
}

TFontRef WindowFont() {
    static const TFontRef font = MakeFont("MS Sans Serif", 11);
    return font;
}

SIZE TextSize(const TFont& font, std::string_view text, int dpi) {
    SIZE size{};
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font.Handle(dpi));
    const std::wstring wide = Widen(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The height is the font's, whatever the text, so an empty caption still has a line's height.
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

TInkColumns InkColumns(HDC dc, std::wstring_view text) {
    SIZE extent{};
    const int length = static_cast<int>(text.size());
    if (length == 0 || GetTextExtentPoint32W(dc, text.data(), length, &extent) == FALSE) {
        return {};
    }
    // Room for overhangs on both sides.
    const int margin = extent.cy;
    const int width = extent.cx + 2 * margin;
    const BITMAPINFO info = TopDown32(width, extent.cy);
    void* bits = nullptr;
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP surface = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory == nullptr || surface == nullptr || bits == nullptr) {
        DeleteObject(surface);
        DeleteDC(memory);
        // Without a surface to draw on, the text's advance serves as its ink.
        return {0, extent.cx};
    }
    const HGDIOBJ oldSurface = SelectObject(memory, surface);
    const HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(dc, OBJ_FONT));
    const RECT all{0, 0, width, extent.cy};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    TextOutW(memory, margin, 0, text.data(), length);
    // GDI may batch its drawing; the pixels must be complete before they are read directly.
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    int first = -1;
    int last = -1;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < extent.cy; ++y) {
            // Rows of 32-bit pixels have no padding, so y * width + x finds a pixel. The mask
            // drops the unused top byte; anything but pure white is ink.
            if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)] &
                 0xFFFFFFU) != 0xFFFFFFU) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    // A bitmap still selected into a device context can't be deleted, so the old objects go back
    // first.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldSurface);
    DeleteObject(surface);
    DeleteDC(memory);
    if (first < 0) {
        return {0, extent.cx}; // blank text: its advance
    }
    // Relative to the text's origin: with a margin of 13, ink in columns 12 to 52 gives -1 and a
    // width of 41.
    return {first - margin, last - first + 1};
}

} // namespace vorla::win32
