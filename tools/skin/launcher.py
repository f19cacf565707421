"""The launcher window ("bk.png") and its two title-strip buttons.

The window is shaped by its alpha: a navy panel with a gold rim holds the page and a title
strip; the emblem on the left overlaps the panel's edge; a soft shadow falls around it all.
"""

import numpy as np

import palette as pal
from emblem import draw_emblem
from paint import (Canvas, bevel, blur, coverage, mix, noise, ramp, sd_circle, sd_round_rect,
                   sd_segment, shift)

WIDTH, HEIGHT = 1379, 702

# Where the program puts things on this image.
PAGE = (454, 203, 1098, 622)  # covered by the browser
MINIMISE_AT = (1083, 148)
QUIT_AT = (1115, 148)
BUTTON_SIZE = 31

PANEL = (396, 118, 1168, 668)
PANEL_RADIUS = 22
RIM = 6
TITLE = (PANEL[0] + RIM + 4, 134, PANEL[2] - RIM - 4, 192)
PAGE_FRAME = 8  # frame width around the page
EMBLEM = (250, 372, 186)


def _panel(c, xx, yy):
    x0, y0, x1, y1 = PANEL
    d = sd_round_rect(xx, yy, x0, y0, x1, y1, PANEL_RADIUS)
    shape = coverage(d)

    # Body: navy, lighter at the top, with a fixed grain and a faint diagonal weave.
    t = (yy - y0) / (y1 - y0)
    body = ramp(t, [(0.0, pal.NAVY_LIGHT), (0.35, pal.NAVY), (1.0, pal.NAVY_DEEP)])
    grain = noise(c.width, c.height, seed=7, sigma=0.7)
    weave = (((xx + yy).astype(np.int32) % 6) == 0).astype(np.float32)
    body = body * (1 + 0.035 * grain[..., None]) + pal.NAVY_EDGE * (0.05 * weave)[..., None]
    c.over(body, shape)

    # Gold rim, bevelled, with a dark line on either side.
    rim = coverage(-(d + RIM)) * shape
    c.over(pal.BLACK, coverage(np.abs(d + 0.5) - 1.0) * 0.8)
    c.over(ramp(bevel(rim, 2.5), pal.GOLD_RAMP), rim)
    c.over(pal.NAVY_DEEPEST, coverage(np.abs(d + RIM + 0.5) - 0.8) * 0.9)

    # Inner shade along the rim, so the body looks recessed.
    inner = blur(coverage(-(d + RIM)), 10) * coverage(d + RIM)
    c.over(pal.NAVY_DEEPEST, inner * 0.45)


def _title_strip(c, xx, yy):
    x0, y0, x1, y1 = TITLE
    d = sd_round_rect(xx, yy, x0, y0, x1, y1, 8)
    strip = coverage(d)
    t = (yy - y0) / (y1 - y0)
    band = ramp(t, [(0.0, pal.NAVY_DEEPEST), (0.5, pal.NAVY_DEEP), (1.0, pal.NAVY_DEEPEST)])
    c.over(band, strip)
    # Thin gold lines below and above, fading out towards the ends.
    fade = np.clip(np.minimum(xx - x0, x1 - xx) / 120, 0, 1)
    for y, strength in ((y1 + 2.5, 1.0), (y0 - 2.5, 0.55)):
        line = coverage(np.abs(yy - y) - 0.7) * fade * strength
        c.over(pal.GOLD, line)
    # A diamond stud on each end of the lower line, under the emblem and near the buttons.
    for x in (x0 + 260, MINIMISE_AT[0] - 40):
        dd = np.abs(xx - x) + np.abs(yy - (y1 + 2.5)) - 5
        stud = coverage(dd)
        c.over(ramp(bevel(stud, 1.5), pal.GOLD_RAMP), stud)
    # A soft highlight along the top edge of the strip.
    c.over(pal.NAVY_EDGE, coverage(np.abs(yy - (y0 + 1.5)) - 0.5) * strip * fade * 0.6)


def _page_frame(c, xx, yy):
    x0, y0, x1, y1 = PAGE
    f = PAGE_FRAME
    outer = sd_round_rect(xx, yy, x0 - f, y0 - f, x1 + f, y1 + f, 5)
    frame = coverage(outer)
    c.over(pal.NAVY_DEEPEST, frame)
    # Gold line around the page, a darker groove, and a thin bright inner edge.
    c.over(ramp(bevel(coverage(outer + 1) - coverage(outer + 4), 1.2), pal.GOLD_RAMP),
           coverage(outer + 1) - coverage(outer + 4))
    inner = sd_round_rect(xx, yy, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 2)
    c.over(pal.GOLD_SHADOW, coverage(np.abs(inner) - 0.6) * 0.9)
    # Drop shadow of the frame's outer line onto the panel.
    glow = blur(frame, 6) * (1 - frame)
    c.over(pal.BLACK, glow * 0.5)


