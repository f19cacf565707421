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


def _sword(canvas, cx, cy, r, angle):
    """One sword behind the medallion: the blade's point 1.62 r out, the hilt below the ring."""
    w, h = canvas.width, canvas.height
    ux, uy = math.sin(angle), -math.cos(angle)  # towards the point
    px, py = -uy, ux  # across the blade

    def at(along, across):
        return (cx + ux * along + px * across, cy + uy * along + py * across)

    width = r * 0.17
    half = width / 2
    tip = r * 1.62
    guard = -r * 1.04
    # Blade: two facets split along the ridge, so one catches the light.
    left = [at(tip, 0), at(tip - width * 2.2, -half), at(guard, -half), at(guard, 0)]
    right = [at(tip, 0), at(tip - width * 2.2, half), at(guard, half), at(guard, 0)]
    lit_left = (px * -0.6 + py * -0.8) < 0
    bright, dim = pal.STEEL_LIGHT, mix(pal.STEEL_DARK, pal.STEEL, 0.55)
    canvas.over(pal.STEEL_DARK, polygon_mask(w, h, [[at(tip + 1.5, 0), at(tip - width * 2.2, -half - 1.2),
                                                     at(guard, -half - 1.2), at(guard, half + 1.2),
                                                     at(tip - width * 2.2, half + 1.2)]]))
    canvas.over(bright if lit_left else dim, polygon_mask(w, h, [left]))
    canvas.over(dim if lit_left else bright, polygon_mask(w, h, [right]))
    # Fuller: a thin dark groove along the ridge.
    groove = [at(tip - width * 3.5, -width * 0.07), at(tip - width * 3.5, width * 0.07),
              at(guard, width * 0.07), at(guard, -width * 0.07)]
    canvas.over(pal.STEEL_DARK, polygon_mask(w, h, [groove]) * 0.6)

    # Cross-guard with curled ends, leather grip with gold bands, round pommel.
    g = width * 0.5
    guard_poly = [at(guard + g * 0.5, -width * 1.2), at(guard + g * 1.1, -width * 1.55),
                  at(guard + g * 0.2, -width * 1.55), at(guard - g * 0.5, -width * 1.2),
                  at(guard - g * 0.5, width * 1.2), at(guard + g * 0.2, width * 1.55),
                  at(guard + g * 1.1, width * 1.55), at(guard + g * 0.5, width * 1.2)]
    m_guard = polygon_mask(w, h, [guard_poly])
    grip_end = guard - r * 0.3
    grip = [at(guard, -width * 0.32), at(guard, width * 0.32),
            at(grip_end, width * 0.32), at(grip_end, -width * 0.32)]
    canvas.over(ramp(np.array(0.25, np.float32), [(0, pal.RUBY_DARK), (1, pal.RIBBON)]),
                polygon_mask(w, h, [grip]))
    bands = []
    for k in (0.33, 0.66):
        a = guard + (grip_end - guard) * k
        bands.append([at(a + 1.2, -width * 0.36), at(a + 1.2, width * 0.36),
                      at(a - 1.2, width * 0.36), at(a - 1.2, -width * 0.36)])
    xx, yy = canvas.grid()
    pommel_x, pommel_y = at(grip_end - width * 0.45, 0)
    m_pommel = coverage(sd_circle(xx, yy, pommel_x, pommel_y, width * 0.55))
    metal = np.maximum(np.maximum(m_guard, m_pommel), polygon_mask(w, h, bands))
    canvas.over(pal.GOLD_DARK, np.clip(blur(metal, 0.8) * 2, 0, 1))
    canvas.over(ramp(bevel(metal, max(1.0, width * 0.25)), pal.GOLD_RAMP), metal)


def draw_star(canvas, cx, cy, r, short_points=True):
    """Eight-pointed compass star, each point split into a lit and a shaded facet."""
    w, h = canvas.width, canvas.height
    light = (-0.6, -0.8)
    for i in range(0, 8, 1 if short_points else 2):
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
            # Small stars get little shading, or half of each point disappears.
            t = 0.5 - 0.45 * facing if short_points else 0.72 - 0.15 * facing
            colour = ramp(np.array(t, np.float32), pal.GOLD_RAMP)
            canvas.over(colour, polygon_mask(w, h, [[centre, tip, side]]))


def draw_emblem(canvas, cx, cy, r, swords=True, halo=True, detail=True):
    """Draws the emblem centred on (cx, cy) with an outer radius r."""
    xx, yy = canvas.grid()
    d = sd_circle(xx, yy, cx, cy, r)

    if swords:
        _sword(canvas, cx, cy, r, math.radians(-36))
        _sword(canvas, cx, cy, r, math.radians(36))

    # Outer metal ring with a dark edge line.
    outer = coverage(d)
    ring_w = max(1.8, r * 0.15)
    ring = coverage(sd_ring(d + ring_w / 2, ring_w))
    canvas.over(pal.GOLD_DARK, outer)
    # Lit like a rounded band: both edges catch or lose the light, the middle stays bright.
    lit = bevel(ring, max(1.0, ring_w * 0.35), light=(-0.55, -0.85))
    canvas.over(ramp(lit * 0.85 + 0.12, pal.GOLD_RAMP), ring)
    if detail:
        groove = coverage(sd_ring(d + ring_w * 0.5, max(0.8, r * 0.012)))
        canvas.over(pal.GOLD_DARK, groove * 0.55)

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

    # Below about 20 pixels the short points only blur the long ones.
    draw_star(canvas, cx, cy, field_r * (0.86 if detail else 0.95), short_points=r >= 10)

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
