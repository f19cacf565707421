#include "Compositor.h"

#include "PixelKernels.h"

#include <algorithm>
#include <cstring>
#include <vector>

using kernels::Tap;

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

// The tap of one axis. The weight of a position between -1 and 0 would be negative; it is
// held at 0 so no channel is pushed past 0..255.
bool MakeTap(float v, int32_t n, Tap& tap) {
    tap.i0 = TruncatedIndex(v, n);
    if (tap.i0 < 0)
        return false;
    tap.i1 = std::min(tap.i0 + 1, n - 1);
    tap.t = std::max(v - float(tap.i0), 0.0f);
    return true;
}

// What one blit visits: the destination pixels inside the bitmap and the clip, and the column
// taps, computed once. Positions grow with x, so the columns that sample inside the source form
// one run [first, last); the others would sample transparent black, which changes nothing.
struct Plan {
    int64_t dt{0}, dh{0}, st{0}, sh{0};
    int64_t x0{0}, x1{0}, y0{0}, y1{0};
    int64_t first{0}, last{0};
    bool columnsExact{true};
    bool columnsOneToOne{true};
    int32_t firstSourceColumn{0};
    // The column taps of [first, last), one array per field, unless the columns are one to one.
    std::vector<int32_t> i0, i1;
    std::vector<float> t;

    kernels::Columns Run() const {
        return {i0.data(), i1.data(), t.data(), columnsExact, columnsOneToOne, firstSourceColumn};
    }
    // The row tap of destination row y; false when the row samples outside the source.
    bool RowTap(int64_t y, int32_t srcH, Tap& row) const {
        return MakeTap(float(st) + SamplePosition(y - dt, dh, sh), srcH, row);
    }
};

// False when the blit draws nothing.
bool MakePlan(int32_t dstW, int32_t dstH, PixelRect d, int32_t srcW, PixelRect s,
              const PixelRect* clip, Plan& plan) {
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
        return false;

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
        return false;

    plan.dt = dt;
    plan.dh = dh;
    plan.st = st;
    plan.sh = sh;
    plan.x0 = x0;
    plan.x1 = x1;
    plan.y0 = y0;
    plan.y1 = y1;
    // The taps are kept only where they differ from a plain copy: a copy needs only the source
    // column of its first pixel.
    int64_t first = x1, last = x0;
    int32_t previous = 0;
    for (int64_t x = x0; x < x1; ++x) {
        Tap tap;
        if (!MakeTap(float(sl) + SamplePosition(x - dl, dw, sw), srcW, tap))
            continue;
        if (x > first)
            plan.columnsOneToOne = plan.columnsOneToOne && tap.i0 == previous + 1;
        else
            plan.firstSourceColumn = tap.i0;
        previous = tap.i0;
        first = std::min(first, x);
        last = x + 1;
        plan.columnsExact = plan.columnsExact && tap.t == 0.0f;
    }
    plan.first = first;
    plan.last = last;
    plan.columnsOneToOne = plan.columnsOneToOne && plan.columnsExact;
    if (first >= last)
        return false;
    if (!plan.columnsOneToOne) {
        const size_t n = size_t(last - first);
        plan.i0.resize(n);
        plan.i1.resize(n);
        plan.t.resize(n);
        for (int64_t x = first; x < last; ++x) {
            Tap tap;
            MakeTap(float(sl) + SamplePosition(x - dl, dw, sw), srcW, tap);
            const size_t k = size_t(x - first);
            plan.i0[k] = tap.i0;
            plan.i1[k] = tap.i1;
            plan.t[k] = tap.t;
        }
    }
    return true;
}

// ---- A bitmap drawn into itself: every pixel read when its destination pixel is reached ----

