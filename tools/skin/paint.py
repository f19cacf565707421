"""Small painting kit for the skin: float canvases, distance-field shapes, blur and lighting.

Everything is plain numpy arithmetic in a fixed order, so the same script gives the same pixels
on every run. Shapes are signed distance fields (negative inside) turned into anti-aliased
coverage; polygons and text go through Pillow at a higher resolution and are scaled down.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

CJK_BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)  # face 2: SC
CJK_REGULAR = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2)


# --------------------------------------------------------------------------------------------
# Canvas
# --------------------------------------------------------------------------------------------

class Canvas:
    """An RGBA picture kept premultiplied in float32, 0..1."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.rgb = np.zeros((height, width, 3), np.float32)
        self.alpha = np.zeros((height, width), np.float32)

    def grid(self, ox=0.0, oy=0.0):
        """Pixel-centre coordinates, shifted so that (ox, oy) is the origin."""
        xs = np.arange(self.width, dtype=np.float32) + 0.5 - ox
        ys = np.arange(self.height, dtype=np.float32) + 0.5 - oy
        return np.meshgrid(xs, ys)

    def over(self, colour, coverage):
        """Paints `colour` (RGB triple or HxWx3 array, straight) with alpha `coverage`."""
        a = np.clip(coverage, 0, 1).astype(np.float32)
        c = _as_rgb(colour, self.height, self.width)
        self.rgb = c * a[..., None] + self.rgb * (1 - a[..., None])
        self.alpha = a + self.alpha * (1 - a)

    def under(self, colour, coverage):
        """Paints behind what is there (shadows, halos)."""
        a = np.clip(coverage, 0, 1).astype(np.float32) * (1 - self.alpha)
        c = _as_rgb(colour, self.height, self.width)
        self.rgb = self.rgb + c * a[..., None]
        self.alpha = self.alpha + a

    def lighten(self, colour, amount):
        """Adds light where the canvas is already painted (glows on metal, hover states)."""
        c = _as_rgb(colour, self.height, self.width)
        self.rgb = np.minimum(self.rgb + c * (amount * self.alpha)[..., None], self.alpha[..., None])

    def paste(self, other, x, y):
        """Draws another canvas over this one with its top-left corner at (x, y)."""
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + other.width, self.width), min(y + other.height, self.height)
        if x0 >= x1 or y0 >= y1:
            return
        src = (slice(y0 - y, y1 - y), slice(x0 - x, x1 - x))
        dst = (slice(y0, y1), slice(x0, x1))
        a = other.alpha[src]
        self.rgb[dst] = other.rgb[src] + self.rgb[dst] * (1 - a[..., None])
        self.alpha[dst] = a + self.alpha[dst] * (1 - a)

    def crop(self, x, y, width, height):
        out = Canvas(width, height)
        out.rgb = self.rgb[y:y + height, x:x + width].copy()
        out.alpha = self.alpha[y:y + height, x:x + width].copy()
        return out

    def copy(self):
        return self.crop(0, 0, self.width, self.height)

    def straight(self):
        """Straight (not premultiplied) 8-bit RGBA as an HxWx4 uint8 array."""
        a = self.alpha[..., None]
        rgb = np.where(a > 0, self.rgb / np.maximum(a, 1e-6), 0)
        out = np.concatenate([rgb, a], axis=2)
        return np.clip(np.floor(out * 255 + 0.5), 0, 255).astype(np.uint8)

    def opaque(self):
        """8-bit RGB as an HxWx3 uint8 array, the picture composed over black: for the images
        stored without alpha."""
        return np.clip(np.floor(self.rgb * 255 + 0.5), 0, 255).astype(np.uint8)


def _as_rgb(colour, h, w):
    c = np.asarray(colour, np.float32)
    if c.ndim == 1:
        c = c[:3]
        if c.max() > 1.0:
            c = c / 255.0
        return np.broadcast_to(c, (h, w, 3))
    return c


