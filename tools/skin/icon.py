"""The application icon: the emblem at 16, 32, 48 and 256 pixels in one .ico file.

Each size is drawn on its own (small sizes without the details that would blur). The three
small images are stored as 32-bit DIBs with an AND mask, which every Windows version reads;
the 256-pixel image as PNG, as the format allows for that size.
"""

import struct

import pngout
from emblem import draw_emblem
from paint import Canvas

SIZES = (16, 32, 48, 256)


def draw(size):
    c = Canvas(size, size)
    big = size >= 48
    # The swords stick out diagonally, so the medallion is smaller when they are drawn.
    r = size * (0.36 if big else 0.5) - 0.5
    draw_emblem(c, size / 2, size / 2 + (size * 0.04 if big else 0), r,
                swords=big, halo=size >= 256, detail=size >= 128)
    return c


def _dib(rgba):
    h, w = rgba.shape[:2]
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    bgra = rgba[::-1, :, [2, 1, 0, 3]].tobytes()  # bottom-up rows
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for row in rgba[::-1]:
        bits = bytearray(mask_row)
        for x in range(w):
            if row[x, 3] == 0:
                bits[x >> 3] |= 0x80 >> (x & 7)
        mask += bits
    return header + bgra + bytes(mask)


def ico_bytes(canvases):
    """canvases: {size: Canvas}. Returns the .ico file."""
    images = []
    for size in SIZES:
        c = canvases[size]
        data = pngout.encode(c, "RGBA") if size >= 256 else _dib(c.straight())
        images.append((size, data))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return out


def draw_all():
    return {size: draw(size) for size in SIZES}
