#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws the desktop icons, named after the application id org.vorla.Vorla.

resources/icons/hicolor/<N>x<N>/apps/org.vorla.Vorla.png, and the scalable SVG.

The gallows figure of the game window in black on a light rounded plate with a dark rim, so that
it stands out on dark and light panels alike. Each size is laid out on its own pixel grid: stroke
widths are whole pixels and straight strokes start and end on pixel edges, so the wood stays crisp;
at small sizes the hanged figure and its head are drawn larger than the gallows' scale, or they
would vanish. The SVG is the 256-pixel layout.

Usage: make_desktop_icons.py [--preview DIR]   (DIR gets a contact sheet on dark and light grounds)
"""

import argparse
import math
import pathlib
from dataclasses import dataclass

from PIL import Image, ImageDraw

import gallows

ROOT = pathlib.Path(__file__).resolve().parents[2]
ICONS = ROOT / "resources" / "icons" / "hicolor"
SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 16
PIXEL_ART_UP_TO = 32  # sizes drawn as crisp pixel art; larger ones are smoothed

PLATE_TOP = (250, 246, 236)
PLATE_BOTTOM = (222, 211, 186)
RIM = (92, 72, 46)
INK = (20, 18, 16)


@dataclass(frozen=True)
class Layout:
    """How one size is drawn, in pixels of that size."""

    margin: int  # between the icon's edge and the plate
    radius: float  # of the plate's corners
    rim: int  # width of the plate's dark edge
    wood: int  # stroke of base, post, beam, brace
    limb: int  # stroke of rope, head, body, arms, legs
    head: int  # outer diameter of the head
    height: int  # of the gallows, from the top of the beam to the foot of the base
    figure: float  # the hanged figure's lengths against the gallows' scale
    brace: int = 0  # length of the brace along post and beam; 0: from the scale and the wood


LAYOUTS = {
    16: Layout(margin=0, radius=3, rim=1, wood=1, limb=1, head=3, height=12, figure=1.9, brace=3),
    24: Layout(margin=1, radius=4, rim=1, wood=2, limb=1, head=5, height=17, figure=1.4, brace=6),
    32: Layout(margin=1, radius=5, rim=1, wood=2, limb=1, head=5, height=25, figure=1.35, brace=8),
    48: Layout(margin=2, radius=7.5, rim=1, wood=3, limb=2, head=8, height=34, figure=1.25),
    64: Layout(margin=2, radius=10, rim=2, wood=4, limb=2, head=10, height=46, figure=1.15),
    128: Layout(margin=4, radius=20, rim=3, wood=7, limb=4, head=18, height=94, figure=1.1),
    256: Layout(margin=8, radius=40, rim=5, wood=14, limb=7, head=35, height=188, figure=1.1),
}


@dataclass(frozen=True)
class Stroke:
    """A straight stroke of `width` between two points, its ends cut square at the points, or
    capped with half discs when `round`."""

    p0: tuple
    p1: tuple
    width: float
    round: bool = False


@dataclass(frozen=True)
class Ring:
    centre: tuple
    outer: float  # diameter
    width: float


def figure_strokes(size, layout):
    """The strokes of the gallows figure for an icon of `size` pixels, in that size's pixels.

    Lengths are whole pixels; a stroke of odd width runs along pixel centres, one of even width
    along pixel edges, so straight strokes cover whole pixels and 45-degree ones run through
    pixel centres or corners.
    """
    k = layout.height / (gallows.BOTTOM - gallows.TOP)  # game pixels to icon pixels
    f = k * layout.figure  # the hanged figure's scale
    w, l = layout.wood, layout.limb
    if (layout.head - l) % 2:
        raise ValueError("head and limb widths must have the same parity to sit on the grid")

    def length(game_length, scale):
        return max(1, round(game_length * scale))

    def centre(c, width):
        """c moved to where a stroke `width` wide has its edges on pixel edges."""
        return round(c - width / 2) + width / 2

    width = length(gallows.RIGHT - gallows.LEFT, k)
    left = round((size - width) / 2)
    top = round((size - layout.height) / 2)
    bottom = top + layout.height

    post_x = centre(left + (gallows.POST[0][0] - gallows.LEFT) * k, w)
    beam_y = top + w / 2
    base_y = bottom - w / 2
    base_half = length(gallows.BASE[1][0] - gallows.POST[0][0], k)
    rope_x = centre(left + (gallows.ROPE[0][0] - gallows.LEFT) * k, l)
    # The wood is far thicker than the game's pen at these sizes; a longer brace keeps the
    # triangle it makes with the corner open.
    brace = layout.brace or round((gallows.BRACE[1][0] - gallows.BRACE[0][0]) * k + 1.5 * w)
    strokes = [
        Stroke((post_x - base_half, base_y), (post_x + base_half, base_y), w),
        Stroke((post_x, top), (post_x, bottom - w), w),
        Stroke((post_x - w / 2, beam_y), (left + width, beam_y), w),
        Stroke((post_x, beam_y + brace), (post_x + brace, beam_y), w),
    ]

    head_top = top + w + length(gallows.ROPE[1][1] - gallows.ROPE[0][1], k)
    head_bottom = head_top + layout.head
    body_end = head_bottom + length(gallows.BODY[1][1] - gallows.BODY[0][1], f)
    # Arms and legs leave the body from the middle of a pixel row, at 45 degrees.
    shoulder = head_bottom + length(gallows.LEFT_ARM[0][1] - gallows.BODY[0][1], f) - l / 2
    hip = body_end - l / 2
    arm = length(gallows.RIGHT_ARM[1][0] - gallows.RIGHT_ARM[0][0], f)
    leg = length(gallows.RIGHT_LEG[1][0] - gallows.RIGHT_LEG[0][0], f)
    strokes += [
        Stroke((rope_x, beam_y), (rope_x, head_top + l / 2), l),
        Ring((rope_x, head_top + layout.head / 2), layout.head, l),
        Stroke((rope_x, head_bottom - l / 2), (rope_x, body_end), l),
    ]
    for side in (-1, 1):
        strokes.append(Stroke((rope_x, shoulder), (rope_x + side * arm, shoulder + arm), l, True))
        strokes.append(Stroke((rope_x, hip), (rope_x + side * leg, hip + leg), l, True))
    if bottom > size - layout.margin - layout.rim or body_end + leg > bottom:
        raise ValueError(f"the figure does not fit the {size}-pixel plate")
    return strokes


def pixel_mask(size, strokes):
    """The figure as whole pixels, for the small sizes where smoothing would only blur it.

    Straight strokes already cover whole pixels. A 45-degree stroke w wide becomes w diagonal
    rows of pixels, as pixel art draws it; a ring keeps the pixels whose centres lie on it.
    """
    mask = Image.new("L", (size, size), 0)
    for shape in strokes:
        for j in range(size):
            for i in range(size):
                x, y = i + 0.5, j + 0.5
                if isinstance(shape, Ring):
                    d = math.hypot(x - shape.centre[0], y - shape.centre[1])
                    inside = shape.outer / 2 - shape.width < d <= shape.outer / 2 - 0.05
                else:
                    inside = on_pixel_stroke(shape, x, y)
                if inside:
                    mask.putpixel((i, j), 255)
    return mask


def on_pixel_stroke(stroke, x, y):
    (x0, y0), (x1, y1) = stroke.p0, stroke.p1
    w = stroke.width
    if x0 == x1:
        return abs(x - x0) < w / 2 and min(y0, y1) < y < max(y0, y1)
    if y0 == y1:
        return abs(y - y0) < w / 2 and min(x0, x1) < x < max(x0, x1)
    # 45 degrees: `across` counts diagonals away from the stroke, `along` runs with it.
    sign = 1 if (x1 - x0) * (y1 - y0) > 0 else -1
    across = (x - x0) * sign - (y - y0)
    along = (x - x0) + (y - y0) * sign
    end = (x1 - x0) + (y1 - y0) * sign
    return -w / 2 < across <= w / 2 and min(0, end) - 0.5 <= along <= max(0, end) + 0.5


def stroke_polygon(stroke, scale=1.0):
    (x0, y0), (x1, y1) = stroke.p0, stroke.p1
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * stroke.width / 2, dx / length * stroke.width / 2
    return [
        ((x0 + nx) * scale, (y0 + ny) * scale),
        ((x1 + nx) * scale, (y1 + ny) * scale),
        ((x1 - nx) * scale, (y1 - ny) * scale),
        ((x0 - nx) * scale, (y0 - ny) * scale),
    ]


def coverage(size, draw_shapes):
    """Anti-aliased coverage mask of size x size, from shapes drawn on a finer grid."""
    big = Image.new("L", (size * SUPERSAMPLE, size * SUPERSAMPLE), 0)
    draw_shapes(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.reduce(SUPERSAMPLE)


def render(size):
    layout = LAYOUTS[size]

    def rounded_square(inset, radius):
        def draw_it(draw, s):
            box = (inset * s, inset * s, (size - inset) * s - 1, (size - inset) * s - 1)
            draw.rounded_rectangle(box, max(radius, 0) * s, fill=255)

        return draw_it

    def disc(draw, x, y, radius, fill):
        draw.ellipse((x - radius, y - radius, x + radius - 1, y + radius - 1), fill=fill)

    def figure(draw, s):
        for shape in figure_strokes(size, layout):
            if isinstance(shape, Ring):
                cx, cy = shape.centre[0] * s, shape.centre[1] * s
                disc(draw, cx, cy, shape.outer / 2 * s, 255)
                disc(draw, cx, cy, (shape.outer / 2 - shape.width) * s, 0)
                continue
            draw.polygon(stroke_polygon(shape, s), fill=255)
            if shape.round:
                for x, y in (shape.p0, shape.p1):
                    disc(draw, x * s, y * s, shape.width / 2 * s, 255)

    def flat(colour):
        return Image.new("RGB", (size, size), colour)

    rim_inset = layout.margin + layout.rim
    gradient = Image.linear_gradient("L").resize((size, size))
    face = Image.composite(flat(PLATE_BOTTOM), flat(PLATE_TOP), gradient)
    icon = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    icon.paste(flat(RIM), mask=coverage(size, rounded_square(layout.margin, layout.radius)))
    icon.paste(face, mask=coverage(size, rounded_square(rim_inset, layout.radius - layout.rim)))
    if size <= PIXEL_ART_UP_TO:
        ink = pixel_mask(size, figure_strokes(size, layout))
    else:
        ink = coverage(size, figure)
    icon.paste(flat(INK), mask=ink)
    return icon


def svg(size=256):
    """The scalable icon: the layout of `size` pixels as vector shapes."""
    layout = LAYOUTS[size]
    m, r, rim = layout.margin, layout.radius, layout.rim

    def colour(rgb):
        return "#%02x%02x%02x" % rgb

    def num(v):
        return f"{v:g}"

    inner, face = m + rim, size - 2 * (m + rim)
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}"'
        f' viewBox="0 0 {size} {size}">',
        "  <title>Vorla</title>",
        "  <defs>",
        f'    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="{inner}" x2="0"'
        f' y2="{inner + face}">',
        f'      <stop offset="0" stop-color="{colour(PLATE_TOP)}"/>',
        f'      <stop offset="1" stop-color="{colour(PLATE_BOTTOM)}"/>',
        "    </linearGradient>",
        "  </defs>",
        f'  <rect x="{m}" y="{m}" width="{size - 2 * m}" height="{size - 2 * m}" rx="{num(r)}"'
        f' fill="{colour(RIM)}"/>',
        f'  <rect x="{inner}" y="{inner}" width="{face}" height="{face}" rx="{num(r - rim)}"'
        f' fill="url(#face)"/>',
        f'  <g fill="none" stroke="{colour(INK)}">',
    ]
    for shape in figure_strokes(size, layout):
        if isinstance(shape, Ring):
            cx, cy = shape.centre
            radius = (shape.outer - shape.width) / 2  # of the stroke's middle line
            lines.append(
                f'    <circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius)}"'
                f' stroke-width="{num(shape.width)}"/>'
            )
        else:
            (x0, y0), (x1, y1) = shape.p0, shape.p1
            cap = ' stroke-linecap="round"' if shape.round else ""
            lines.append(
                f'    <line x1="{num(x0)}" y1="{num(y0)}" x2="{num(x1)}" y2="{num(y1)}"'
                f' stroke-width="{num(shape.width)}"{cap}/>'
            )
    lines += ["  </g>", "</svg>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path)
    args = parser.parse_args()

    icons = {}
    for size in SIZES:
        icons[size] = render(size)
        path = ICONS / f"{size}x{size}" / "apps" / "org.vorla.Vorla.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        icons[size].save(path, optimize=True)
    path = ICONS / "scalable" / "apps" / "org.vorla.Vorla.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(svg(), encoding="utf-8")

    if args.preview:
        # Every size at 1x, then enlarged 4x for the small ones, on a dark and a light panel.
        args.preview.mkdir(parents=True, exist_ok=True)
        width = sum(SIZES) + 10 * len(SIZES) + 10
        sheet = Image.new("RGB", (width, 2 * 276), (40, 40, 44))
        sheet.paste((236, 236, 236), (0, 276, width, 2 * 276))
        for row in (0, 1):
            x = 10
            for size in SIZES:
                sheet.paste(icons[size], (x, row * 276 + 10), icons[size])
                x += size + 10
        sheet.save(args.preview / "desktop-icons.png")
        zoom = Image.new("RGB", (4 * (16 + 24 + 32 + 48) + 50, 2 * 212), (40, 40, 44))
        zoom.paste((236, 236, 236), (0, 212, zoom.width, 2 * 212))
        for row in (0, 1):
            x = 10
            for size in (16, 24, 32, 48):
                big = icons[size].resize((4 * size, 4 * size), Image.NEAREST)
                zoom.paste(big, (x, row * 212 + 10), big)
                x += 4 * size + 10
        zoom.save(args.preview / "desktop-icons-zoom.png")


if __name__ == "__main__":
    main()
