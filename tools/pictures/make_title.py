#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Paints the title window's picture, resources/title.jpg.

A dark, painterly portrait: a figure seen from the chest up, head bowed, a noose tight around the
neck and its rope rising out of the frame, lit by one warm light from the upper left against a
dark brown ground that fades into the window's own dark brown. Everything is drawn from shapes
and noise: masks for head, neck and shoulders, lit through surface normals (an egg for the head,
a cylinder for the neck, a height field for the shoulders), the rope as a shaded tube of twisted
strands, then brush strokes laid over it all, a little smoothing and grain.

The JPEG is baseline JFIF 1.01, 241 x 250, 3 components, its quality chosen so that the file
comes to about 6 KB. The window hides the bottom row, so nothing in it matters.

Usage: make_title.py [--preview DIR]   (DIR gets a 3x enlargement as PNG)
"""

import argparse
import io
import math
import pathlib
import random

from PIL import Image, ImageDraw, ImageFilter

from noise import PeriodicNoise

WIDTH, HEIGHT = 241, 250
SS = 2  # the picture is painted at twice its size, then reduced
W, H = WIDTH * SS, HEIGHT * SS
TARGET_BYTES = 6000
ROOT = pathlib.Path(__file__).resolve().parents[2]

LIGHT_AT = (-30.0, -40.0)  # the warm light, up and left of the frame (final pixels)
LIGHT_DIR = (-0.55, -0.62, 0.56)  # towards the light, x right, y down, z out of the picture
WINDOW_BROWN = (31, 17, 6)  # the title window's background

SKIN = (176, 122, 86)
CLOTH = (100, 80, 62)
HEMP = (196, 150, 92)


def normalised(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


L = normalised(LIGHT_DIR)


def mask(draw_fn):
    """Coverage in [0, 1] of shapes drawn on a grid four times finer, as a flat list W x H."""
    fine = Image.new("L", (W * 2, H * 2), 0)
    draw_fn(ImageDraw.Draw(fine), 2 * SS)
    return [v / 255 for v in fine.reduce(2).getdata()]


def blurred(values, radius):
    image = Image.new("L", (W, H))
    image.putdata([round(v * 255) for v in values])
    return [v / 255 for v in image.filter(ImageFilter.GaussianBlur(radius)).getdata()]


def light_falloff(x, y):
    """Strength of the warm light at final-pixel position (x, y)."""
    d2 = (x - LIGHT_AT[0]) ** 2 + (y - LIGHT_AT[1]) ** 2
    return 1.0 / (1.0 + d2 / 26000.0)


# ---------------------------------------------------------------------------------------------
# The figure, in final pixels (drawing functions scale by `s`).

HEAD_CENTRE = (134.0, 96.0)
HEAD_TURN = math.radians(20)  # tilted to the right, away from the knot
HEAD_BOW = math.radians(23)  # and bowed: the face turns down, out of the light
HEAD_RX, HEAD_RY = 32.0, 40.0

# The neck as a slanted cylinder: centre and half width at its top (inside the head) and foot
# (under the shirt).
NECK_TOP, NECK_FOOT = (122.0, 117.0, 15.0), (130.0, 196.0, 20.0)


def head_point(u, v):
    """Image position of the point (u, v) of the head's own frame (v runs down the face)."""
    c, s = math.cos(HEAD_TURN), math.sin(HEAD_TURN)
    return HEAD_CENTRE[0] + u * c - v * s, HEAD_CENTRE[1] + u * s + v * c


def head_local(x, y):
    c, s = math.cos(HEAD_TURN), math.sin(HEAD_TURN)
    dx, dy = x - HEAD_CENTRE[0], y - HEAD_CENTRE[1]
    return dx * c + dy * s, -dx * s + dy * c


def jaw(v):
    """How much narrower the head is at height v than the ellipse: the jaw tapers to the chin."""
    return 1 - 0.28 * (v / HEAD_RY) ** 2 if v > 0 else 1.0


