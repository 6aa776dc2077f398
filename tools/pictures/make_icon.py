#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws the program icon, resources/vorla.ico.

One 32 x 32 image in 16 colours. Its colour plane is all black and its AND mask cuts the shape
out of a transparent ground: the gallows figure of the game window at one eighth of its size, with
the wooden parts two pixels thick and the hanged figure one pixel thick. At that size the game's
16-pixel head would be two pixels across, so the head is a 5-pixel ring and the stick figure is
drawn a little larger than the gallows' scale, on the same rope.

Usage: make_icon.py [--preview DIR]   (DIR gets enlargements as PNG)
"""

import argparse
import pathlib

import gallows
from winbitmap import BLACK, ico4

SIZE = 32
ROOT = pathlib.Path(__file__).resolve().parents[2]


def scaled(x, y):
    """The game's point (x, y) at one eighth, on the icon's pixel grid (figure centred)."""
    return (x - gallows.LEFT) // 8 + 3, (y - gallows.TOP) // 8 + 1


def draw_shape():
    """The opaque pixels of the icon, as a set of (column, row)."""
    shape = set()

    def rect(x0, y0, x1, y1):
        shape.update((x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))

    def diagonal(x0, y0, dx, length):
        """`length` pixels from (x0, y0) going down one row per pixel, left (dx -1) or right."""
        shape.update((x0 + dx * i, y0 + i) for i in range(length))

    post_x, top = scaled(*gallows.POST[1])  # (8, 1)
    base_left, ground = scaled(*gallows.BASE[0])  # (3, 31)
    base_right, _ = scaled(*gallows.BASE[1])  # (13, 31)
    beam_end, _ = scaled(*gallows.BEAM[1])  # (29, 1)
    rope_x, _ = scaled(*gallows.ROPE[0])  # (22, 1)

    # Wood, two pixels thick: base (centred under the post), post, beam.
    rect(base_left, ground - 2, base_right + 1, ground - 1)
    rect(post_x, top, post_x + 1, ground - 1)
    rect(post_x, top, beam_end, top + 1)
    # Brace at 45 degrees, from six pixels down the post to six along the beam, as in the game.
    for x in range(post_x + 2, post_x + 8):
        shape.update({(x, post_x + top + 8 - x), (x, post_x + top + 9 - x)})

    # The hanged figure, one pixel thick.
    head_top = top + 6
    rect(rope_x, top + 2, rope_x, head_top - 1)  # rope
    for dx, dy in ((-1, 0), (0, 0), (1, 0), (-1, 4), (0, 4), (1, 4)):  # head: a 5 x 5 ring
        shape.add((rope_x + dx, head_top + dy))
    for dy in (1, 2, 3):
        shape.update({(rope_x - 2, head_top + dy), (rope_x + 2, head_top + dy)})
    neck = head_top + 5
    rect(rope_x, neck, rope_x, neck + 6)  # body
    for dx in (-1, 1):
        diagonal(rope_x + dx, neck + 2, dx, 3)  # arms, from just below the neck
        diagonal(rope_x + dx, neck + 7, dx, 4)  # legs, from the foot of the body
    assert all(0 <= x < SIZE and 0 <= y < SIZE for x, y in shape)
    return shape


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path)
    args = parser.parse_args()

    shape = draw_shape()
    colour = [[BLACK] * SIZE for _ in range(SIZE)]
    mask = [[0 if (x, y) in shape else 1 for x in range(SIZE)] for y in range(SIZE)]
    (ROOT / "resources" / "vorla.ico").write_bytes(ico4(colour, mask))

    if args.preview:
        from PIL import Image

        args.preview.mkdir(parents=True, exist_ok=True)
        for name, ground in (("light", (236, 233, 216)), ("dark", (58, 110, 165))):
            image = Image.new("RGB", (SIZE, SIZE), ground)
            for x, y in shape:
                image.putpixel((x, y), (0, 0, 0))
            image.resize((SIZE * 12, SIZE * 12), Image.NEAREST).save(
                args.preview / f"vorla-ico-{name}.png"
            )
            image.save(args.preview / f"vorla-ico-{name}-1x.png")


if __name__ == "__main__":
    main()
