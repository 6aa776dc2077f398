# SPDX-License-Identifier: GPL-2.0-or-later
"""16-colour Windows bitmaps and icons, written byte by byte.

The button glyphs and the program icon are 4-bit pictures over the standard 16-colour palette.
Pillow cannot write 4-bit BMPs or 4-bit icons, so both formats are written here by hand; pictures
are given as rows of palette indices, top row first.
"""

import struct

# The standard 16-colour palette in the order Windows stores it in 4-bit bitmaps.
PALETTE16 = [
    (0, 0, 0),  # 0 black
    (128, 0, 0),  # 1 maroon
    (0, 128, 0),  # 2 green
    (128, 128, 0),  # 3 olive
    (0, 0, 128),  # 4 navy
    (128, 0, 128),  # 5 purple
    (0, 128, 128),  # 6 teal
    (128, 128, 128),  # 7 grey
    (192, 192, 192),  # 8 silver
    (255, 0, 0),  # 9 red
    (0, 255, 0),  # 10 lime
    (255, 255, 0),  # 11 yellow
    (0, 0, 255),  # 12 blue
    (255, 0, 255),  # 13 fuchsia
    (0, 255, 255),  # 14 aqua
    (255, 255, 255),  # 15 white
]

BLACK, MAROON, GREEN, OLIVE, NAVY = 0, 1, 2, 3, 4
GREY, SILVER, RED, LIME, WHITE = 7, 8, 9, 10, 15


def _palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE16)


def _pack_4bit_rows(rows):
    """Bottom-up 4-bit rows, each padded to a multiple of 4 bytes."""
    width = len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    out = bytearray()
    for row in reversed(rows):
        assert len(row) == width
        line = bytearray(stride)
        for x, index in enumerate(row):
            assert 0 <= index < 16
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        out += line
    return bytes(out)


def _pack_mask_rows(mask_rows):
    """Bottom-up 1-bit rows (1 = transparent), each padded to a multiple of 4 bytes."""
    width = len(mask_rows[0])
    stride = ((width + 31) // 32) * 4
    out = bytearray()
    for row in reversed(mask_rows):
        line = bytearray(stride)
        for x, bit in enumerate(row):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        out += line
    return bytes(out)


def _info_header(width, height, image_size):
    return struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 0
    )


def bmp4(rows):
    """An uncompressed 4-bit BMP file holding `rows` (lists of palette indices)."""
    width, height = len(rows[0]), len(rows)
    pixels = _pack_4bit_rows(rows)
    offset = 14 + 40 + 16 * 4
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + _info_header(width, height, len(pixels)) + _palette_bytes() + pixels


def ico4(rows, mask_rows):
    """An icon file with one 4-bit image: colour plane `rows`, AND mask `mask_rows`.

    A mask bit of 1 lets the screen show through; 0 shows the colour plane's pixel.
    """
    width, height = len(rows[0]), len(rows)
    assert width < 256 and height < 256
    pixels = _pack_4bit_rows(rows)
    mask = _pack_mask_rows(mask_rows)
    # In an icon the bitmap header counts the colour plane and the mask together: twice the height.
    header = _info_header(width, 2 * height, len(pixels) + len(mask))
    image = header + _palette_bytes() + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def to_rgb_image(rows, scale=1):
    """A Pillow RGB image of `rows`, enlarged `scale` times, for looking at the result."""
    from PIL import Image

    height, width = len(rows), len(rows[0])
    image = Image.new("RGB", (width, height))
    image.putdata([PALETTE16[i] for row in rows for i in row])
    return image.resize((width * scale, height * scale), Image.NEAREST)