def head_shape(d, s):
    points = []
    for i in range(90):
        a = 2 * math.pi * i / 90
        v = HEAD_RY * math.sin(a)
        points.append(head_point(HEAD_RX * math.cos(a) * jaw(v), v))
    d.polygon([(x * s, y * s) for x, y in points], fill=255)
    ex, ey = head_point(-HEAD_RX + 1, 6)  # the ear, on the lit side
    d.ellipse(((ex - 6) * s, (ey - 10) * s, (ex + 5) * s, (ey + 10) * s), fill=255)


def neck_at(y):
    """Centre and half width of the neck at height y."""
    t = (y - NECK_TOP[1]) / (NECK_FOOT[1] - NECK_TOP[1])
    (tx, _, tw), (fx, _, fw) = NECK_TOP, NECK_FOOT
    return tx + (fx - tx) * t, tw + (fw - tw) * t


def neck_shape(d, s):
    (tx, ty, tw), (fx, fy, fw) = NECK_TOP, NECK_FOOT
    corners = [(tx - tw, ty), (tx + tw, ty), (fx + fw, fy), (fx - fw, fy)]
    d.polygon([(x * s, y * s) for x, y in corners], fill=255)


def body_shape(d, s):
    # Shoulders falling away from the neck to the edges of the frame, an open neckline between.
    outline = [(-4, 262), (0, 226), (6, 200), (18, 184), (40, 173), (72, 166), (100, 161),
               (113, 160), (119, 174), (131, 184), (143, 174), (150, 159), (170, 161), (200, 166),
               (222, 176), (236, 192), (242, 222), (246, 262)]
    d.polygon([(x * s, y * s) for x, y in outline], fill=255)


# ---------------------------------------------------------------------------------------------
# The rope, as polylines in final pixels.


def bezier(p0, p1, p2, p3, steps=40):
    points = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, e = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        points.append((a * p0[0] + b * p1[0] + c * p2[0] + e * p3[0],
                       a * p0[1] + b * p1[1] + c * p2[1] + e * p3[1]))
    return points


def rotated_arc(cx, cy, rx, ry, turn, start, stop, steps=40):
    c, s = math.cos(turn), math.sin(turn)
    points = []
    for i in range(steps + 1):
        a = start + (stop - start) * i / steps
        u, v = rx * math.cos(a), ry * math.sin(a)
        points.append((cx + u * c - v * s, cy + u * s + v * c))
    return points


NOOSE = (126.0, 156.0, 19.5, 6.0, math.radians(10))  # the loop round the neck, left side higher
KNOT = ((106.8, 152.6), (100.0, 118.0))  # foot and head of the coiled knot below the left ear
ROPE_RADIUS = 3.4
KNOT_RADIUS = 6.0


def tube(points, radius, twist=True):
    """Shading of a rope along `points`: coverage, light and strand pattern per pixel (dicts).

    Each pixel takes the nearest segment; across the rope the surface is a half cylinder, and
    the strands are grooves running across it at a slant, as in laid rope.
    """
    out = {}
    r = radius * SS
    pts = [(x * SS, y * SS) for x, y in points]
    run = 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        seg = math.hypot(dx, dy)
        if seg == 0:
            continue
        ux, uy = dx / seg, dy / seg
        nx, ny = -uy, ux
        xmin, xmax = int(min(x0, x1) - r - 2), int(max(x0, x1) + r + 2)
        ymin, ymax = int(min(y0, y1) - r - 2), int(max(y0, y1) + r + 2)
        for py in range(max(ymin, 0), min(ymax, H - 1) + 1):
            for px in range(max(xmin, 0), min(xmax, W - 1) + 1):
                qx, qy = px + 0.5 - x0, py + 0.5 - y0
                along = qx * ux + qy * uy
                if along < -0.5 or along > seg + 0.5:
                    continue
                across = qx * nx + qy * ny
                dist = abs(across)
                if dist > r + 1:
                    continue
                key = py * W + px
                if key in out and out[key][3] <= dist:
                    continue
                cover = min(1.0, r + 0.5 - dist)
                t = max(-1.0, min(1.0, across / r))
                # Surface normal of the cylinder at this point of its cross-section.
                nz = math.sqrt(max(0.0, 1 - t * t))
                normal = (nx * t, ny * t, nz)
                lit = max(0.0, sum(a * b for a, b in zip(normal, L)))
                strand = 1.0
                if twist:
                    phase = (run + along + across * 1.1) / (2.4 * r)
                    strand = 0.55 + 0.45 * abs(math.sin(math.pi * phase)) ** 0.6
                out[key] = (cover, lit, strand, dist, nz)
        run += seg
    return out


