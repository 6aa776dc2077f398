// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/forms/canvas.h"

#include "win32/toolkit/dpi.h"
#include "win32/toolkit/pictures.h"

namespace vorla::win32 {
namespace {

// The pen and brush selected into a device context while a replay runs; the context gets its
// own back at the end.
class TDrawingTools {
public:
    // SelectObject returns the object it replaces, so each initialiser both saves the context's
    // own tool and puts a stock one in its place. The stock pen is only a stand-by until SetPen
    // selects the real one.
    TDrawingTools(HDC dc, COLORREF penColor, int penWidth, bool brushClear)
        : dc_(dc)
        , oldPen_(SelectObject(dc, GetStockObject(BLACK_PEN)))
        , oldBrush_(SelectObject(dc, GetStockObject(brushClear ? HOLLOW_BRUSH : WHITE_BRUSH))) {
        SetPen(penColor, penWidth);
    }
    // The context's own tools go back first, because a pen must not be deleted while it is
    // selected.
    ~TDrawingTools() {
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        if (pen_ != nullptr) {
            DeleteObject(pen_);
        }
    }
    TDrawingTools(const TDrawingTools&) = delete;
    TDrawingTools& operator=(const TDrawingTools&) = delete;

    // The new pen is selected before the old one is deleted, for the same reason. On the first
    // call pen_ is null and the stock pen needs no deleting.
    void SetPen(COLORREF color, int width) {
        const HPEN pen = CreatePen(PS_SOLID, width, color);
        SelectObject(dc_, pen);
        if (pen_ != nullptr) {
            DeleteObject(pen_);
        }
        pen_ = pen;
    }
    void SetBrushClear() { SelectObject(dc_, GetStockObject(HOLLOW_BRUSH)); }

private:
    HDC dc_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
    HPEN pen_ = nullptr;
};

} // namespace

void TCanvas::Replay(HDC dc, std::span<const TDrawCommand> commands, const TBitmap* picture) {
    const auto scaled = [this](int value) {
        return Scaled(value, dpi_);
    };
    TDrawingTools tools(dc, penColor_, scaled(penWidth_), brushClear_);
    POINT previous{};
    // Resumes at the point the last replay reached, and saves the context's own point for the end.
    MoveToEx(dc, scaled(penPos_.x), scaled(penPos_.y), &previous);
    for (const TDrawCommand& command : commands) {
        switch (command.Op) {
        case TDrawOp::BrushStyle:
            // State changes go both to the member, for the next replay, and to the tools, for this
            // one.
            brushClear_ = true; // Clear is the one style there is
            tools.SetBrushClear();
            break;
        case TDrawOp::PenColor:
            // A GDI pen cannot be altered, so a new colour or width makes a new pen that keeps the
            // other value.
            penColor_ = RGB(command.Color.Red, command.Color.Green, command.Color.Blue);
            tools.SetPen(penColor_, scaled(penWidth_));
            break;
        case TDrawOp::PenWidth:
            penWidth_ = command.Width;
            tools.SetPen(penColor_, scaled(penWidth_));
            break;
        case TDrawOp::MoveTo:
            // Stored unscaled, so the point still holds if the DPI changes before the next replay.
            penPos_ = POINT{command.P1.X, command.P1.Y};
            MoveToEx(dc, scaled(command.P1.X), scaled(command.P1.Y), nullptr);
            break;
        case TDrawOp::LineTo:
            penPos_ = POINT{command.P1.X, command.P1.Y};
            LineTo(dc, scaled(command.P1.X), scaled(command.P1.Y));
            break;
        case TDrawOp::Ellipse:
            Ellipse(dc, scaled(command.P1.X), scaled(command.P1.Y), scaled(command.P2.X),
                    scaled(command.P2.Y));
            break;
        case TDrawOp::Draw:
            if (picture != nullptr) {
                const int left = scaled(command.P1.X);
                const int top = scaled(command.P1.Y);
                // The size is the difference of two scaled edges, not a scaled width. With
                // pictures 33 wide at 0 and 33, the first one's right edge and the second one's
                // left edge are both scaled(33), so rounding leaves no gap.
                picture->Draw(dc, left, top, scaled(command.P1.X + picture->Width()) - left,
                              scaled(command.P1.Y + picture->Height()) - top);
            }
            break;
        }
    }
    MoveToEx(dc, previous.x, previous.y, nullptr);
}

} // namespace vorla::win32
