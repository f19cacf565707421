/*
 * Draws one rectangle of 32-bit pixels onto another, scaled and blended, one destination pixel at
 * a time. BlitScaled turns each destination pixel into a fractional source position,
 * SampleBilinear mixes the four pixels around it through LerpColor, and BlendPixel lays the result
 * over the destination. The top byte of a pixel is its alpha. Each mix drops its fraction, so the
 * order of the steps affects the result.
 */
#include "CompositorOracle.h"

#include <algorithm>
#include <cmath>

namespace oracle {

// Each channel is truncated, not rounded: 0 and 255 at t = 0.5 give 127. t must lie within 0..1,
// or a channel could spill into its neighbours' bits.
uint32_t LerpColor(uint32_t a, uint32_t b, float t) {
    const float s = 1.0f - t;
    uint32_t result = 0;
    for (int shift : {24, 16, 8, 0}) {
        const float ca = float((a >> shift) & 255);
        const float cb = float((b >> shift) & 255);
        const float v = ca * s + cb * t;
        result |= uint32_t(int32_t(v)) << shift;
    }
    return result;
}

uint32_t SampleBilinear(const uint32_t* p, int32_t w, int32_t h, float sx, float sy) {
    // Truncation goes toward zero, so sx = -0.5 passes the test below and, with its weight clamped
    // to 0, reads column 0. Positions further out give 0, which BlendPixel leaves without effect.
    const float tix = std::trunc(sx), tiy = std::trunc(sy);
    if (tix < 0 || tiy < 0 || tix >= float(w) || tiy >= float(h))
        return 0;
    const int32_t ix = int32_t(tix), iy = int32_t(tiy);
    const int32_t ix1 = std::min(ix + 1, w - 1);
    const int32_t iy1 = std::min(iy + 1, h - 1);
    // Weights held within 0..1.
    const float tx = std::clamp(sx - float(ix), 0.0f, 1.0f);
    const float ty = std::clamp(sy - float(iy), 0.0f, 1.0f);
    const uint32_t top = LerpColor(p[iy * w + ix], p[iy * w + ix1], tx);
    const uint32_t bottom = LerpColor(p[iy1 * w + ix], p[iy1 * w + ix1], tx);
    return LerpColor(top, bottom, ty);
}

// The colour is weighted by the source alpha alone and not divided by the resulting alpha: white
// at alpha 128 over an all-zero pixel gives 128 in all four channels.
void BlendPixel(uint32_t& d, uint32_t s) {
    const uint32_t sa = s >> 24, da = d >> 24;
    if (da == 255 && sa == 255) {
        d = s;
        return;
    }
    const uint32_t alpha = sa + da * (255 - sa) / 255;
    uint32_t result = alpha << 24;
    for (int shift : {16, 8, 0}) {
        const uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        result |= ((sc * sa + dc * (255 - sa)) / 255) << shift;
    }
    d = result;
}

void BlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, Rect d, const uint32_t* src,
                int32_t srcW, int32_t srcH, Rect s, const Rect* clip) {
    // Only an unscaled copy is trimmed here, moving both rectangles by the same amount. Trimming a
    // scaled one would change the step between samples, so the test per pixel below clips it
    // instead.
    if (clip && d.right - d.left == s.right - s.left && d.bottom - d.top == s.bottom - s.top) {
        if (d.left < clip->left) {
            s.left += clip->left - d.left;
            d.left = clip->left;
        }
        if (d.top < clip->top) {
            s.top += clip->top - d.top;
            d.top = clip->top;
        }
        if (d.right > clip->right) {
            s.right += clip->right - d.right;
            d.right = clip->right;
        }
        if (d.bottom > clip->bottom) {
            s.bottom += clip->bottom - d.bottom;
            d.bottom = clip->bottom;
        }
    }
    const int32_t dw = d.right - d.left, dh = d.bottom - d.top;
    const int32_t sw = s.right - s.left, sh = s.bottom - s.top;
    // Trimming can leave an empty or inverted rectangle, which draws nothing.
    if (sw < 1 || sh < 1 || dw < 1 || dh < 1)
        return;
    for (int32_t y = d.top; y < d.bottom; ++y) {
        for (int32_t x = d.left; x < d.right; ++x) {
            if (x < 0 || y < 0 || x >= dstW || y >= dstH)
                continue;
            if (clip && (x < clip->left || x >= clip->right || y < clip->top || y >= clip->bottom))
                continue;
            // Multiply before dividing, so whole positions come out exact.
            const float fx = dw == 1 ? 0.0f : float(x - d.left) * float(sw - 1) / float(dw - 1);
            // The first and last pixels of both rectangles coincide: 3 source rows over 5
            // destination rows are read at 0, 0.5, 1, 1.5 and 2. A single row would divide by
            // zero, so it takes the first source row.
            const float fy = dh == 1 ? 0.0f : float(y - d.top) * float(sh - 1) / float(dh - 1);
            const float sx = float(s.left) + fx;
            const float sy = float(s.top) + fy;
            BlendPixel(dst[y * dstW + x], SampleBilinear(src, srcW, srcH, sx, sy));
        }
    }
}

} // namespace oracle