def rgb(hex_text):
    """'#rrggbb' to a float triple."""
    v = hex_text.lstrip("#")
    return np.array([int(v[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], np.float32)


def mix(a, b, t):
    return np.asarray(a, np.float32) * (1 - t) + np.asarray(b, np.float32) * t


# --------------------------------------------------------------------------------------------
# Shapes as signed distances
# --------------------------------------------------------------------------------------------

def coverage(distance, softness=1.0):
    """Anti-aliased coverage of the inside of a distance field."""
    return np.clip(0.5 - distance / softness, 0, 1).astype(np.float32)


def sd_round_rect(xx, yy, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx = np.abs(xx - cx) - hx
    qy = np.abs(yy - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside - r


def sd_circle(xx, yy, cx, cy, r):
    return np.hypot(xx - cx, yy - cy) - r


def sd_segment(xx, yy, ax, ay, bx, by):
    """Distance to the segment a-b (a capsule of radius 0)."""
    px, py = xx - ax, yy - ay
    dx, dy = bx - ax, by - ay
    t = np.clip((px * dx + py * dy) / (dx * dx + dy * dy), 0, 1)
    return np.hypot(px - t * dx, py - t * dy)


def sd_ring(distance, thickness):
    return np.abs(distance) - thickness / 2


def union(*ds):
    out = ds[0]
    for d in ds[1:]:
        out = np.minimum(out, d)
    return out


def subtract(d, cut):
    return np.maximum(d, -cut)


# --------------------------------------------------------------------------------------------
# Masks from Pillow (polygons, text)
# --------------------------------------------------------------------------------------------

SUPERSAMPLE = 4


def polygon_mask(width, height, polygons):
    """Coverage of one or more polygons (lists of (x, y) in pixels)."""
    s = SUPERSAMPLE
    im = Image.new("L", (width * s, height * s), 0)
    draw = ImageDraw.Draw(im)
    for points in polygons:
        draw.polygon([(x * s, y * s) for x, y in points], fill=255)
    im = im.reduce(s)
    return np.asarray(im, np.float32) / 255.0


def font(size, face=CJK_BOLD):
    path, index = face
    return ImageFont.truetype(path, size, index=index)


def text_mask(width, height, text, size, cx, cy, face=CJK_BOLD, stroke=0):
    """Coverage of a text centred on (cx, cy)."""
    im = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(im)
    draw.text((cx, cy), text, font=font(size, face), fill=255, anchor="mm",
              stroke_width=stroke, stroke_fill=255)
    return np.asarray(im, np.float32) / 255.0


def shift(a, dx, dy):
    """Moves an array by whole pixels, filling with zeros."""
    out = np.zeros_like(a)
    h, w = a.shape[:2]
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    out[yd, xd] = a[ys, xs]
    return out


# --------------------------------------------------------------------------------------------
# Blur, gradients, lighting
# --------------------------------------------------------------------------------------------

def _box_blur(a, r, axis):
    if r <= 0:
        return a
    n = a.shape[axis]
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    c = np.cumsum(np.pad(a, pad), axis=axis, dtype=np.float64)
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(a, sigma):
    """Gaussian-like blur: three box passes per axis."""
    if sigma <= 0:
        return a
    r = max(1, int(round((np.sqrt(12 * sigma * sigma / 3 + 1) - 1) / 2)))
    for axis in (0, 1):
        for _ in range(3):
            a = _box_blur(a, r, axis)
    return a


def ramp(t, stops):
    """Maps values 0..1 through colour stops [(position, rgb), ...] to an HxWx3 array."""
    t = np.clip(t, 0, 1)
    positions = [p for p, _ in stops]
    out = np.empty(t.shape + (3,), np.float32)
    for ch in range(3):
        out[..., ch] = np.interp(t, positions, [float(c[ch]) for _, c in stops])
    return out


def bevel(mask, width, light=(-0.6, -0.8)):
    """Lighting of a mask raised like a plate: 0 dark, 0.5 flat, 1 lit.

    The height falls off over `width` pixels at the mask's edges; the light comes from the
    direction `light` (screen coordinates, y down).
    """
    height = blur(mask, width) * width
    gy, gx = np.gradient(height)
    lx, ly = light
    shade = -(gx * lx + gy * ly)
    return np.clip(0.5 + shade * 0.9, 0, 1).astype(np.float32)


def noise(width, height, seed, sigma=0.0):
    """Fixed-seed grain, mean 0, roughly -1..1."""
    rng = np.random.default_rng(seed)
    n = rng.standard_normal((height, width)).astype(np.float32)
    if sigma > 0:
        n = blur(n, sigma)
        n = n / max(float(np.abs(n).max()), 1e-6)
    return n
