"""The in-game frame: eight nine-slice pieces and the buttons of its title strip.

The pieces are cut from one frame drawn at a small size, so corners and edges join without a
seam; edges are drawn from distances to straight lines only, so they are uniform along their
length and survive stretching. The page covers all but the outer 13 pixels of the sides and
bottom and the top 31 rows; the rest of each piece is left transparent.
"""

import numpy as np

import palette as pal
from emblem import draw_emblem
from marks import stamp
from paint import Canvas, bevel, blur, coverage, mix, ramp, sd_round_rect, sd_segment, shift, text_mask

STRIP = 31  # title strip height
BORDER = 13  # side and bottom border width
PIECE = 50
CORNER_WIDTH = 182  # "bk1.png", the top-left corner with the emblem
LABEL_X = 80  # where the program draws the server label

# The frame is drawn at this size and cut up.
FW, FH = 420, 260
MIDDLE_X = 220  # a column of the top and bottom edges, away from the corners
MIDDLE_Y = 120  # a row of the side edges


def _trim(c, mask):
    c.over(ramp(bevel(mask, 1.0), pal.GOLD_RAMP), mask)


def draw_frame():
    c = Canvas(FW, FH)
    xx, yy = c.grid()

    # Opaque border: the title strip, both sides and the bottom.
    inner = sd_round_rect(xx, yy, BORDER, STRIP, FW - BORDER, FH - BORDER, 0.01)
    border = coverage(-inner)
    top_t = np.clip(yy / STRIP, 0, 1)
    strip_colour = ramp(top_t, [(0, pal.NAVY_LIGHT), (0.5, pal.NAVY), (1, pal.NAVY_DEEP)])
    side_t = np.clip(np.minimum(xx, np.minimum(FW - xx, FH - yy)) / BORDER, 0, 1)
    side_colour = ramp(side_t, [(0, pal.NAVY_DEEP), (0.5, pal.NAVY), (1, pal.NAVY_DEEPEST)])
    in_strip = (yy < STRIP)[..., None]
    c.over(np.where(in_strip, strip_colour, side_colour), border)

    # Outer dark edge line and a highlight just inside it.
    outer = np.minimum(np.minimum(xx, FW - xx), np.minimum(yy, FH - yy))
    c.over(pal.BLACK, coverage(outer - 1.0) * 0.9)
    c.over(pal.NAVY_EDGE, coverage(np.abs(outer - 1.5) - 0.5) * 0.8)

    # Gold trim along the inner edge, 3 pixels, where the page meets the frame.
    trim = coverage(-inner) - coverage(-(inner - 3))
    _trim(c, np.clip(trim, 0, 1))
    c.over(pal.BLACK, coverage(np.abs(inner - 3.5) - 0.5) * 0.6)

    # A gold stud where the trim turns at each corner of the page.
    studs = np.zeros_like(xx)
    for sx in (BORDER - 1.5, FW - BORDER + 1.5):
        for sy in (STRIP - 1.5, FH - BORDER + 1.5):
            studs = np.maximum(studs, coverage(np.abs(xx - sx) + np.abs(yy - sy) - 5.5))
    c.over(pal.BLACK, blur(shift(studs, 0, 1), 1.0) * 0.8)
    _trim(c, studs)
    return c


def _corner_emblem(c):
    """The small emblem and a tab hanging from the top edge for the server label."""
    xx, yy = c.grid()
    # Label tab: the label's 15-pixel line starts at LABEL_X, its baseline on row 13.
    x0, x1 = LABEL_X - 9, CORNER_WIDTH - 12
    tab = sd_round_rect(xx, yy, x0, -8, x1, 19, 6)
    m = coverage(tab)
    c.over(pal.BLACK, blur(shift(m, 0, 1), 1.5) * 0.8)
    c.over(ramp(yy / 19, [(0, pal.NAVY_DEEPEST), (1, pal.NAVY_DEEP)]), m)
    c.over(pal.GOLD_SHADOW, coverage(np.abs(tab + 0.6) - 0.6))
    # A gold rule from the emblem to the tab, with a diamond in its middle.
    rule = coverage(sd_segment(xx, yy, 40, 15.5, x0 - 4, 15.5) - 0.7)
    diamond = coverage(np.abs(xx - (40 + x0 - 4) / 2) + np.abs(yy - 15.5) - 3.5)
    metal = np.maximum(rule, diamond)
    c.over(pal.BLACK, shift(metal, 0, 1) * 0.6)
    _trim(c, metal)
    c.under(pal.GLOW_BLUE, blur(coverage(np.hypot(xx - 22, yy - 15.5) - 13.5), 3) * 0.5)
    draw_emblem(c, 22, 15.5, 13.5, swords=False, halo=False, detail=False)


def draw_pieces():
    """{file name: Canvas} of the eight frame pieces."""
    frame = draw_frame()
    top_left = frame.crop(0, 0, CORNER_WIDTH, PIECE)
    _corner_emblem(top_left)
    return {
        "bk1.png": top_left,
        "bk2.png": frame.crop(MIDDLE_X, 0, PIECE, PIECE),
        "bk3.png": frame.crop(FW - PIECE, 0, PIECE, PIECE),
        "bk4.png": frame.crop(0, MIDDLE_Y, PIECE, PIECE),
        "bk6.png": frame.crop(FW - PIECE, MIDDLE_Y, PIECE, PIECE),
        "bk7.png": frame.crop(0, FH - PIECE, PIECE, PIECE),
        "bk8.png": frame.crop(MIDDLE_X, FH - PIECE, PIECE, PIECE),
        "bk9.png": frame.crop(FW - PIECE, FH - PIECE, PIECE, PIECE),
    }


