"""How every glyph and label sits on its plate: gold over a drop shadow at rest, white with a
warm glow when hovered."""

import palette as pal
from paint import blur, shift


def stamp(c, mask, hover, rest, glow_sigma, glow, shadow):
    if hover:
        c.over(pal.GLOW_WARM, blur(mask, glow_sigma) * glow)
        c.over(pal.WHITE, mask)
    else:
        c.over(pal.BLACK, shift(mask, 0, 1) * shadow)
        c.over(rest, mask)