// BlendPixel over a run, eight at a time where all eight are transparent (nothing changes) or
// all opaque (each replaces its destination), as BlendPixel itself does for them.
void BlendRunInOrder(uint32_t* out, const uint32_t* in, int64_t n) {
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint32_t any = 0, all = ~0u;
        for (int k = 0; k < 8; ++k) {
            any |= in[i + k];
            all &= in[i + k];
        }
        if ((any >> 24) == 0)
            continue;
        // Pixel by pixel even when copying: the run may overlap its source.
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

void DrawRowsInOrder(const Plan& plan, uint32_t* dst, int32_t dstW, const uint32_t* src,
                     int32_t srcW, int32_t srcH) {
    for (int64_t y = plan.y0; y < plan.y1; ++y) {
        Tap row;
        if (!plan.RowTap(y, srcH, row))
            continue;
        uint32_t* out = dst + size_t(y) * size_t(dstW);
        const uint32_t* r0 = src + size_t(row.i0) * size_t(srcW);
        const uint32_t* r1 = src + size_t(row.i1) * size_t(srcW);
        const kernels::Columns c = plan.Run();
        const int64_t n = plan.last - plan.first;
        out += plan.first;
        if (row.t == 0.0f && plan.columnsOneToOne) {
            BlendRunInOrder(out, r0 + plan.firstSourceColumn, n);
        } else if (row.t == 0.0f) {
            // A zero weight reproduces its first colour exactly, so the lower row drops out.
            for (int64_t k = 0; k < n; ++k) {
                const uint32_t p = r0[c.Pixel(k)];
                const float w = c.Weight(k);
                BlendPixel(out[k], w == 0.0f ? p : LerpColor(p, r0[c.i1[k]], w));
            }
        } else {
            for (int64_t k = 0; k < n; ++k) {
                const float w = c.Weight(k);
                uint32_t top = r0[c.Pixel(k)], bottom = r1[c.Pixel(k)];
                if (w != 0.0f) {
                    top = LerpColor(top, r0[c.i1[k]], w);
                    bottom = LerpColor(bottom, r1[c.i1[k]], w);
                }
                BlendPixel(out[k], LerpColor(top, bottom, row.t));
            }
        }
    }
}

// ---- Source and destination apart -----------------------------------------------------------

// Calls visit(begin, end) for the destination columns of [first, last) whose source pixels
// (source column c0 at first) may be visible by the row's spans, left to right.
template <class Visit>
void ForEachSpan(const RowSpans* spans, int64_t first, int64_t last, int64_t c0, Visit visit) {
    if (!spans) {
        visit(first, last);
        return;
    }
    for (int k = 0; k < spans->count; ++k) {
        const int64_t b = std::max(first, first + spans->begin[k] - c0);
        const int64_t e = std::min(last, first + spans->end[k] - c0);
        if (b < e)
            visit(b, e);
    }
}

void DrawRows(const Plan& plan, uint32_t* dst, int32_t dstW, const uint32_t* src, int32_t srcW,
              int32_t srcH, const RowSpans* spans) {
    const kernels::Columns columns = plan.Run();
    const int64_t n = plan.last - plan.first;
    for (int64_t y = plan.y0; y < plan.y1; ++y) {
        Tap row;
        if (!plan.RowTap(y, srcH, row))
            continue;
        uint32_t* out = dst + size_t(y) * size_t(dstW) + plan.first;
        const uint32_t* r0 = src + size_t(row.i0) * size_t(srcW);
        const uint32_t* r1 = src + size_t(row.i1) * size_t(srcW);
        if (row.t == 0.0f && plan.columnsOneToOne) {
            // Consecutive source pixels, unweighted: the copy of equal sizes.
            const int64_t c0 = plan.firstSourceColumn;
            ForEachSpan(spans ? spans + row.i0 : nullptr, 0, n, c0, [&](int64_t b, int64_t e) {
                kernels::BlendRun(out + b, r0 + c0 + b, e - b);
            });
        } else if (row.t == 0.0f) {
            kernels::BlendRowSamples(out, r0, columns, n);
        } else {
            kernels::BlendTwoRowSamples(out, r0, r1, columns, row.t, n);
        }
    }
}

bool Overlaps(const uint32_t* a, size_t aCount, const uint32_t* b, size_t bCount) {
    const uintptr_t a0 = uintptr_t(a), a1 = uintptr_t(a + aCount);
    const uintptr_t b0 = uintptr_t(b), b1 = uintptr_t(b + bCount);
    return a0 < b1 && b0 < a1;
}

void ClearRows(uint32_t* dst, int32_t dstW, const PixelRect& area) {
    for (int64_t y = area.top; y < area.bottom; ++y)
        std::memset(dst + size_t(y) * size_t(dstW) + area.left, 0,
                    size_t(area.right - area.left) * sizeof(uint32_t));
}

void Clear(uint32_t* row, int64_t from, int64_t to) {
    if (from < to)
        std::memset(row + from, 0, size_t(to - from) * sizeof(uint32_t));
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
                int32_t srcW, int32_t srcH, PixelRect s, const PixelRect* clip,
                const RowSpans* spans) {
    if (!dst || !src)
        return;
    Plan plan;
    if (!MakePlan(dstW, dstH, d, srcW, s, clip, plan))
        return;
    // Sizes are the callers' and have been checked by them: both arrays hold their pixels.
    if (Overlaps(dst, size_t(dstW) * size_t(dstH), src, size_t(srcW) * size_t(srcH)))
        DrawRowsInOrder(plan, dst, dstW, src, srcW, srcH);
    else
        DrawRows(plan, dst, dstW, src, srcW, srcH, spans);
}

void ClearAndBlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, PixelRect d, const uint32_t* src,
                        int32_t srcW, int32_t srcH, PixelRect s, PixelRect area,
                        const RowSpans* spans) {
    if (!dst)
        return;
    // The draw is clipped to the area as given, so that it is exactly BlitScaled's; the clear
    // to the part inside the bitmap.
    const PixelRect clip = area;
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, dstW);
    area.bottom = std::min(area.bottom, dstH);
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    Plan plan;
    const bool draws = src && MakePlan(dstW, dstH, d, srcW, s, &clip, plan);
    bool merged = draws && plan.columnsOneToOne &&
                  !Overlaps(dst, size_t(dstW) * size_t(dstH), src, size_t(srcW) * size_t(srcH));
    // Merged only where every row is a plain copy of a source row.
    for (int64_t y = plan.y0; merged && y < plan.y1; ++y) {
        Tap row;
        merged = !plan.RowTap(y, srcH, row) || row.t == 0.0f;
    }
    if (!merged) {
        ClearRows(dst, dstW, area);
        if (draws)
            BlitScaled(dst, dstW, dstH, d, src, srcW, srcH, s, &clip, spans);
        return;
    }
    // Over a cleared pixel the blend is the premultiplied source: the draw writes each pixel of
    // the area once, the empty parts of the source as zeros without reading them.
    const int64_t c0 = plan.firstSourceColumn;
    for (int64_t y = area.top; y < area.bottom; ++y) {
        uint32_t* out = dst + size_t(y) * size_t(dstW);
        Tap row;
        if (y < plan.y0 || y >= plan.y1 || !plan.RowTap(y, srcH, row)) {
            Clear(out, area.left, area.right);
            continue;
        }
        const uint32_t* in = src + size_t(row.i0) * size_t(srcW) + c0;
        int64_t cleared = area.left;
        ForEachSpan(spans ? spans + row.i0 : nullptr, plan.first, plan.last, c0,
                    [&](int64_t b, int64_t e) {
                        Clear(out, cleared, b);
                        kernels::PremultiplyRun(out + b, in + (b - plan.first), e - b);
                        cleared = e;
                    });
        Clear(out, cleared, area.right);
    }
}
