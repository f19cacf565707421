"""The game's emblem: a gold medallion with a compass star and a ruby, over two crossed swords.

Drawn at any size (the launcher's artwork, the frame's corner, the application icon); small
sizes leave out the details that would only blur.
"""

import math

import numpy as np

import palette as pal
from paint import (bevel, blur, coverage, mix, polygon_mask, ramp, sd_circle, sd_ring)


def _rotate(x, y, angle):
    c, s = math.cos(angle), math.sin(angle)
    return x * c - y * s, x * s + y * c


def _sword(canvas, cx, cy, length, width, angle):
    """One sword through (cx, cy), tip `length` * 0.62 from the centre, hilt opposite."""
    w, h = canvas.width, canvas.height
    ux, uy = math.sin(angle), -math.cos(angle)  # towards the tip
    px, py = -uy, ux  # across the blade

    def at(along, across):
        return (cx + ux * along + px * across, cy + uy * along + py * across)

    tip = length * 0.62
    guard = -length * 0.18
    half = width / 2
    # Blade: two facets split along the ridge, so one catches the light.
    left = [at(tip, 0), at(tip - width * 2.2, -half), at(guard, -half), at(guard, 0)]
    right = [at(tip, 0), at(tip - width * 2.2, half), at(guard, half), at(guard, 0)]
    lit_left = (px * -0.6 + py * -0.8) < 0
    m_left = polygon_mask(w, h, [left])
    m_right = polygon_mask(w, h, [right])
    bright, dim = pal.STEEL_LIGHT, mix(pal.STEEL_DARK, pal.STEEL, 0.55)
    canvas.over(bright if lit_left else dim, m_left)
    canvas.over(dim if lit_left else bright, m_right)
    # Fuller: a thin dark groove along the ridge.
    groove = [at(tip - width * 3.5, -width * 0.08), at(tip - width * 3.5, width * 0.08),
              at(guard, width * 0.08), at(guard, -width * 0.08)]
    canvas.over(pal.STEEL_DARK, polygon_mask(w, h, [groove]) * 0.7)

    # Cross-guard, grip and pommel.
    g = width * 0.55
    guard_poly = [at(guard + g * 0.5, -width * 2.1), at(guard + g * 0.5, width * 2.1),
                  at(guard - g * 0.5, width * 2.1), at(guard - g * 0.5, -width * 2.1)]
    m_guard = polygon_mask(w, h, [guard_poly])
    grip_end = guard - length * 0.2
    grip = [at(guard, -width * 0.33), at(guard, width * 0.33),
            at(grip_end, width * 0.33), at(grip_end, -width * 0.33)]
    m_grip = polygon_mask(w, h, [grip])
    canvas.over(pal.NAVY_DEEP, m_grip)
    xx, yy = canvas.grid()
    pommel_x, pommel_y = at(grip_end - width * 0.45, 0)
    m_pommel = coverage(sd_circle(xx, yy, pommel_x, pommel_y, width * 0.6))
    metal = np.maximum(m_guard, m_pommel)
    canvas.over(ramp(bevel(metal, max(1.0, width * 0.25)), pal.GOLD_RAMP), metal)


def _star(canvas, cx, cy, r):
    """Eight-pointed compass star, each point split into a lit and a shaded facet."""
    w, h = canvas.width, canvas.height
    light = (-0.6, -0.8)
    for i in range(8):
        angle = i * math.pi / 4
        length = r * (1.0 if i % 2 == 0 else 0.62)
        half = r * (0.2 if i % 2 == 0 else 0.16)
        ux, uy = math.sin(angle), -math.cos(angle)
        px, py = -uy, ux
        tip = (cx + ux * length, cy + uy * length)
        side_a = (cx + px * half + ux * half, cy + py * half + uy * half)
        side_b = (cx - px * half + ux * half, cy - py * half + uy * half)
        centre = (cx, cy)
        for side, sign in ((side_a, 1), (side_b, -1)):
            facing = (px * sign * light[0] + py * sign * light[1])
            t = 0.5 - 0.45 * facing
            colour = ramp(np.array(t, np.float32), pal.GOLD_RAMP)
            canvas.over(colour, polygon_mask(w, h, [[centre, tip, side]]))