# --------------------------------------------------------------------------------------------
# Title-strip buttons
# --------------------------------------------------------------------------------------------

TAB_HEIGHT = 30


def _tab(width, hover, danger=False):
    """A tab hanging from the top edge, 24 pixels wide at its left."""
    c = Canvas(width, TAB_HEIGHT)
    xx, yy = c.grid()
    d = sd_round_rect(xx, yy, 1, -8, 23, 27, 6)
    tab = coverage(d)
    t = yy / TAB_HEIGHT
    if hover:
        if danger:
            fill = ramp(t, [(0, mix(pal.CLOSE_RED, pal.GLOW_WARM, 0.2)), (1, pal.RUBY_DARK)])
        else:
            fill = ramp(t, [(0, pal.HOVER_TOP), (1, pal.HOVER_BOTTOM)])
    else:
        fill = ramp(t, [(0, pal.NAVY_DEEP), (1, pal.NAVY_LIGHT)])
    c.under(pal.BLACK, blur(shift(tab, 0, 1), 1.2) * 0.7)
    c.over(fill, tab)
    c.over(pal.GOLD_LIGHT if hover else pal.GOLD_SHADOW, coverage(np.abs(d + 0.6) - 0.6))
    return c, xx, yy


def _frame_button(width, glyph, hover, danger=False):
    c, xx, yy = _tab(width, hover, danger)
    cx, cy = 12, 13.5
    stamp(c, glyph(xx, yy, cx, cy), hover, pal.GOLD_LIGHT, 1.2, 0.7, 0.5)
    return c


def _minimise_glyph(xx, yy, cx, cy):
    return coverage(sd_segment(xx, yy, cx - 5, cy + 4, cx + 5, cy + 4) - 1.2)


def _maximise_glyph(xx, yy, cx, cy):
    box = sd_round_rect(xx, yy, cx - 5.5, cy - 4.5, cx + 5.5, cy + 5.5, 1)
    return np.clip(coverage(np.abs(box + 0.9) - 0.9) + coverage(np.abs(yy - (cy - 3.3)) - 0.9)
                   * coverage(box), 0, 1)


def _restore_glyph(xx, yy, cx, cy):
    back = sd_round_rect(xx, yy, cx - 2.5, cy - 6, cx + 6, cy + 2.5, 1)
    front = sd_round_rect(xx, yy, cx - 6, cy - 2.5, cx + 2.5, cy + 6, 1)
    back_line = coverage(np.abs(back + 0.8) - 0.8) * (1 - coverage(front - 1))
    front_line = coverage(np.abs(front + 0.8) - 0.8)
    return np.clip(back_line + front_line, 0, 1)


def _close_glyph(xx, yy, cx, cy):
    a = sd_segment(xx, yy, cx - 4.5, cy - 4.5, cx + 4.5, cy + 4.5) - 1.3
    b = sd_segment(xx, yy, cx + 4.5, cy - 4.5, cx - 4.5, cy + 4.5) - 1.3
    return coverage(np.minimum(a, b))


def draw_buttons():
    """{file name: Canvas} of the frame's minimise, maximise, restore and close buttons."""
    out = {}
    # Minimise is 27 wide; the maximise button to its right covers its last 3 columns.
    for name, width, glyph, danger in (("btnmin", 27, _minimise_glyph, False),
                                       ("btnmax", 24, _maximise_glyph, False),
                                       ("btnrestore", 24, _restore_glyph, False),
                                       ("btnclose", 24, _close_glyph, True)):
        out[name + ".png"] = _frame_button(width, glyph, False, danger)
        out[name + "on.png"] = _frame_button(width, glyph, True, danger)
    return out


def strip_background(width, height, top):
    """The title strip as it is behind an opaque button placed `top` rows below the top edge."""
    frame = draw_frame()
    column = frame.crop(MIDDLE_X, top, 1, height)
    c = Canvas(width, height)
    c.rgb[:] = column.rgb
    c.alpha[:] = column.alpha
    return c


def draw_text_buttons():
    """The forum and reload buttons (92 x 31, opaque), placed 2 rows below the top edge."""
    out = {}
    for number, label in (("09", "论坛"), ("10", "刷新")):
        for hover in (False, True):
            c = strip_background(92, 31, 2)
            xx, yy = c.grid()
            d = sd_round_rect(xx, yy, 4, 1.5, 88, 25.5, 5)
            plate = coverage(d)
            t = yy / 26
            if hover:
                fill = ramp(t, [(0, pal.HOVER_TOP), (1, pal.HOVER_BOTTOM)])
            else:
                fill = ramp(t, [(0, pal.NAVY_LIGHT), (1, pal.NAVY_DEEP)])
            c.over(fill, plate)
            c.over(pal.GOLD_LIGHT if hover else pal.GOLD_SHADOW, coverage(np.abs(d + 0.6) - 0.6))
            text = text_mask(92, 31, label, 14, 46, 13.5)
            stamp(c, text, hover, pal.TEXT_GOLD, 1.5, 0.8, 0.7)
            out[("btnon_" if hover else "btn_") + number + ".png"] = c
    return out
