// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/gallows.h"
#include "win32/forms/canvas.h"
#include "win32/toolkit/pictures.h"
#include "win32/toolkit/text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace vorla {
namespace {

// ---- Windows-1252 at the system's boundary ----

TEST(Win32Text, EveryCodeConvertsToItsCharacterAndBack) {
    // Code 0 is in the string too, so Widen has to go by the length: text cut at the first zero
    // byte would come back empty.
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
    }
    const std::wstring wide = win32::Widen(all);
    // ASSERT rather than EXPECT: the lines below index as far as 0xE9, which a shorter result
    // would not have.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(wide[0xE9], L'\u00E9');
    // Codes 0x80 to 0x9F are where Windows-1252 parts from Latin-1: 0x80 is U+20AC and 0x9C is
    // U+0153, while 0xE9 and 0xB0 keep their number as their code point.
    EXPECT_EQ(wide[0x80], L'\u20AC');
    EXPECT_EQ(wide[0x9C], L'\u0153');
    EXPECT_EQ(wide[0xB0], L'\u00B0');
    EXPECT_EQ(win32::Narrow(wide), all);
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        EXPECT_EQ(win32::CodeOfCharacter(win32::CharacterOfCode(byte)), byte) << code;
    }
}

TEST(Win32Text, CharactersWithoutACodeHaveNone) {
    EXPECT_EQ(win32::CodeOfCharacter(L'\u0151'), std::nullopt); // no best fit to "o"
    EXPECT_EQ(win32::CodeOfCharacter(L'\u4E2D'), std::nullopt);
    // Half of a surrogate pair, which is no character by itself.
    EXPECT_EQ(win32::CodeOfCharacter(static_cast<wchar_t>(0xD83D)), std::nullopt);
    // A real question mark has a code, while Narrow also writes '?' for a character that has none;
    // the empty optional tells the two apart.
    EXPECT_EQ(win32::CodeOfCharacter(L'?'), '?');
    EXPECT_EQ(win32::Narrow(L"z\u0151o"), "z?o");
    EXPECT_EQ(win32::Widen("Gagn\xE9 !"), L"Gagn\u00E9 !");
}

// ---- The canvas ----

// A 688 x 446 white surface to draw on.
class Surface {
public:
    Surface()
        : dc_(CreateCompatibleDC(nullptr)) {
        const BITMAPINFO info = win32::TopDown32(688, 446);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The bitmap selected before is kept because the destructor must put it back: GDI does not
        // delete a bitmap that is still selected into a device context.
        old_ = SelectObject(dc_, bitmap_);
        const RECT all{0, 0, 688, 446};
        // A new DIB section is all zero, which is black; the tests compare with white.
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST(Win32Canvas, TheWholeFigureIsRedFourPixelsWideWithAHollowHead) {
    Surface surface;
    win32::TCanvas canvas;
    const std::vector<TDrawCommand> figure = DrawGallows(TGame::MaxMisses);
    canvas.Replay(surface.Dc(), figure);
    constexpr COLORREF red = RGB(255, 0, 0);
    EXPECT_EQ(surface.At(450, 220), red); // post
    // A stroke 4 pixels wide that covers 450 ends at 453 at the latest, so 454 must be free of
    // red.
    EXPECT_EQ(surface.At(451, 220), red); // 4 pixels wide
    EXPECT_NE(surface.At(454, 220), red);
    EXPECT_EQ(surface.At(450, 340), red); // base
    EXPECT_EQ(surface.At(554, 148), red); // the head's ring
    EXPECT_NE(surface.At(562, 148), red); // its inside is not filled
    EXPECT_EQ(surface.At(574, 208), red); // right leg
    EXPECT_NE(surface.At(300, 300), red);
    // The settings and the current point stay with the canvas.
    EXPECT_EQ(canvas.PenColor(), red);
    EXPECT_EQ(canvas.PenWidth(), 4);
    EXPECT_TRUE(canvas.BrushIsClear());
    EXPECT_EQ(canvas.PenPos().x, 586);
    EXPECT_EQ(canvas.PenPos().y, 220);
}

TEST(Win32Canvas, NoMissDrawsNothing) {
    Surface surface;
    win32::TCanvas canvas;
    const std::vector<TDrawCommand> figure = DrawGallows(0);
    canvas.Replay(surface.Dc(), figure);
    for (const TGallowsStroke& stroke : GallowsStrokes) {
        EXPECT_EQ(surface.At(stroke.First.X, stroke.First.Y), RGB(255, 255, 255));
    }
}

} // namespace
} // namespace vorla
