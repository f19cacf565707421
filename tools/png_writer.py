"""Writes PNG files with the Python standard library alone: the skin and the icon's large image
(tools/skin), the fuzz seeds (fuzz/make_seeds.py) and the end-to-end tests' screenshots
(tests/e2e/harness.py).

By default it makes the bytes Pillow makes when saving with compress_level=9 and no optimize,
the encoder the committed skin was first written with: each row takes whichever of the filters
none, up, sub and Paeth leaves its bytes, read as signed, nearest zero (the earlier on a tie;
palette images are not filtered), deflate runs at level 9 with memory level 9 and the filtered
strategy, and the data is cut into IDAT chunks of 64 KiB.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples per pixel of each colour type.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
PALETTE = 3
IDAT_SIZE = 65536

# A filtered byte's distance from zero, read as a signed byte.
_DISTANCE = bytes(min(v, 256 - v) for v in range(256))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered(kind, row, above, bpp):
    """The row's bytes under filter type `kind` (0 none, 1 sub, 2 up, 3 average, 4 Paeth);
    `above` is the previous row, zeros for the first; bpp the bytes per pixel, at least 1."""
    if kind == 0:
        return bytes(row)
    if kind == 2:
        return bytes((x - up) & 0xFF for x, up in zip(row, above))
    left = bytes(bpp) + bytes(row[:-bpp])
    if kind == 1:
        return bytes((x - a) & 0xFF for x, a in zip(row, left))
    if kind == 3:
        return bytes((x - (a + up) // 2) & 0xFF for x, a, up in zip(row, left, above))
    upper_left = bytes(bpp) + bytes(above[:-bpp])
    return bytes((x - _paeth(a, up, c)) & 0xFF
                 for x, a, up, c in zip(row, left, above, upper_left))


def nearest_zero(row, above, bpp):
    """(filter type, filtered bytes) of the row: see the module's note."""
    best = None
    for kind in (0, 2, 1, 4):
        data = filtered(kind, row, above, bpp)
        distance = sum(data.translate(_DISTANCE))
        if best is None or distance < best[0]:
            best = (distance, kind, data)
        if distance == 0:
            break
    return best[1], best[2]


def deflate(data):
    compressor = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_FILTERED)
    return compressor.compress(data) + compressor.flush()


def encode(width, height, depth, colour, rows, filters=None, palette=None, alpha=None, extra=b"",
           compress=deflate, idat_parts=None):
    """PNG bytes. rows: each row's bytes without the filter byte, samples packed at `depth`
    bits. filters: one filter type for every row, a list of one per row, or None to choose them
    as the module's note says. palette: (r, g, b) entries for PLTE; alpha: the tRNS bytes;
    extra: chunks to put after IHDR. compress: bytes -> zlib stream; idat_parts: how many IDAT
    chunks to cut it into instead of 64 KiB ones."""
    bpp = max(1, CHANNELS[colour] * depth // 8)
    raw = bytearray()
    above = bytes(len(rows[0])) if rows else b""
    for i, row in enumerate(rows):
        if filters is None:
            kind = 0 if colour == PALETTE else None
        else:
            kind = filters if isinstance(filters, int) else filters[i]
        if kind is None:
            kind, data = nearest_zero(row, above, bpp)
        else:
            data = filtered(kind, row, above, bpp)
        raw.append(kind)
        raw += data
        above = row
    stream = compress(bytes(raw))

    out = bytearray(SIGNATURE)
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0))
    out += extra
    if palette:
        out += chunk(b"PLTE", b"".join(bytes(entry) for entry in palette))
    if alpha:
        out += chunk(b"tRNS", bytes(alpha))
    step = -(-len(stream) // idat_parts) if idat_parts else IDAT_SIZE
    for start in range(0, len(stream), step):
        out += chunk(b"IDAT", stream[start:start + step])
    return bytes(out + chunk(b"IEND", b""))


def pack_bits(samples, depth):
    """One row of samples of `depth` (1, 2 or 4) bits, the first in the highest bits, the last
    byte padded with zeros."""
    per_byte = 8 // depth
    out = bytearray()
    for i in range(0, len(samples), per_byte):
        value = 0
        group = list(samples[i:i + per_byte])
        for sample in group + [0] * (per_byte - len(group)):
            value = value << depth | sample
        out.append(value)
    return bytes(out)


def header(data):
    """(width, height, bit depth, colour type, interlace) from a PNG's IHDR."""
    if data[:8] != SIGNATURE or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return w, h, depth, colour, interlace
