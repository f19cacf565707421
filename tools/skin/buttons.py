"""The large menu buttons (174 x 44) and the background tile.

The launcher does not load these; they complete the skin in the same style.
"""

import numpy as np

import palette as pal
from paint import Canvas, bevel, blur, coverage, mix, ramp, sd_round_rect, shift, text_mask

LARGE = (174, 44)

# Fills from top to bottom, at rest and hovered: the call to action is ember, the rest navy.
EMBER_FILL = ((pal.EMBER, pal.RUBY_DARK), (mix(pal.EMBER, pal.GLOW_WARM, 0.45), pal.RUBY))
NAVY_FILL = ((pal.NAVY_EDGE, pal.NAVY_DEEP), (mix(pal.HOVER_TOP, pal.WHITE, 0.1), pal.HOVER_BOTTOM))

LARGE_BUTTONS = [
    ("03", "开始游戏", EMBER_FILL),
    ("04", "账号注册", NAVY_FILL),
    ("05", "游戏充值", NAVY_FILL),
    ("06", "客服中心", NAVY_FILL),
]


def draw_large(label, fills, hover):
    w, h = LARGE
    c = Canvas(w, h)
    xx, yy = c.grid()
    d = sd_round_rect(xx, yy, 5, 4, w - 5, h - 5, 9)
    body = coverage(d)
    top, bottom = fills[1] if hover else fills[0]
    t = (yy - 4) / (h - 9)
    c.over(ramp(t, [(0, mix(top, pal.WHITE, 0.12)), (0.48, top), (0.52, mix(top, bottom, 0.5)),
                    (1, bottom)]), body)

    # Gloss over the upper half.
    gloss = coverage(sd_round_rect(xx, yy, 8, 6, w - 8, h / 2, 7)) * np.clip(1 - t * 1.8, 0, 1)
    c.over(pal.WHITE, gloss * 0.16)

    # Bevelled gold rim, 3 pixels.
    rim = np.clip(body - coverage(d + 3), 0, 1)
    c.over(ramp(bevel(body, 1.6), pal.GOLD_RAMP), rim)
    c.over(pal.BLACK, coverage(np.abs(d + 3.5) - 0.5) * 0.5)

    text = text_mask(w, h, label, 19, w / 2, h / 2 - 1.5)
    outline = np.clip(blur(text, 1.0) * 3, 0, 1)
    c.over(pal.BLACK, shift(outline, 0, 1) * 0.75)
    if hover:
        c.over(pal.WHITE, text)
    else:
        c.over(pal.TEXT_GOLD, text)

    # Shadow below, and a warm halo when hovered.
    c.under(pal.BLACK, blur(shift(body, 0, 2), 1.8) * 0.7)
    if hover:
        c.under(pal.GLOW_WARM, blur(body, 2.5) * 0.9)
    return c


def draw_all():
    out = {}
    for number, label, fills in LARGE_BUTTONS:
        out["btn_" + number + ".png"] = draw_large(label, fills, False)
        out["btnon_" + number + ".png"] = draw_large(label, fills, True)
    return out


# The 6 x 6 weave that the panels use, as two palette colours.
TILE_COLOURS = (pal.NAVY_DEEP, pal.NAVY)


def tile_bits():
    """Rows of 0/1 for "bktile.png": a diagonal line every 6 pixels, seamless when tiled."""
    return [[1 if (x + y) % 6 == 0 else 0 for x in range(6)] for y in range(6)]
