#!/usr/bin/python3
"""Builds the launcher's embedded TrueType font.

Latin glyphs come from DejaVu Sans, the eleven ideographs the launcher's texts need from Noto
Sans CJK SC (cubic outlines, converted to quadratic). The result has quadratic outlines only,
no hinting programs and no bitmaps, and the line metrics the text rasteriser is laid out for
(2048 units per em, ascender 1716, descender -418). Same input fonts, same bytes.

usage: make_font.py OUTPUT.ttf [--licenses DIR]
"""

import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont, newTable

LATIN_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CJK_SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CJK_FACE = "Noto Sans CJK SC"

FAMILY = "Vostrel Sans"
UNITS_PER_EM = 2048
ASCENDER = 1716
DESCENDER = -418

# Western punctuation and symbols beyond Latin-1: the Windows-1252 extras and the common
# typographic ones (spacing accents, ligatures, a few maths signs).
WESTERN_EXTRAS = [
    0x0131, 0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192,
    0x02C6, 0x02C7, 0x02D8, 0x02D9, 0x02DA, 0x02DB, 0x02DC, 0x02DD,
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
    0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x2044,
    0x20AC, 0x2122, 0x2126, 0x2212, 0x221E, 0x2248, 0x2260, 0x2264, 0x2265,
    0xFB01, 0xFB02,
]

# The ideographs of the launcher's own texts.
IDEOGRAPHS = [
    0x4E0D, 0x4F53, 0x5185, 0x5220, 0x53CC, 0x670D, 0x6863, 0x6D4B, 0x7EBF, 0x8BD5, 0x9A8C,
]

LATIN = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + WESTERN_EXTRAS

# Fixed so that every build writes the same bytes (seconds since 1904-01-01).
TIMESTAMP = 3786825600  # 2024-01-01

# Cubic-to-quadratic tolerance, in units of the 2048 em.
CU2QU_MAX_ERR = 1.0


def glyph_name(cp):
    return "uni%04X" % cp


def copy_glyph(glyph_set, source_name, scale, cubic):
    """Redraws one source glyph as a decomposed quadratic TrueType glyph, scaled to our em."""
    tt_pen = TTGlyphPen(None)
    pen = Cu2QuPen(tt_pen, CU2QU_MAX_ERR, reverse_direction=True) if cubic else tt_pen
    if scale != 1:
        pen = TransformPen(pen, (scale, 0, 0, scale, 0, 0))
    # Accented letters are composites in the source; ours are plain outlines.
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[source_name].draw(recording)
    recording.replay(pen)
    return tt_pen.glyph()


def open_cjk():
    collection = TTCollection(CJK_SOURCE)
    for face in collection.fonts:
        if face["name"].getDebugName(1) == CJK_FACE:
            return face
    sys.exit("make_font: %s not found in %s" % (CJK_FACE, CJK_SOURCE))


def read_licence(directory, name):
    with open(os.path.join(directory, name), encoding="utf-8") as f:
        return f.read().strip()


def build(output, licence_dir):
    latin = TTFont(LATIN_SOURCE)
    cjk = open_cjk()
    if latin["head"].unitsPerEm != UNITS_PER_EM:
        sys.exit("make_font: unexpected em size in " + LATIN_SOURCE)

    latin_cmap = latin.getBestCmap()
    cjk_cmap = cjk.getBestCmap()
    latin_glyphs = latin.getGlyphSet()
    cjk_glyphs = cjk.getGlyphSet()
    latin_hmtx = latin["hmtx"]
    cjk_hmtx = cjk["hmtx"]
    cjk_scale = UNITS_PER_EM / cjk["head"].unitsPerEm

    order = [".notdef"]
    glyphs = {".notdef": copy_glyph(latin_glyphs, ".notdef", 1, False)}
    metrics = {".notdef": latin_hmtx[".notdef"]}
    cmap = {}

    for cp in LATIN:
        if cp not in latin_cmap:
            sys.exit("make_font: U+%04X missing from %s" % (cp, LATIN_SOURCE))
        name = glyph_name(cp)
        source = latin_cmap[cp]
        order.append(name)
        glyphs[name] = copy_glyph(latin_glyphs, source, 1, False)
        metrics[name] = latin_hmtx[source]
        cmap[cp] = name

    for cp in IDEOGRAPHS:
        if cp not in cjk_cmap:
            sys.exit("make_font: U+%04X missing from %s" % (cp, CJK_SOURCE))
        name = glyph_name(cp)
        source = cjk_cmap[cp]
        order.append(name)
        glyphs[name] = copy_glyph(cjk_glyphs, source, cjk_scale, True)
        advance, lsb = cjk_hmtx[source]
        metrics[name] = (round(advance * cjk_scale), round(lsb * cjk_scale))
        cmap[cp] = name

    # The left side bearings must match the redrawn outlines exactly.
    glyf_table = newTable("glyf")
    glyf_table.glyphs = glyphs
    glyf_table.glyphOrder = order
    for name in order:
        glyph = glyphs[name]
        glyph.recalcBounds(glyf_table)
        lsb = glyph.xMin if glyph.numberOfContours != 0 else 0
        metrics[name] = (metrics[name][0], lsb)

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENDER, descent=DESCENDER, lineGap=0)

    copyright_text = (
        "Latin glyphs: Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. "
        "Bitstream Vera is a trademark of Bitstream, Inc. DejaVu changes are in public domain. "
        "Ideographs: Copyright 2014-2021 Adobe (http://www.adobe.com/).")
    licence_text = (
        "Latin glyphs from DejaVu Sans, under the Bitstream Vera licence:\n\n"
        + read_licence(licence_dir, "LICENSE-DejaVu.txt")
        + "\n\nIdeographs from Noto Sans CJK SC, under the SIL Open Font License 1.1:\n\n"
        + read_licence(licence_dir, "LICENSE-OFL-1.1.txt"))
    fb.setupNameTable({
        "copyright": copyright_text,
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY + " Regular 1.000",
        "fullName": FAMILY + " Regular",
        "version": "Version 1.000",
        "psName": "VostrelSans-Regular",
        "licenseDescription": licence_text,
    }, mac=False)

    fb.setupOS2(
        version=4,
        sTypoAscender=ASCENDER,
        sTypoDescender=DESCENDER,
        sTypoLineGap=0,
        usWinAscent=ASCENDER,
        usWinDescent=-DESCENDER,
        sxHeight=glyphs[glyph_name(ord("x"))].yMax,
        sCapHeight=glyphs[glyph_name(ord("H"))].yMax,
        usWeightClass=400,
        fsType=0,  # installable embedding
        achVendID="NONE",
        ulCodePageRange1=1,  # Latin 1
        ulCodePageRange2=0,
        panose=latin["OS/2"].panose,
    )
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)
    fb.setupPost(keepGlyphNames=False)
    fb.setupHead(unitsPerEm=UNITS_PER_EM, created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    fb.setupMaxp()

    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000A}  # smoothing at every size, no grid-fitting
    fb.font["gasp"] = gasp

    fb.save(output)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--licenses", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "licenses"))
    args = parser.parse_args()
    build(args.output, args.licenses)


if __name__ == "__main__":
    main()