def knot_coils():
    """The coiled knot: turns of rope stacked along the knot's axis, as short curved arcs."""
    (fx, fy), (hx, hy) = KNOT
    turns = 7
    arcs = []
    ax, ay = hx - fx, hy - fy
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length
    nx, ny = -uy, ux
    for i in range(turns):
        c = (i + 0.5) / turns
        cx, cy = fx + ax * c, fy + ay * c
        arc = []
        for j in range(13):
            a = math.pi * (j / 12)
            w = KNOT_RADIUS * math.cos(a)
            bulge = 1.6 * math.sin(a)
            arc.append((cx + nx * w + ux * bulge, cy + ny * w + uy * bulge))
        arcs.append(arc)
    return arcs


# ---------------------------------------------------------------------------------------------


def brush_strokes(seed=31):
    """A field of short overlapping brush strokes around 1.0, to multiply the picture with.

    The strokes follow a slowly turning direction, each a little lighter or darker than the
    last, the way a painter lays in a dark ground.
    """
    rng = random.Random(seed)
    flow = PeriodicNoise(W, H, (3, 3), 3, seed=seed + 1)
    field = Image.new("L", (W, H), 128)
    draw = ImageDraw.Draw(field)
    for _ in range(3200):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        angle = math.radians(55) + 4.0 * (flow(x, y) - 0.5) + rng.gauss(0, 0.25)
        length = rng.uniform(8, 22) * SS
        dx, dy = math.cos(angle) * length / 2, math.sin(angle) * length / 2
        value = round(128 + rng.gauss(0, 11))
        width = round(rng.uniform(2.5, 5.5) * SS)
        draw.line((x - dx, y - dy, x + dx, y + dy), fill=value, width=width)
    field = field.filter(ImageFilter.GaussianBlur(0.8 * SS))
    return [1 + (v - 128) / 128 for v in field.getdata()]


def paint():
    grain = PeriodicNoise(W, H, (60, 60), 2, seed=21)
    clouds = PeriodicNoise(W, H, (4, 4), 4, seed=22)
    streaks = PeriodicNoise(W, H, (3, 24), 3, seed=23)
    strokes = brush_strokes()

    # The ground: dark brown, a glow where the light falls behind the figure.
    rgb = [None] * (W * H)
    for y in range(H):
        for x in range(W):
            fx, fy = x / SS, y / SS
            glow = math.exp(-((fx - 70) ** 2 + (fy - 70) ** 2) / (2 * 70.0**2))
            tex = 0.8 + 0.3 * clouds(x, y)
            v = (0.42 + 1.5 * glow) * tex
            rgb[y * W + x] = [c * v for c in (34, 21, 12)]
    # How strongly the brush shows: fully on the ground and the shirt, less on the skin, hardly
    # on the rope, whose strands carry their own texture.
    brush = [1.0] * (W * H)

    def rope(points, radius=ROPE_RADIUS):
        pixels = tube(points, radius)
        lay(rgb, pixels, lambda lit, strand, nz: (0.05 + 1.5 * lit) * strand)
        for key, (cover, *_) in pixels.items():
            brush[key] = min(brush[key], 1 - 0.85 * cover)

    rope(rotated_arc(*NOOSE, math.pi * 1.05, math.pi * 1.95))  # behind the neck
    paint_surface(rgb, mask(neck_shape), neck_colour)
    body = mask(body_shape)
    body_field = blurred(body, 10 * SS)
    paint_surface(rgb, body, lambda fx, fy, i: body_colour(fx, fy, i, body_field, streaks))
    head = mask(head_shape)
    paint_surface(rgb, head, head_colour)
    for i, h in enumerate(head):
        brush[i] = 1 - 0.55 * h
    rope(rotated_arc(*NOOSE, -0.05 * math.pi, 1.05 * math.pi))
    rope(bezier(KNOT[1], (92, 92), (80, 46), (76, -10)))
    rope([KNOT[0], KNOT[1]], KNOT_RADIUS)
    for arc in knot_coils():
        coil = tube(arc, 1.8, twist=False)
        lay(rgb, coil, lambda lit, strand, nz: (0.06 + 1.6 * lit) * (0.45 + 0.55 * nz))

    for i in range(W * H):
        f = 1 + (strokes[i] - 1) * brush[i]
        rgb[i] = [c * f for c in rgb[i]]

    # A vignette that sinks the corners into the window's brown.
    for y in range(H):
        for x in range(W):
            fx, fy = x / W - 0.45, y / H - 0.42
            v = max(0.0, 1 - 1.5 * (fx * fx + fy * fy))
            v *= 1 - 0.55 * smoothstep(0.62, 1.0, y / H)  # the lower chest sinks into the dark
            pixel = rgb[y * W + x]
            rgb[y * W + x] = [p * v + w * (1 - v) for p, w in zip(pixel, WINDOW_BROWN)]

    image = Image.new("RGB", (W, H))
    image.putdata([tuple(max(0, min(255, round(c + (grain(x, y) - 0.5) * 8)))
                         for c in rgb[y * W + x]) for y in range(H) for x in range(W)])
    return image


