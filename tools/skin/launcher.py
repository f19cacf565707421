"""The launcher window ("bk.png") and its two title-strip buttons.

The window is shaped by its alpha: a navy panel with a gold rim holds the page and a title
strip; the emblem on the left overlaps the panel's edge; a soft shadow falls around it all.
"""

import numpy as np

import palette as pal
from emblem import draw_emblem
from marks import stamp
from paint import (CJK_BOLD, Canvas, bevel, blur, coverage, mix, noise, polygon_mask, ramp,
                   sd_round_rect, sd_segment, shift, text_mask)

WIDTH, HEIGHT = 1379, 702

# Where the program puts things on this image.
PAGE = (454, 203, 1098, 622)  # covered by the browser
MINIMISE_AT = (1083, 148)
QUIT_AT = (1115, 148)
BUTTON_SIZE = 31

PANEL = (360, 126, 1160, 672)
PANEL_RADIUS = 22
RIM = 6
PAGE_FRAME = 8  # frame width around the page
TITLE_BOTTOM = PAGE[1] - PAGE_FRAME  # the title strip runs from the rim down to the page frame
EMBLEM = (258, 392, 178)
RIBBON = (258, 598, 128, "不删档测试")  # centre x, centre y, half width, text


BANNER = (1112, 1296, 156, 596)  # left, right, top (the rod), lowest point of the tails


def _banner(c, xx, yy):
    """A war banner hanging behind the panel's right edge, balancing the emblem."""
    x0, x1, top, bottom = BANNER
    notch = bottom - 52
    w, h = c.width, c.height
    cloth = polygon_mask(w, h, [[(x0, top), (x1, top), (x1, bottom), ((x0 + x1) / 2, notch),
                                 (x0, bottom)]])
    # Fabric: crimson, darker at the foot, with soft vertical folds.
    t = np.clip((yy - top) / (bottom - top), 0, 1)
    folds = 0.5 + 0.5 * np.cos((xx - x0) / (x1 - x0) * np.pi * 5)
    base = ramp(t, [(0, pal.RIBBON), (1, pal.RIBBON_DARK)])
    fabric = base * (0.78 + 0.3 * folds)[..., None]
    c.over(fabric, cloth)
    # Gold trim just inside the edges.
    inset = polygon_mask(w, h, [[(x0 + 7, top), (x1 - 7, top), (x1 - 7, bottom - 12),
                                 ((x0 + x1) / 2, notch - 10), (x0 + 7, bottom - 12)]])
    inset2 = polygon_mask(w, h, [[(x0 + 10, top), (x1 - 10, top), (x1 - 10, bottom - 17),
                                  ((x0 + x1) / 2, notch - 15), (x0 + 10, bottom - 17)]])
    trim = np.clip(inset - inset2, 0, 1)
    c.over(ramp(bevel(trim, 0.8), pal.GOLD_RAMP), trim)
    # The star of the emblem, embroidered in gold on the visible part of the cloth.
    from emblem import draw_star
    draw_star(c, (PANEL[2] + x1) / 2 + 2, 330, 66)
    # Rod with round finials, across the top.
    rod = coverage(sd_round_rect(xx, yy, x0 - 14, top - 5, x1 + 14, top + 5, 5))
    for fx in (x0 - 16, x1 + 16):
        rod = np.maximum(rod, coverage(np.hypot(xx - fx, yy - top) - 9))
    c.over(pal.BLACK, blur(shift(rod, 1, 3), 2) * 0.7)
    c.over(ramp(bevel(rod, 2.5), pal.GOLD_RAMP), rod)
    # The panel's shadow falls on the banner.
    px0, py0, px1, py1 = PANEL
    panel = coverage(sd_round_rect(xx, yy, px0, py0, px1, py1, PANEL_RADIUS))
    c.over(pal.BLACK, blur(shift(panel, 5, 6), 8) * c.alpha * 0.7)


