#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws the game window's background tile, resources/tile.jpg.

A 130 x 129 JPEG of dark blue marbled texture. The game window repeats it edge to edge behind
yellow text and a red figure, so it stays calm, mid-to-dark and free of seams: every component is
periodic with the tile's width and height (noise on a torus, veins along whole waves), and the
seams are measured after JPEG coding.

Usage: make_tile.py [--preview DIR]   (DIR gets the tile repeated 3 x 3, enlarged)
"""

import argparse
import io
import math
import pathlib
import random

from PIL import Image

from noise import PeriodicNoise

WIDTH, HEIGHT = 130, 129
QUALITY = 90
ROOT = pathlib.Path(__file__).resolve().parents[2]

DARK = (14, 26, 82)  # deepest blue of the texture
LIGHT = (52, 88, 168)  # brightest vein


def texture():
    clouds = PeriodicNoise(WIDTH, HEIGHT, (6, 6), 4, seed=11, persistence=0.65)
    turbulence = PeriodicNoise(WIDTH, HEIGHT, (2, 2), 5, seed=12)
    rng = random.Random(13)
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            # Veins follow a wave that runs a whole number of times across the tile, bent by the
            # turbulence, so they also meet themselves at the edges.
            phase = 2 * math.pi * (x / WIDTH + y / HEIGHT) + 6.0 * turbulence(x, y)
            vein = (1 - abs(math.sin(phase))) ** 12
            v = 0.6 * clouds(x, y) + 0.2 * vein + rng.uniform(-0.025, 0.025)
            v = min(max((v - 0.12) / 0.62, 0.0), 1.0)
            pixels.append(tuple(round(d + (l - d) * v) for d, l in zip(DARK, LIGHT)))
    image = Image.new("RGB", (WIDTH, HEIGHT))
    image.putdata(pixels)
    return image


def seam_ratio(image):
    """How much larger the step across the tile's edges is than a step inside it.

    The edges of the tile are also edges of JPEG's 8 x 8 blocks, so they are compared with the
    block edges inside the tile, where the coding leaves its own small steps. About 1 means
    the tile's edges are as smooth as its inside; a visible seam shows up as 2 or more.
    """
    px = image.load()
    w, h = image.size

    def step(a, b):
        return sum(abs(p - q) for p, q in zip(a, b))

    inside = [step(px[x - 1, y], px[x, y]) for y in range(h) for x in range(8, w, 8)]
    inside += [step(px[x, y - 1], px[x, y]) for x in range(w) for y in range(8, h, 8)]
    across = [step(px[w - 1, y], px[0, y]) for y in range(h)]
    across += [step(px[x, h - 1], px[x, 0]) for x in range(w)]
    return (sum(across) / len(across)) / (sum(inside) / len(inside))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path)
    args = parser.parse_args()

    buffer = io.BytesIO()
    texture().save(buffer, "JPEG", quality=QUALITY, optimize=True)
    data = buffer.getvalue()
    decoded = Image.open(io.BytesIO(data)).convert("RGB")
    ratio = seam_ratio(decoded)
    print(f"tile.jpg: {len(data)} bytes, seam ratio {ratio:.2f}")
    if ratio > 1.3:
        raise SystemExit("the tile shows a seam")
    (ROOT / "resources" / "tile.jpg").write_bytes(data)

    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        sheet = Image.new("RGB", (3 * WIDTH, 3 * HEIGHT))
        for i in range(3):
            for j in range(3):
                sheet.paste(decoded, (i * WIDTH, j * HEIGHT))
        sheet.resize((6 * WIDTH, 6 * HEIGHT), Image.LANCZOS).save(args.preview / "tile-3x3.png")


if __name__ == "__main__":
    main()
