"""The skin's colours: deep navy panels, warm gold metal, a cool magic glow."""

from paint import rgb

NAVY_DEEPEST = rgb("#050a14")
NAVY_DEEP = rgb("#0a1424")
NAVY = rgb("#12213a")
NAVY_LIGHT = rgb("#1f3556")
NAVY_EDGE = rgb("#2d4a72")

GOLD_DARK = rgb("#4a3210")
GOLD_SHADOW = rgb("#8a6424")
GOLD = rgb("#c99a45")
GOLD_LIGHT = rgb("#efd08a")
GOLD_SHINE = rgb("#fff4d6")

STEEL_DARK = rgb("#3a4656")
STEEL = rgb("#9aa8bc")
STEEL_LIGHT = rgb("#e8eef8")

HOVER_TOP = rgb("#3f78bd")
HOVER_BOTTOM = rgb("#163056")
GLOW_BLUE = rgb("#4aa0ff")
GLOW_WARM = rgb("#ffb860")
EMBER = rgb("#ff7a2a")
RUBY_DARK = rgb("#4a0610")
RUBY = rgb("#c0182c")
RUBY_LIGHT = rgb("#ff8a8a")
RIBBON = rgb("#8e1a22")
RIBBON_DARK = rgb("#4a0a10")
CLOSE_RED = rgb("#d83a2a")

TEXT_GOLD = rgb("#f4dca0")
WHITE = rgb("#ffffff")
BLACK = rgb("#000000")

# Metal lit by a bevel value (0 in shadow, 0.5 flat, 1 facing the light).
GOLD_RAMP = [
    (0.0, GOLD_DARK), (0.3, GOLD_SHADOW), (0.5, GOLD), (0.72, GOLD_LIGHT), (1.0, GOLD_SHINE),
]
STEEL_RAMP = [(0.0, STEEL_DARK), (0.5, STEEL), (1.0, STEEL_LIGHT)]