def _panel(c, xx, yy):
    x0, y0, x1, y1 = PANEL
    d = sd_round_rect(xx, yy, x0, y0, x1, y1, PANEL_RADIUS)
    shape = coverage(d)

    # Body: navy, lit from above the page, with a fixed grain and a faint diagonal weave.
    t = (yy - y0) / (y1 - y0)
    body = ramp(t, [(0.0, pal.NAVY_LIGHT), (0.35, pal.NAVY), (1.0, pal.NAVY_DEEP)])
    light = np.clip(1 - np.hypot((xx - 780) / 520, (yy - 210) / 300), 0, 1) ** 2
    grain = noise(c.width, c.height, seed=7, sigma=0.7)
    weave = (((xx + yy).astype(np.int32) % 6) == 0).astype(np.float32)
    body = (body * (1 + 0.035 * grain[..., None]) + pal.NAVY_EDGE * (0.05 * weave)[..., None]
            + pal.GLOW_BLUE * (0.08 * light)[..., None])
    c.over(body, shape)

    # Title strip: darker, from the rim down to the page frame.
    strip = coverage(d + RIM) * coverage(yy - TITLE_BOTTOM)
    ts = np.clip((yy - y0) / (TITLE_BOTTOM - y0), 0, 1)
    c.over(ramp(ts, [(0, pal.NAVY), (0.25, pal.NAVY_DEEP), (1, pal.NAVY_DEEPEST)]), strip * 0.9)
    c.over(pal.NAVY_EDGE, coverage(np.abs(yy - (y0 + RIM + 1.5)) - 0.5) * strip * 0.7)
    # A gold line under the strip, fading out towards both ends.
    fade = np.clip(np.minimum(xx - (x0 + 40), (x1 - 40) - xx) / 160, 0, 1)
    c.over(pal.GOLD_SHADOW, coverage(np.abs(yy - (TITLE_BOTTOM - 1.5)) - 0.6) * fade)

    # Gold rim, bevelled, with a dark line on either side.
    rim = coverage(-(d + RIM)) * shape
    c.over(pal.BLACK, coverage(np.abs(d + 0.5) - 1.0) * 0.8)
    c.over(ramp(bevel(rim, 2.5), pal.GOLD_RAMP), rim)
    c.over(pal.NAVY_DEEPEST, coverage(np.abs(d + RIM + 0.5) - 0.8) * 0.9)

    # Inner shade along the rim, so the body looks recessed.
    inner = blur(coverage(-(d + RIM)), 10) * coverage(d + RIM)
    c.over(pal.NAVY_DEEPEST, inner * 0.45)


def _rim_studs(c, xx, yy):
    """Diamond studs on the rim: the middle of the top and bottom, and beside each corner."""
    x0, y0, x1, y1 = PANEL
    mid = (x0 + x1) / 2
    r = RIM / 2
    spots = [(mid, y0 + r, 9), (mid, y1 - r, 9)]
    for x in (x0 + 70, x1 - 70):
        spots += [(x, y0 + r, 6), (x, y1 - r, 6)]
    for y in (y0 + 70, y1 - 70):
        spots += [(x1 - r, y, 6)]
    studs = np.zeros_like(xx)
    for sx, sy, size in spots:
        dd = np.abs(xx - sx) * 0.8 + np.abs(yy - sy) * 1.25 - size
        studs = np.maximum(studs, coverage(dd))
    c.over(pal.BLACK, blur(shift(studs, 0, 1), 1.5) * 0.8)
    c.over(ramp(bevel(studs, 2.0), pal.GOLD_RAMP), studs)
    gem = np.zeros_like(xx)
    for sx, sy, size in spots:
        if size > 6:
            gem = np.maximum(gem, coverage(np.hypot(xx - sx, yy - sy) - 2.6))
    c.over(pal.RUBY, gem)


def _page_frame(c, xx, yy):
    x0, y0, x1, y1 = PAGE
    f = PAGE_FRAME
    outer = sd_round_rect(xx, yy, x0 - f, y0 - f, x1 + f, y1 + f, 5)
    frame = coverage(outer)
    # Drop shadow of the frame onto the panel, then the frame itself.
    c.over(pal.BLACK, blur(frame, 6) * (1 - frame) * 0.55)
    c.over(pal.NAVY_DEEPEST, frame)
    # Gold line around the page, a darker groove, and a thin bright inner edge.
    band = np.clip(coverage(outer + 1) - coverage(outer + 4), 0, 1)
    c.over(ramp(bevel(band, 1.2), pal.GOLD_RAMP), band)
    inner = sd_round_rect(xx, yy, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 2)
    c.over(pal.GOLD_SHADOW, coverage(np.abs(inner) - 0.6) * 0.9)
    # Corner pieces: a gold bracket over each corner of the frame.
    brackets = np.zeros_like(xx)
    for cx, sx in ((x0 - f, 1), (x1 + f, -1)):
        for cy, sy in ((y0 - f, 1), (y1 + f, -1)):
            box = sd_round_rect(xx, yy, min(cx, cx + sx * 28), min(cy, cy + sy * 28),
                                max(cx, cx + sx * 28), max(cy, cy + sy * 28), 3)
            cut = sd_round_rect(xx, yy, min(cx + sx * 5, cx + sx * 40),
                                min(cy + sy * 5, cy + sy * 40), max(cx + sx * 5, cx + sx * 40),
                                max(cy + sy * 5, cy + sy * 40), 2)
            brackets = np.maximum(brackets, coverage(np.maximum(box, -cut)))
    c.over(pal.BLACK, blur(shift(brackets, 1, 2), 1.5) * 0.7)
    c.over(ramp(bevel(brackets, 1.5), pal.GOLD_RAMP), brackets)