def _corner_ornaments(c, xx, yy):
    x0, y0, x1, y1 = PANEL
    inset = RIM + 10
    orn = np.zeros_like(xx)
    for cx, sx in ((x0 + inset, 1), (x1 - inset, -1)):
        for cy, sy in ((y0 + inset, 1), (y1 - inset, -1)):
            arm = 46
            a = sd_segment(xx, yy, cx, cy, cx + sx * arm, cy) - 1.6
            b = sd_segment(xx, yy, cx, cy, cx, cy + sy * arm) - 1.6
            dot = np.abs(xx - cx) + np.abs(yy - cy) - 6
            orn = np.maximum(orn, coverage(np.minimum(np.minimum(a, b), dot)))
    c.over(ramp(bevel(orn, 1.2), pal.GOLD_RAMP), orn)


def _button_plate(c, xx, yy, x, y, hover):
    """A square button well at (x, y): a dark inset with a thin gold border."""
    s = BUTTON_SIZE
    d = sd_round_rect(xx, yy, x + 2, y + 2, x + s - 2, y + s - 2, 5)
    plate = coverage(d)
    t = (yy - y) / s
    if hover:
        fill = ramp(t, [(0, mix(pal.NAVY_EDGE, pal.GLOW_WARM, 0.25)), (1, pal.NAVY_LIGHT)])
    else:
        fill = ramp(t, [(0, pal.NAVY_LIGHT), (1, pal.NAVY_DEEP)])
    c.over(fill, plate)
    border = coverage(np.abs(d + 0.6) - 0.6)
    c.over(pal.GOLD_LIGHT if hover else pal.GOLD_SHADOW, border)
    if hover:
        glow = np.clip(1 - np.hypot(xx - (x + s / 2), yy - (y + s / 2)) / (s * 0.6), 0, 1)
        c.over(pal.GLOW_WARM, glow * plate * 0.35)


def _dash(xx, yy, x, y):
    s = BUTTON_SIZE
    return coverage(sd_segment(xx, yy, x + 10, y + s / 2 + 3, x + s - 10, y + s / 2 + 3) - 1.4)


def _cross(xx, yy, x, y):
    s = BUTTON_SIZE
    a = sd_segment(xx, yy, x + 10.5, y + 10.5, x + s - 10.5, y + s - 10.5) - 1.4
    b = sd_segment(xx, yy, x + s - 10.5, y + 10.5, x + 10.5, y + s - 10.5) - 1.4
    return coverage(np.minimum(a, b))


def draw_background():
    c = Canvas(WIDTH, HEIGHT)
    xx, yy = c.grid()
    _panel(c, xx, yy)
    _title_strip(c, xx, yy)
    _page_frame(c, xx, yy)
    _corner_ornaments(c, xx, yy)
    ex, ey, er = EMBLEM
    draw_emblem(c, ex, ey, er)
    # Drop shadow of the whole shape, below and slightly right.
    shadow = blur(shift(c.alpha, 4, 10), 9)
    c.under(pal.BLACK, shadow * 0.75)
    return c


def draw_title_button(background, at, glyph, hover):
    """One of the opaque title buttons, its surroundings cut from the background."""
    x, y = at
    s = BUTTON_SIZE
    c = background.crop(x, y, s, s)
    xx, yy = c.grid()
    _button_plate(c, xx, yy, 0, 0, hover)
    mark = glyph(xx, yy, 0, 0)
    if hover:
        c.over(pal.GLOW_WARM, blur(mark, 1.5) * 0.8)
        c.over(pal.WHITE, mark)
    else:
        c.over(pal.BLACK, shift(mark, 0, 1) * 0.6)
        c.over(pal.GOLD_LIGHT, mark)
    return c


def draw_all():
    """{file name: Canvas} for the launcher's own images."""
    bk = draw_background()
    return {
        "bk.png": bk,
        "btnc.png": draw_title_button(bk, MINIMISE_AT, _dash, False),
        "btncon.png": draw_title_button(bk, MINIMISE_AT, _dash, True),
        "btns.png": draw_title_button(bk, QUIT_AT, _cross, False),
        "btnson.png": draw_title_button(bk, QUIT_AT, _cross, True),
    }
