#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws the two button glyphs of the proposal dialog.

resources/glyph-ok.bmp (check mark) and resources/glyph-cancel.bmp (cross): 16-colour BMPs of
36 x 18 pixels, the enabled image at the left, the disabled one at the right, on an olive ground
that the button draws transparent. Each mark is defined by pixel rules on its diagonals, so every
edge is a clean one-pixel staircase.

Usage: make_glyphs.py [--preview DIR]   (DIR gets 12x enlargements as PNG)
"""

import argparse
import pathlib

from winbitmap import GREEN, GREY, LIME, MAROON, NAVY, OLIVE, RED, WHITE, bmp4, to_rgb_image

SIZE = 18
ROOT = pathlib.Path(__file__).resolve().parents[2]


def grid(fill=OLIVE):
    return [[fill] * SIZE for _ in range(SIZE)]


# The check mark: its lowest point (the vertex) and the bands of pixels that make its two arms.
# The long arm rises to the right along the diagonals x + y = VERTEX_SUM - k, the short arm rises
# to the left along y - x = VERTEX_DIFF - k, for k = 0 (lower face) to ARM_BANDS - 1 (upper face).
VERTEX_X, VERTEX_Y = 7, 13
VERTEX_SUM, VERTEX_DIFF = VERTEX_X + VERTEX_Y, VERTEX_Y - VERTEX_X
ARM_BANDS = 3
LONG_ARM, SHORT_ARM = 8, 4
# Light comes from the top left: the upper faces are bright, the lower face dark.
ARM_COLOURS = [GREEN, LIME, LIME]


def check_band(x, y):
    """The band index k of pixel (x, y) in the check mark, or None outside it."""
    k = VERTEX_SUM - (x + y)
    if 0 <= k < ARM_BANDS and x - y <= -VERTEX_DIFF + 2 * LONG_ARM and y - x <= VERTEX_DIFF:
        return k
    k = VERTEX_DIFF - (y - x)
    if 0 <= k < ARM_BANDS and VERTEX_SUM - 2 * SHORT_ARM <= x + y <= VERTEX_SUM and x <= VERTEX_X:
        return k
    return None


def check_shape(x, y):
    return check_band(x, y) is not None


# The cross: two bars four diagonals thick crossing at the middle of the image.
def cross_bars(x, y):
    d1, d2 = x - y, x + y
    falling = -2 <= d1 <= 1 and 7 <= d2 <= 27  # top left to bottom right
    rising = 15 <= d2 <= 18 and -10 <= d1 <= 10  # bottom left to top right
    return falling, rising


def cross_shape(x, y):
    return any(cross_bars(x, y))


def cross_colour(x, y):
    # The face of each bar turned away from the light is dark red, except where the other bar
    # passes over it.
    falling, rising = cross_bars(x, y)
    if falling and not rising and x - y == -2 or rising and not falling and x + y == 18:
        return MAROON
    return RED


def neighbours(x, y):
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if (dx or dy) and 0 <= x + dx < SIZE and 0 <= y + dy < SIZE:
                yield x + dx, y + dy


def draw_ok():
    image = grid()
    for y in range(SIZE):
        for x in range(SIZE):
            band = check_band(x, y)
            if band is not None:
                image[y][x] = ARM_COLOURS[band]
    # Navy edge all round the mark, one pixel wide (8-connected).
    for y in range(SIZE):
        for x in range(SIZE):
            if not check_shape(x, y) and any(check_shape(u, v) for u, v in neighbours(x, y)):
                image[y][x] = NAVY
    return image


def draw_cancel():
    image = grid()
    # Grey shadow one pixel down and right, under the cross.
    for y in range(SIZE):
        for x in range(SIZE):
            if x > 0 and y > 0 and cross_shape(x - 1, y - 1):
                image[y][x] = GREY
    for y in range(SIZE):
        for x in range(SIZE):
            if cross_shape(x, y):
                image[y][x] = cross_colour(x, y)
    return image


def disabled(enabled):
    """The embossed grey-and-white image of a disabled button, made from the enabled one.

    Every pixel of the mark (its edge and shadow excluded) becomes grey, over a white copy one
    pixel down and to the right, as if pressed into the button face.
    """
    mark = [[c not in (OLIVE, GREY, NAVY) for c in row] for row in enabled]
    image = grid()
    for y in range(SIZE):
        for x in range(SIZE):
            if x > 0 and y > 0 and mark[y - 1][x - 1]:
                image[y][x] = WHITE
    for y in range(SIZE):
        for x in range(SIZE):
            if mark[y][x]:
                image[y][x] = GREY
    return image


def side_by_side(left, right):
    return [a + b for a, b in zip(left, right)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path)
    args = parser.parse_args()

    for name, enabled in (("glyph-ok", draw_ok()), ("glyph-cancel", draw_cancel())):
        rows = side_by_side(enabled, disabled(enabled))
        assert rows[-1][0] == OLIVE, "the bottom-left pixel gives the transparent colour"
        (ROOT / "resources" / f"{name}.bmp").write_bytes(bmp4(rows))
        if args.preview:
            args.preview.mkdir(parents=True, exist_ok=True)
            to_rgb_image(rows, 12).save(args.preview / f"{name}.png")


if __name__ == "__main__":
    main()
