// SPDX-License-Identifier: GPL-2.0-or-later
#include "rules/draw_command.h"

namespace vorla {

// Writes a command as its operation's name followed by only the fields that operation uses, so the
// defaults left in the others stay out of the text.
std::ostream& operator<<(std::ostream& out, const TDrawCommand& c) {
    switch (c.Op) {
    case TDrawOp::BrushStyle:
        return out << "BrushStyle(Clear)";
    case TDrawOp::PenColor:
        // The braces widen each byte to int, since a stream prints a uint8_t as a character; clRed
        // gives "PenColor(255, 0, 0)".
        return out << "PenColor(" << int{c.Color.Red} << ", " << int{c.Color.Green} << ", "
                   << int{c.Color.Blue} << ")";
    case TDrawOp::PenWidth:
        return out << "PenWidth(" << c.Width << ")";
    case TDrawOp::MoveTo:
        return out << "MoveTo(" << c.P1.X << ", " << c.P1.Y << ")";
    case TDrawOp::LineTo:
        return out << "LineTo(" << c.P1.X << ", " << c.P1.Y << ")";
    case TDrawOp::Ellipse:
        return out << "Ellipse(" << c.P1.X << ", " << c.P1.Y << ", " << c.P2.X << ", " << c.P2.Y
                   << ")";
    case TDrawOp::Draw:
        return out << "Draw(" << c.P1.X << ", " << c.P1.Y << ")";
    }
    return out << "?";
}

} // namespace vorla
