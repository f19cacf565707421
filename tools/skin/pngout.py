"""Writes the skin's PNG files in exactly the formats of the image table."""

import io
import struct

from PIL import Image

# Colour type and bit depth of each format name used by the table.
FORMATS = {"RGBA": (6, 8), "RGB": (2, 8), "P1": (3, 1)}


def encode(canvas, fmt, palette=None, bits=None):
    """PNG bytes of a Canvas ("RGBA", "RGB") or of 0/1 rows with a 2-colour palette ("P1")."""
    buf = io.BytesIO()
    if fmt == "RGBA":
        canvas.image().save(buf, format="PNG", optimize=False, compress_level=9)
    elif fmt == "RGB":
        canvas.opaque_image().save(buf, format="PNG", optimize=False, compress_level=9)
    elif fmt == "P1":
        h, w = len(bits), len(bits[0])
        im = Image.new("P", (w, h))
        im.putdata([v for row in bits for v in row])
        flat = []
        for colour in palette:
            flat += [int(round(float(v) * 255)) for v in colour]
        im.putpalette(flat, rawmode="RGB")
        im.save(buf, format="PNG", optimize=False, compress_level=9, bits=1)
    else:
        raise ValueError(fmt)
    return buf.getvalue()


def header(data):
    """(width, height, bit depth, colour type, interlace) from a PNG's IHDR."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return w, h, depth, colour, interlace


def check(name, data, size, fmt):
    w, h, depth, colour, interlace = header(data)
    want_colour, want_depth = FORMATS[fmt]
    if (w, h) != size or colour != want_colour or depth != want_depth or interlace != 0:
        raise SystemExit("%s: %dx%d colour type %d depth %d interlace %d, want %dx%d %s"
                         % (name, w, h, colour, depth, interlace, size[0], size[1], fmt))