def lay(rgb, rope_pixels, shading):
    """Puts a shaded rope over the picture; `shading` turns its light, strands and roundness
    into a brightness, which the warm light's fall-off then scales."""
    for key, (cover, lit, strand, _, nz) in rope_pixels.items():
        y, x = divmod(key, W)
        fall = light_falloff(x / SS, y / SS)
        colour = [c * shading(lit * fall, strand, nz) for c in HEMP]
        rgb[key] = [o + (n - o) * cover for o, n in zip(rgb[key], colour)]


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def gaussian(x, y, cx, cy, rx, ry):
    return math.exp(-(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2))


def lit_colour(base, normal, fx, fy):
    """`base` under the warm light from the upper left, with a cold rim on the far side."""
    normal = normalised(normal)
    lit = max(0.0, sum(a * b for a, b in zip(normal, L)))
    shade = 0.07 + 1.9 * light_falloff(fx, fy) * lit
    rim = max(0.0, normal[0]) ** 2 * 0.5
    # Light thrown back by the warm surroundings keeps the shadows brown rather than black.
    bounce = (0.05, 0.03, 0.015)
    return [b * shade + rim * c + b * k for b, c, k in zip(base, (26, 30, 40), bounce)]


def paint_surface(rgb, coverage, colour_at):
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            i = y * W + x
            cover = coverage[i]
            if cover > 0:
                colour = colour_at(x / SS, y / SS, i)
                rgb[i] = [o + (n - o) * cover for o, n in zip(rgb[i], colour)]


