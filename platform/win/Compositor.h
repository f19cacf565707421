#pragma once

#include "RowSpans.h"

#include <cstdint>

// The software compositor's pixel arithmetic. Pixels are 0xAARRGGBB words, rows top first.
// Every formula here decides what reaches the screen, so they are kept bit for bit: single
// precision positions and weights, truncation, integer blends.

// A half-open rectangle in pixels: right and bottom are exclusive.
struct PixelRect {
    int32_t left{0};
    int32_t top{0};
    int32_t right{0};
    int32_t bottom{0};
};

// Draws the source rectangle `s` of `src` into the destination rectangle `d` of `dst`, scaled
// with bilinear sampling and blended over the destination; only inside `clip` when it is given.
// The first and last destination columns (rows) sample the first and last source columns
// (rows), so equal sizes copy pixel for pixel. Null pixel arrays draw nothing.
// `spans`, when given, holds one record per source row (RowSpans.h): pixels outside them are
// not read. A source that overlaps the destination is read in pixel order, each pixel when its
// destination pixel is reached.
void BlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, PixelRect d, const uint32_t* src,
                int32_t srcW, int32_t srcH, PixelRect s, const PixelRect* clip,
                const RowSpans* spans = nullptr);

// Sets every pixel of `area` (cut to the bitmap) to 0, then BlitScaled with `area` as the clip:
// in one pass where the draw copies equal sizes, writing each pixel of the area once. A null
// source only clears.
void ClearAndBlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, PixelRect d, const uint32_t* src,
                        int32_t srcW, int32_t srcH, PixelRect s, PixelRect area,
                        const RowSpans* spans = nullptr);

// The colour at (x, y) of a w x h bitmap, interpolated between the pixel the position
// truncates to and its right and lower neighbours (clamped to the bitmap). Outside: 0.
uint32_t SampleBilinear(const uint32_t* pixels, int32_t w, int32_t h, float x, float y);

// a x (1 - t) + b x t per channel, truncated.
inline uint32_t LerpColor(uint32_t a, uint32_t b, float t) {
    const float s = 1.0f - t;
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const float ca = float((a >> shift) & 0xFFu);
        const float cb = float((b >> shift) & 0xFFu);
        const float v = ca * s + cb * t;
        out |= (uint32_t(int32_t(v)) & 0xFFu) << shift;
    }
    return out;
}

// Straight source `s` over `d`: the colour is the premultiplied "over", so a back buffer
// cleared to 0 accumulates premultiplied colour. Alpha is the "over" of the two alphas.
inline void BlendPixel(uint32_t& d, uint32_t s) {
    const uint32_t sa = s >> 24;
    const uint32_t da = d >> 24;
    // Both shortcuts give exactly what the general formula gives.
    if (sa == 0)
        return;
    if (sa == 255) {
        d = s;
        return;
    }
    const uint32_t inv = 255 - sa;
    const uint32_t a = sa + da * inv / 255;
    const uint32_t r = (((s >> 16) & 0xFFu) * sa + ((d >> 16) & 0xFFu) * inv) / 255;
    const uint32_t g = (((s >> 8) & 0xFFu) * sa + ((d >> 8) & 0xFFu) * inv) / 255;
    const uint32_t b = ((s & 0xFFu) * sa + (d & 0xFFu) * inv) / 255;
    d = a << 24 | r << 16 | g << 8 | b;
}
