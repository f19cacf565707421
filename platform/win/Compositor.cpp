#include "Compositor.h"

#include <algorithm>
#include <vector>

namespace {

// Where destination offset `offset` samples along an axis, relative to the source edge. The
// product comes before the division so that whole positions are exact: equal extents map
// every pixel onto itself.
float SamplePosition(int64_t offset, int64_t dstExtent, int64_t srcExtent) {
    if (dstExtent == 1)
        return 0.0f;
    return float(offset) * float(srcExtent - 1) / float(dstExtent - 1);
}

// The pixel index a position truncates to (toward zero), or -1 when that is outside 0..n-1.
// A position between -1 and 0 truncates to 0 and is inside.
int32_t TruncatedIndex(float v, int32_t n) {
    if (!(v > -1.0f) || !(v < 2147483648.0f))
        return -1;
    const int32_t i = int32_t(v);
    return i < n ? i : -1;
}

// One axis of a sample: the pixel, its clamped neighbour and the neighbour's weight. The
// weight of a position between -1 and 0 would be negative; it is held at 0 so no channel is
// pushed past 0..255.
struct Tap {
    int32_t i0{0};
    int32_t i1{0};
    float t{0.0f};
};

bool MakeTap(float v, int32_t n, Tap& tap) {
    tap.i0 = TruncatedIndex(v, n);
    if (tap.i0 < 0)
        return false;
    tap.i1 = std::min(tap.i0 + 1, n - 1);
    tap.t = std::max(v - float(tap.i0), 0.0f);
    return true;
}

// BlendPixel over a run of pixels. Eight at a time where all eight are transparent (nothing
// changes) or all opaque (each replaces its destination), as BlendPixel itself does for them.
void BlendRun(uint32_t* out, const uint32_t* in, int64_t n) {
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint32_t any = 0, all = ~0u;
        for (int k = 0; k < 8; ++k) {
            any |= in[i + k];
            all &= in[i + k];
        }
        if ((any >> 24) == 0)
            continue;
        // Pixel by pixel even when copying: a bitmap drawn into itself may overlap the run.
        if ((all >> 24) == 255)
            for (int k = 0; k < 8; ++k)
                out[i + k] = in[i + k];
        else
            for (int k = 0; k < 8; ++k)
                BlendPixel(out[i + k], in[i + k]);
    }
    for (; i < n; ++i)
        BlendPixel(out[i], in[i]);
}

} // namespace

uint32_t SampleBilinear(const uint32_t* pixels, int32_t w, int32_t h, float x, float y) {
    Tap tx, ty;
    if (!pixels || !MakeTap(x, w, tx) || !MakeTap(y, h, ty))
        return 0;
    const uint32_t* r0 = pixels + size_t(ty.i0) * size_t(w);
    const uint32_t* r1 = pixels + size_t(ty.i1) * size_t(w);
    const uint32_t top = LerpColor(r0[tx.i0], r0[tx.i1], tx.t);
    const uint32_t bottom = LerpColor(r1[tx.i0], r1[tx.i1], tx.t);
    return LerpColor(top, bottom, ty.t);
}

void BlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, PixelRect d, const uint32_t* src,
                int32_t srcW, int32_t srcH, PixelRect s, const PixelRect* clip) {
    if (!dst || !src)
        return;
    // 64 bits: rectangles come from callers and their extents must not wrap.
    int64_t dl = d.left, dt = d.top, dr = d.right, db = d.bottom;
    int64_t sl = s.left, st = s.top, sr = s.right, sb = s.bottom;

    // A one-to-one copy is narrowed to the clip first; source edges follow the moved ones.
    if (clip && dr - dl == sr - sl && db - dt == sb - st) {
        if (dl < clip->left) {
            sl += clip->left - dl;
            dl = clip->left;
        }
        if (dt < clip->top) {
            st += clip->top - dt;
            dt = clip->top;
        }
        if (dr > clip->right) {
            sr += clip->right - dr;
            dr = clip->right;
        }
        if (db > clip->bottom) {
            sb += clip->bottom - db;
            db = clip->bottom;
        }
    }
    const int64_t dw = dr - dl, dh = db - dt, sw = sr - sl, sh = sb - st;
    if (sw < 1 || sh < 1 || dw < 1 || dh < 1)
        return;

    // Only destination pixels inside the bitmap and the clip are visited.
    int64_t x0 = std::max<int64_t>(dl, 0), x1 = std::min<int64_t>(dr, dstW);
    int64_t y0 = std::max<int64_t>(dt, 0), y1 = std::min<int64_t>(db, dstH);
    if (clip) {
        x0 = std::max<int64_t>(x0, clip->left);
        x1 = std::min<int64_t>(x1, clip->right);
        y0 = std::max<int64_t>(y0, clip->top);
        y1 = std::min<int64_t>(y1, clip->bottom);
    }
    if (x0 >= x1 || y0 >= y1)
        return;

    // Column taps once per blit. Positions grow with x, so the columns that sample inside the
    // source form one run; the others would sample transparent black, which changes nothing.
    std::vector<Tap> columns(size_t(x1 - x0));
    int64_t first = x1, last = x0;
    bool columnsExact = true, columnsOneToOne = true;
    for (int64_t x = x0; x < x1; ++x) {
        Tap& tap = columns[size_t(x - x0)];
        if (!MakeTap(float(sl) + SamplePosition(x - dl, dw, sw), srcW, tap))
            continue;
        if (x > first)
            columnsOneToOne = columnsOneToOne && tap.i0 == (&tap - 1)->i0 + 1;
        first = std::min(first, x);
        last = x + 1;
        columnsExact = columnsExact && tap.t == 0.0f;
    }
    if (first >= last)
        return;
    columnsOneToOne = columnsOneToOne && columnsExact;

    for (int64_t y = y0; y < y1; ++y) {
        Tap row;
        if (!MakeTap(float(st) + SamplePosition(y - dt, dh, sh), srcH, row))
            continue;
        uint32_t* out = dst + size_t(y) * size_t(dstW);
        const uint32_t* r0 = src + size_t(row.i0) * size_t(srcW);
        const uint32_t* r1 = src + size_t(row.i1) * size_t(srcW);
        const Tap* tap = columns.data() + (first - x0);

        if (row.t == 0.0f && columnsOneToOne) {
            // Consecutive source pixels, unweighted: the copy of equal sizes.
            BlendRun(out + first, r0 + tap->i0, last - first);
        } else if (row.t == 0.0f && columnsExact) {
            // Every weight is zero: the sample is the source pixel itself.
            for (int64_t x = first; x < last; ++x, ++tap)
                BlendPixel(out[x], r0[tap->i0]);
        } else if (row.t == 0.0f) {
            // A zero weight reproduces its first colour exactly, so the lower row drops out.
            for (int64_t x = first; x < last; ++x, ++tap) {
                const uint32_t c =
                    tap->t == 0.0f ? r0[tap->i0] : LerpColor(r0[tap->i0], r0[tap->i1], tap->t);
                BlendPixel(out[x], c);
            }
        } else {
            for (int64_t x = first; x < last; ++x, ++tap) {
                uint32_t top = r0[tap->i0], bottom = r1[tap->i0];
                if (tap->t != 0.0f) {
                    top = LerpColor(top, r0[tap->i1], tap->t);
                    bottom = LerpColor(bottom, r1[tap->i1], tap->t);
                }
                BlendPixel(out[x], LerpColor(top, bottom, row.t));
            }
        }
    }
}
