// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runtime/resources.h"

#include <string_view>
#include <windows.h>
// The common controls' header needs <windows.h> before it.
#include <commctrl.h>

namespace vorla::win32 {

// The header of a 32-bit, top-down device-independent bitmap of `width` × `height` pixels, as
// every surface of the program is made.
BITMAPINFO TopDown32(int width, int height);

// A picture held as a 32-bit device-independent bitmap, freed with the object.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(HBITMAP handle, int width, int height)
        : handle_(handle)
        , width_(width)
        , height_(height) {}
    ~TBitmap();
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;

    HBITMAP Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return handle_ == nullptr; }

    // Draws the whole picture at its own size, its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;
    // Draws the whole picture into `width` x `height` pixels at (x, y), smoothed when scaled.
    void Draw(HDC dc, int x, int y, int width, int height) const;

private:
    HBITMAP handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// The picture of the RCData resource `name`, decoded by the system's own codecs (WIC): the
// window pictures are JPEG. Throws EResNotFound when the program has no such resource, and
// vorla::Exception ("Image <name> illisible") when its bytes are no picture.
TBitmap LoadPicture(std::string_view name);

// A button glyph, freed with the object: the images of a Bitmap resource, `count` of equal
// width side by side (the first for the enabled button, the second for a disabled one), with
// the colour of the strip's bottom-left pixel, its ground, drawn transparent. Empty when the
// resource is missing or no bitmap, so that the button simply shows no glyph. Scaled, smoothed,
// from 96 dots per inch to `dpi`.
class TGlyph {
public:
    TGlyph() = default;
    TGlyph(std::string_view name, int count, int dpi = 96);
    ~TGlyph();
    TGlyph(const TGlyph&) = delete;
    TGlyph& operator=(const TGlyph&) = delete;

    bool Empty() const { return images_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws image `index` with its top-left corner at (x, y), the ground left out.
    void Draw(HDC dc, int index, int x, int y) const;

private:
    HIMAGELIST images_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// The bitmap of a resource's bytes: a BMP file, or a bare device-independent bitmap as a
// Bitmap resource stores it (no file header). Null when the bytes are no bitmap.
HBITMAP BitmapOfBytes(ResourceBytes bytes);

} // namespace vorla::win32
