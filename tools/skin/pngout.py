"""Writes the skin's PNG files in exactly the formats of the image table."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_writer  # noqa: E402

# Colour type and bit depth of each format name used by the table.
FORMATS = {"RGBA": (6, 8), "RGB": (2, 8), "P1": (3, 1)}


def encode(canvas, fmt, palette=None, bits=None):
    """PNG bytes of a Canvas ("RGBA", "RGB") or of 0/1 rows with a 2-colour palette ("P1")."""
    colour, depth = FORMATS[fmt]
    if fmt == "P1":
        rows = [png_writer.pack_bits(row, 1) for row in bits]
        h, w = len(bits), len(bits[0])
        entries = [tuple(int(round(float(v) * 255)) for v in c) for c in palette]
        return png_writer.encode(w, h, depth, colour, rows, palette=entries)
    pixels = canvas.straight() if fmt == "RGBA" else canvas.opaque()
    h, w = pixels.shape[:2]
    return png_writer.encode(w, h, depth, colour, [row.tobytes() for row in pixels])


def check(name, data, size, fmt):
    w, h, depth, colour, interlace = png_writer.header(data)
    want_colour, want_depth = FORMATS[fmt]
    if (w, h) != size or colour != want_colour or depth != want_depth or interlace != 0:
        raise SystemExit("%s: %dx%d colour type %d depth %d interlace %d, want %dx%d %s"
                         % (name, w, h, colour, depth, interlace, size[0], size[1], fmt))