def _ribbon(c, xx, yy):
    """A crimson banner across the foot of the emblem, curved like a smile, with folded tails."""
    cx, cy, half, text = RIBBON
    sag = 12.0
    band_h = 18.0

    def centre_y(x):
        u = np.clip((x - cx) / half, -1, 1)
        return cy - sag * u * u

    w, h = c.width, c.height
    # Tails: behind the band's ends, lower, with a notch; a dark fold joins each to the band.
    tails, folds = [], []
    for s in (-1, 1):
        ex = cx + s * half
        top = centre_y(ex) - band_h + 10
        bottom = top + 2 * band_h
        inner_x, outer_x = ex - s * 22, ex + s * 40
        tails.append([(inner_x, top), (outer_x, top), (outer_x - s * 12, (top + bottom) / 2),
                      (outer_x, bottom), (inner_x, bottom)])
        folds.append([(ex, centre_y(ex) + band_h), (ex - s * 22, bottom - 0.5),
                      (ex - s * 1, centre_y(ex) + band_h - 10)])
    tail = polygon_mask(w, h, tails)
    c.over(pal.BLACK, blur(shift(tail, 2, 4), 3) * 0.6)
    c.over(ramp((yy - cy) / 70 + 0.5, [(0, pal.RIBBON), (1, pal.RIBBON_DARK)]), tail)
    tail_mid = centre_y(cx + half) + 10
    c.over(pal.GOLD_SHADOW, coverage(np.abs(np.abs(yy - tail_mid) - (band_h - 3)) - 0.8) * tail)
    c.over(pal.RIBBON_DARK * 0.6, polygon_mask(w, h, folds))

    # The band itself.
    yc = centre_y(xx)
    dist = np.maximum(np.abs(yy - yc) - band_h, np.abs(xx - cx) - half)
    band = coverage(dist)
    c.over(pal.BLACK, blur(shift(band, 2, 4), 3) * 0.6)
    t = (yy - yc) / (2 * band_h) + 0.5
    c.over(ramp(t, [(0, mix(pal.RIBBON, pal.WHITE, 0.18)), (0.45, pal.RIBBON),
                    (1, pal.RIBBON_DARK)]), band)
    edge = coverage(np.abs(np.abs(yy - yc) - (band_h - 3)) - 0.9) * coverage(np.abs(xx - cx) - half)
    c.over(ramp(bevel(edge, 0.8), pal.GOLD_RAMP), edge)

    # Text, each column moved along the curve.
    mask = text_mask(w, h, text, 22, cx, cy, face=CJK_BOLD)
    rows = np.arange(h, dtype=np.float32)
    curved = np.zeros_like(mask)
    for x in range(int(cx - half), int(cx + half)):
        offset = float(centre_y(x + 0.5) - cy)
        curved[:, x] = np.interp(rows - offset, rows, mask[:, x], left=0, right=0)
    c.over(pal.BLACK, shift(np.clip(blur(curved, 1.0) * 2.5, 0, 1), 0, 1) * 0.8)
    c.over(ramp(np.clip((yy - (yc - 10)) / 20, 0, 1),
                [(0, pal.GOLD_SHINE), (0.6, pal.GOLD_LIGHT), (1, pal.GOLD)]), curved)


def _button_plate(c, xx, yy, x, y, hover):
    """A square button well at (x, y): a dark inset with a thin gold border."""
    s = BUTTON_SIZE
    d = sd_round_rect(xx, yy, x + 2, y + 2, x + s - 2, y + s - 2, 5)
    plate = coverage(d)
    t = (yy - y) / s
    if hover:
        fill = ramp(t, [(0, pal.HOVER_TOP), (1, pal.HOVER_BOTTOM)])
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
    _banner(c, xx, yy)
    _panel(c, xx, yy)
    _rim_studs(c, xx, yy)
    _page_frame(c, xx, yy)
    ex, ey, er = EMBLEM
    draw_emblem(c, ex, ey, er)
    _ribbon(c, xx, yy)
    # Drop shadow of the whole shape, below and slightly right.
    shadow = blur(shift(c.alpha, 4, 10), 9)
    c.under(pal.BLACK, shadow * 0.75)
    return c


def draw_title_button(background, at, glyph, hover):
    """One of the opaque title buttons, its surroundings cut from the background."""
    x, y = at
    s = BUTTON_SIZE
    c = background.crop(x, y, s, s)
    # The button is stored without alpha, so the window must be opaque all under it.
    if float(c.alpha.min()) < 1.0:
        raise SystemExit("launcher: the background is not opaque under the button at %r" % (at,))
    xx, yy = c.grid()
    _button_plate(c, xx, yy, 0, 0, hover)
    mark = glyph(xx, yy, 0, 0)
    stamp(c, mark, hover, pal.GOLD_LIGHT, 1.5, 0.8, 0.6)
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
