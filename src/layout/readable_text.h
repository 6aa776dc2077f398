// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "layout/window_layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// A text of one of the system's colours drawn on a window's fixed ground: the player chose the
// system's colours (a high-contrast theme among them), not the ground, so the pair may not read.
namespace vorla::layout {

// The relative luminance of an RGB colour (sRGB), from 0 (black) to 1 (white).
inline double Luminance(const TColor& color) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.Red) + 0.7152 * linear(color.Green) + 0.0722 * linear(color.Blue);
}

// How much two RGB colours stand apart: from 1 (the same) to 21 (black and white).
inline double ContrastRatio(const TColor& first, const TColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The least contrast at which a player reads a line of the windows' small text.
inline constexpr double ReadableContrast = 4.5;

// The colour in which a text of the system's colour `text` (its RGB value) is drawn on the
// fixed RGB ground `ground`: `text` itself where it reads there, else black or white, whichever
// stands out more.
inline TColor ReadableOn(const TColor& text, const TColor& ground) {
    if (ContrastRatio(text, ground) >= ReadableContrast) {
        return text;
    }
    constexpr TColor black = Rgb(0, 0, 0);
    constexpr TColor white = Rgb(255, 255, 255);
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

} // namespace vorla::layout
