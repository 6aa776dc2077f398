// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/draw_command.h"

#include <span>
#include <windows.h>

namespace vorla::win32 {

class TBitmap;

// Replays the rules' drawing commands (TDrawCommand) on a device context with GDI: the game
// window's canvas. It keeps its pen, brush and current point from one replay to the next, so the
// window holds one TCanvas for its whole life and replays onto the device context of each paint.
// It lives with the windows, not in the toolkit layer, which knows nothing of the rules' drawing
// commands.
//
// A new canvas has a black solid pen 1 pixel wide, a solid white brush and the current point at
// (0, 0). Pens are GDI's solid geometric pens (round ends and joins); the clear brush is the
// hollow brush, so an ellipse is only outlined. Draw(P1) draws the picture given to Replay at its
// own size, its top-left corner at P1 (nothing without a picture).
//
// The commands are given at 96 dots per inch; the canvas draws them at its DPI (its form's):
// every coordinate and pen width scaled, each picture stretched, smoothed, between its corners'
// scaled places, so that pictures side by side still meet without a gap.
class TCanvas {
public:
    void Replay(HDC dc, std::span<const TDrawCommand> commands, const TBitmap* picture = nullptr);

    int Dpi() const { return dpi_; }
    void SetDpi(int dpi) { dpi_ = dpi; }

    COLORREF PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    bool BrushIsClear() const { return brushClear_; }
    POINT PenPos() const { return penPos_; }

private:
    COLORREF penColor_ = RGB(0, 0, 0);
    int penWidth_ = 1;
    bool brushClear_ = false;
    POINT penPos_{0, 0}; // at 96 dots per inch
    int dpi_ = 96;
};

} // namespace vorla::win32