def draw_emblem(canvas, cx, cy, r, swords=True, halo=True, detail=True):
    """Draws the emblem centred on (cx, cy) with an outer radius r."""
    xx, yy = canvas.grid()
    d = sd_circle(xx, yy, cx, cy, r)

    if swords:
        _sword(canvas, cx, cy, r * 2.7, r * 0.17, math.radians(-42))
        _sword(canvas, cx, cy, r * 2.7, r * 0.17, math.radians(42))

    # Outer metal ring with a dark edge line.
    outer = coverage(d)
    ring_w = max(1.2, r * 0.15)
    ring = coverage(sd_ring(d + ring_w / 2, ring_w))
    canvas.over(pal.GOLD_DARK, outer)
    canvas.over(ramp(bevel(outer, max(1.0, ring_w * 0.5)), pal.GOLD_RAMP), ring)

    # Inner field: deep blue, lighter towards the centre, with faint rays.
    field_r = r - ring_w
    field = coverage(d + ring_w)
    dist = np.hypot(xx - cx, yy - cy) / max(field_r, 1)
    field_colour = ramp(dist, [(0.0, pal.NAVY_EDGE), (0.55, pal.NAVY), (1.0, pal.NAVY_DEEPEST)])
    if detail:
        rays = 0.5 + 0.5 * np.cos(np.arctan2(yy - cy, xx - cx) * 16)
        field_colour = field_colour + (pal.GLOW_BLUE * 0.10) * (rays * (1 - dist))[..., None]
    canvas.over(field_colour, field)

    if detail:
        # A thin gold line inside the ring and a band of studs.
        inner_line = coverage(sd_ring(d + ring_w + field_r * 0.12, max(0.8, r * 0.018)))
        canvas.over(pal.GOLD_SHADOW, inner_line)
        stud_r = max(0.8, r * 0.028)
        studs = np.zeros_like(d)
        for i in range(24):
            a = (i + 0.5) * 2 * math.pi / 24
            sx = cx + math.sin(a) * (field_r * 0.94)
            sy = cy - math.cos(a) * (field_r * 0.94)
            studs = np.maximum(studs, coverage(sd_circle(xx, yy, sx, sy, stud_r)))
        canvas.over(ramp(bevel(studs, max(0.8, stud_r * 0.6)), pal.GOLD_RAMP), studs)

        # Soft blue light behind the star.
        glow = np.clip(1 - dist / 0.8, 0, 1) ** 2 * field
        canvas.over(pal.GLOW_BLUE, glow * 0.35)

    _star(canvas, cx, cy, field_r * (0.86 if detail else 0.95))

    # Ruby in the centre, with a highlight.
    gem_r = r * 0.16
    gd = sd_circle(xx, yy, cx, cy, gem_r)
    gem = coverage(gd)
    canvas.over(pal.GOLD_DARK, coverage(gd - max(0.8, r * 0.03)))
    gx = np.clip((np.hypot(xx - (cx - gem_r * 0.35), yy - (cy - gem_r * 0.35))) / (gem_r * 1.4), 0, 1)
    canvas.over(ramp(gx, [(0, pal.RUBY_LIGHT), (0.45, pal.RUBY), (1, pal.RUBY_DARK)]), gem)
    if detail:
        spec = coverage(sd_circle(xx, yy, cx - gem_r * 0.35, cy - gem_r * 0.4, gem_r * 0.28), 1.5)
        canvas.over(pal.WHITE, spec * 0.75)

    # Sheen across the upper half of the ring.
    sheen = np.clip(1 - np.hypot(xx - (cx - r * 0.35), yy - (cy - r * 0.55)) / (r * 0.9), 0, 1)
    canvas.lighten(pal.GOLD_SHINE, 0.25 * sheen * ring)

    if halo:
        glow = blur(outer, r * 0.18)
        canvas.under(pal.GLOW_BLUE, glow * 0.55)