def head_colour(fx, fy, i):
    u, v = head_local(fx, fy)
    # The normal of an egg-shaped head, turned with the head's tilt, then bowed forward.
    nu, nv = u / (HEAD_RX * jaw(v)), v / HEAD_RY
    nz = math.sqrt(max(0.02, 1 - nu * nu - nv * nv))
    # Face details as dents and bumps: the nose ridge, the brow, the cheekbones.
    nu += 0.8 * (gaussian(u, v, 2.5, 15, 2.2, 7) - gaussian(u, v, -2.5, 15, 2.2, 7))
    nv -= 0.5 * (gaussian(u, v, -12, 0, 7, 2.5) + gaussian(u, v, 12, 0, 7, 2.5))
    nv += 0.3 * (gaussian(u, v, -14, 17, 6, 4) + gaussian(u, v, 14, 17, 6, 4))
    c, s = math.cos(HEAD_TURN), math.sin(HEAD_TURN)
    nx, ny = nu * c - nv * s, nu * s + nv * c
    cb, sb = math.cos(HEAD_BOW), math.sin(HEAD_BOW)
    ny, nz = ny * cb + nz * sb, nz * cb - ny * sb

    hairline = -12 + 12 * smoothstep(18, 30, abs(u))
    dark = 0.85 * smoothstep(hairline + 3, hairline - 5, v)
    dark += 0.65 * max(gaussian(u, v, -12, 5.5, 6, 3), gaussian(u, v, 12, 5.5, 6, 3))
    dark += 0.5 * gaussian(u, v, 1, 23, 4, 1.6)  # under the nose
    dark += 0.35 * gaussian(u, v, 0, 30, 7, 1.2)  # the closed mouth
    dark += 0.5 * gaussian(u, v, -HEAD_RX + 1, 7, 2, 5)  # the hollow of the ear
    base = [b * (1 - min(dark, 0.92)) for b in SKIN]
    return lit_colour(base, (nx, ny, nz), fx, fy)


def neck_colour(fx, fy, i):
    cx, half = neck_at(fy)
    t = max(-0.98, min(0.98, (fx - cx) / half))
    u, v = head_local(fx, fy)
    # The bowed head shades the top of the neck.
    dark = 0.7 * smoothstep(HEAD_RY + 22, HEAD_RY - 2, v)
    base = [b * (1 - dark) for b in SKIN]
    return lit_colour(base, (t, -0.15, math.sqrt(1 - t * t)), fx, fy)


def body_colour(fx, fy, i, field, streaks):
    x, y = i % W, i // W
    gx = (field[i + 1] - field[i - 1]) * 16
    gy = (field[i + W] - field[i - W]) * 16
    # The chest turns away below the shoulders; the arms hang at the sides.
    gy += 0.5 * smoothstep(170, 250, fy)
    gx += 0.9 * smoothstep(60, 20, fx) * smoothstep(175, 200, fy)
    gx -= 0.9 * smoothstep(180, 222, fx) * smoothstep(175, 200, fy)
    folds = streaks(x * 0.6 + y * 0.8, y - x * 0.5)
    dark = 0.4 * (folds - 0.3)
    dark += 0.5 * gaussian(fx, fy, 130, 178, 30, 14)  # shadow of head and neck on the chest
    for side, lean in ((34, 0.12), (208, -0.12)):  # where the arms meet the chest
        dark += 0.45 * gaussian(fx - (fy - 190) * lean, fy, side, 225, 6, 40)
    base = [b * (1 - min(dark, 0.9)) for b in CLOTH]
    return lit_colour(base, (-gx, -gy, 1.0), fx, fy)


def painterly(image):
    """Brush-like smoothing: a mode filter flattens small patches, a light blur softens them."""
    return image.filter(ImageFilter.ModeFilter(3)).filter(ImageFilter.GaussianBlur(0.4))


def encode(image):
    """The JPEG whose size comes closest to TARGET_BYTES."""
    best = None
    for quality in range(20, 96):
        buffer = io.BytesIO()
        image.save(buffer, "JPEG", quality=quality, optimize=True)
        data = buffer.getvalue()
        if best is None or abs(len(data) - TARGET_BYTES) < abs(len(best[1]) - TARGET_BYTES):
            best = (quality, data)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path)
    args = parser.parse_args()

    raw = paint()
    big = painterly(raw)
    image = big.resize((WIDTH, HEIGHT), Image.LANCZOS)
    quality, data = encode(image)
    print(f"title.jpg: {len(data)} bytes at quality {quality}")
    if not 5500 <= len(data) <= 6500:
        raise SystemExit("the title picture is no longer about 6 KB: retune its texture")
    (ROOT / "resources" / "title.jpg").write_bytes(data)

    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        decoded = Image.open(io.BytesIO(data))
        decoded.resize((WIDTH * 3, HEIGHT * 3), Image.LANCZOS).save(args.preview / "title-3x.png")
        raw.save(args.preview / "title-raw.png")


if __name__ == "__main__":
    main()
