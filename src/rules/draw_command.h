// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <ostream>

namespace vorla {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clRed{255, 0, 0};

enum class TBrushStyle : std::uint8_t { Clear };

enum class TDrawOp : std::uint8_t { BrushStyle, PenColor, PenWidth, MoveTo, LineTo, Ellipse, Draw };

// One operation on the game window's canvas. Commands are produced by the rules as plain data and
// replayed by the window, so the drawing can be tested without any windowing toolkit.
//  BrushStyle  Brush          closed shapes are outlined only (the one style used)
//  PenColor    Color          colour of lines and outlines
//  PenWidth    Width          pen width in pixels; the pen stays solid
//  MoveTo      P1             sets the current point
//  LineTo      P1             line from the current point to P1, which becomes current
//  Ellipse     P1, P2         ellipse inscribed in the rectangle with corners P1 (top-left) and
//                             P2 (bottom-right)
//  Draw        P1             the window's tile picture at its own size, top-left corner at P1
struct TDrawCommand {
    TDrawOp Op = TDrawOp::MoveTo;
    TPoint P1{};
    TPoint P2{};
    TColor Color{};
    std::int32_t Width = 0;
    TBrushStyle Brush = TBrushStyle::Clear;

    friend bool operator==(const TDrawCommand&, const TDrawCommand&) = default;

    static constexpr TDrawCommand BrushStyle(TBrushStyle style) {
        TDrawCommand c;
        c.Op = TDrawOp::BrushStyle;
        c.Brush = style;
        return c;
    }
    static constexpr TDrawCommand PenColor(TColor color) {
        TDrawCommand c;
        c.Op = TDrawOp::PenColor;
        c.Color = color;
        return c;
    }
    static constexpr TDrawCommand PenWidth(std::int32_t width) {
        TDrawCommand c;
        c.Op = TDrawOp::PenWidth;
        c.Width = width;
        return c;
    }
    static constexpr TDrawCommand MoveTo(TPoint p) { return At(TDrawOp::MoveTo, p); }
    static constexpr TDrawCommand LineTo(TPoint p) { return At(TDrawOp::LineTo, p); }
    static constexpr TDrawCommand Draw(TPoint p) { return At(TDrawOp::Draw, p); }
    static constexpr TDrawCommand Ellipse(TPoint topLeft, TPoint bottomRight) {
        TDrawCommand c = At(TDrawOp::Ellipse, topLeft);
        c.P2 = bottomRight;
        return c;
    }

private:
    static constexpr TDrawCommand At(TDrawOp op, TPoint p) {
        TDrawCommand c;
        c.Op = op;
        c.P1 = p;
        return c;
    }
};

// Readable test failures: "LineTo(490, 340)".
std::ostream& operator<<(std::ostream& out, const TDrawCommand& command);

} // namespace vorla
