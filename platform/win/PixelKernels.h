#pragma once

#include "Compositor.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Runs of pixels through the compositor's formulas, four at a time in SSE2 registers where the
// target has them (the .exe and every native build do). Each kernel gives exactly what the
// scalar formulas of Compositor.h give, bit for bit. None may be given a source that overlaps
// its output: a bitmap drawn into itself must read in pixel order.
namespace kernels {

// One axis of a bilinear sample: the pixel, its clamped neighbour and the neighbour's weight.
struct Tap {
    int32_t i0{0};
    int32_t i1{0};
    float t{0.0f};
};

#if defined(__SSE2__)

// floor(x / 255) for every 16-bit lane x: x * 0x8081 >> 23, exact for all 65536 values.
inline __m128i DivideBy255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// BlendPixel of two pixels over a destination of 0, in 16-bit lanes (b, g, r, a each), the
// alpha lane with 255 as its source channel as below.
inline __m128i Premultiply16(__m128i s) {
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i s255 = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return DivideBy255(_mm_mullo_epi16(s255, sa));
}

inline __m128i Load(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store(uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Bit masks of the four lanes whose alpha is 0 and whose alpha is 255.
inline int TransparentLanes(__m128i s) {
    const __m128i a = _mm_srli_epi32(s, 24);
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_setzero_si128())));
}

inline int OpaqueLanes(__m128i s) {
    const __m128i a = _mm_srli_epi32(s, 24);
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))));
}

// BlendPixel of four source pixels onto out[0..3], by the formula. The channels are split into
// even bytes (blue, red) and odd bytes (green, alpha), each in the low half of a 16-bit lane,
// next to the pixel's source alpha. The alpha lane takes 255 as its source channel:
// (255 sa + da (255 - sa)) / 255 is sa + da (255 - sa) / 255, rounded down. Every product and
// sum stays below 65536.
inline void BlendFourMixed(uint32_t* out, __m128i s) {
    const __m128i low = _mm_set1_epi16(0xFF);
    const __m128i greenAlpha = _mm_srli_epi16(s, 8);
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(greenAlpha, 0xF5), 0xF5);
    const __m128i inv = _mm_xor_si128(sa, low);
    const __m128i d = Load(out);
    const __m128i sEven = _mm_and_si128(s, low);
    const __m128i sOdd = _mm_or_si128(greenAlpha, _mm_set1_epi32(0x00FF0000));
    const __m128i even = DivideBy255(
        _mm_add_epi16(_mm_mullo_epi16(sEven, sa), _mm_mullo_epi16(_mm_and_si128(d, low), inv)));
    const __m128i odd = DivideBy255(
        _mm_add_epi16(_mm_mullo_epi16(sOdd, sa), _mm_mullo_epi16(_mm_srli_epi16(d, 8), inv)));
    Store(out, _mm_or_si128(even, _mm_slli_epi16(odd, 8)));
}

// The same; all transparent changes nothing and all opaque replaces, as the formula itself has
// it, and neither reads the destination.
inline void BlendFour(uint32_t* out, __m128i s) {
    if (TransparentLanes(s) == 15)
        return;
    if (OpaqueLanes(s) == 15) {
        Store(out, s);
        return;
    }
    BlendFourMixed(out, s);
}

inline __m128i PremultiplyFour(__m128i s) {
    if (TransparentLanes(s) == 15)
        return _mm_setzero_si128();
    if (OpaqueLanes(s) == 15)
        return s;
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(Premultiply16(_mm_unpacklo_epi8(s, zero)),
                            Premultiply16(_mm_unpackhi_epi8(s, zero)));
}

// LerpColor of four pairs of pixels, each with its own weight: per channel the same
// single-precision products and sum, lane by lane, then truncated and held to 8 bits.
inline __m128i LerpFour(__m128i a, __m128i b, __m128 t) {
    const __m128 s = _mm_sub_ps(_mm_set1_ps(1.0f), t);
    const __m128i mask = _mm_set1_epi32(0xFF);
    __m128i out = _mm_setzero_si128();
#define LAUNCHER_LERP_CHANNEL(shift)                                                               \
    {                                                                                              \
        const __m128 ca = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(a, shift), mask));          \
        const __m128 cb = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(b, shift), mask));          \
        const __m128 v = _mm_add_ps(_mm_mul_ps(ca, s), _mm_mul_ps(cb, t));                         \
        out = _mm_or_si128(out, _mm_slli_epi32(_mm_and_si128(_mm_cvttps_epi32(v), mask), shift));  \
    }
    LAUNCHER_LERP_CHANNEL(0)
    LAUNCHER_LERP_CHANNEL(8)
    LAUNCHER_LERP_CHANNEL(16)
    LAUNCHER_LERP_CHANNEL(24)
#undef LAUNCHER_LERP_CHANNEL
    return out;
}

inline __m128i Gather(const uint32_t* row, const int32_t* index) {
    return _mm_setr_epi32(int(row[index[0]]), int(row[index[1]]), int(row[index[2]]),
                          int(row[index[3]]));
}

#endif

// BlendPixel(out[i], in[i]) for i in 0..n-1.
inline void BlendRun(uint32_t* out, const uint32_t* in, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i a = Load(in + i), b = Load(in + i + 4);
        const __m128i c = Load(in + i + 8), e = Load(in + i + 12);
        const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, e));
        if (TransparentLanes(any) == 15)
            continue;
        const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, e));
        if (OpaqueLanes(all) == 15) {
            Store(out + i, a);
            Store(out + i + 4, b);
            Store(out + i + 8, c);
            Store(out + i + 12, e);
            continue;
        }
        BlendFourMixed(out + i, a);
        BlendFourMixed(out + i + 4, b);
        BlendFourMixed(out + i + 8, c);
        BlendFourMixed(out + i + 12, e);
    }
    for (; i + 8 <= n; i += 8) {
        const __m128i a = Load(in + i), b = Load(in + i + 4);
        // Eight transparent pixels at once: the common case of an image's empty parts.
        if (TransparentLanes(_mm_or_si128(a, b)) == 15)
            continue;
        if (OpaqueLanes(_mm_and_si128(a, b)) == 15) {
            Store(out + i, a);
            Store(out + i + 4, b);
            continue;
        }
        BlendFourMixed(out + i, a);
        BlendFourMixed(out + i + 4, b);
    }
    for (; i + 4 <= n; i += 4)
        BlendFour(out + i, Load(in + i));
#endif
    for (; i < n; ++i)
        BlendPixel(out[i], in[i]);
}

// out[i] = in[i] blended over 0, for i in 0..n-1.
inline void PremultiplyRun(uint32_t* out, const uint32_t* in, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        Store(out + i, PremultiplyFour(Load(in + i)));
#endif
    for (; i < n; ++i) {
        out[i] = 0;
        BlendPixel(out[i], in[i]);
    }
}

// The columns of a scaled draw, one entry per destination pixel: the source pixel, its
// clamped right neighbour and the neighbour's weight. Consecutive columns (every weight 0, the
// source pixels one after another from `first`) come without the arrays.
struct Columns {
    const int32_t* i0;
    const int32_t* i1;
    const float* t;
    // Every weight is 0: the sample is the pixel itself.
    bool exact;
    bool consecutive;
    int32_t first;

    int32_t Pixel(int64_t i) const { return consecutive ? first + int32_t(i) : i0[i]; }
    float Weight(int64_t i) const { return exact ? 0.0f : t[i]; }
};

// BlendPixel(out[i], sample of `row` at column i) for i in 0..n-1: one source row.
inline void BlendRowSamples(uint32_t* out, const uint32_t* row, const Columns& c, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i a = c.consecutive ? Load(row + c.first + i) : Gather(row, c.i0 + i);
        if (c.exact) {
            BlendFour(out + i, a);
            continue;
        }
        const __m128i b = Gather(row, c.i1 + i);
        // Two transparent neighbours give a transparent sample, which changes nothing.
        if (TransparentLanes(_mm_or_si128(a, b)) == 15)
            continue;
        BlendFour(out + i, LerpFour(a, b, _mm_loadu_ps(c.t + i)));
    }
#endif
    for (; i < n; ++i) {
        const float t = c.Weight(i);
        const uint32_t p = row[c.Pixel(i)];
        BlendPixel(out[i], t == 0.0f ? p : LerpColor(p, row[c.i1[i]], t));
    }
}

// The same between two source rows, the lower one weighted `t`.
inline void BlendTwoRowSamples(uint32_t* out, const uint32_t* r0, const uint32_t* r1,
                               const Columns& c, float t, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128 rowWeight = _mm_set1_ps(t);
    for (; i + 4 <= n; i += 4) {
        __m128i top, bottom;
        if (c.consecutive) {
            top = Load(r0 + c.first + i);
            bottom = Load(r1 + c.first + i);
        } else {
            top = Gather(r0, c.i0 + i);
            bottom = Gather(r1, c.i0 + i);
        }
        if (!c.exact) {
            const __m128 weight = _mm_loadu_ps(c.t + i);
            top = LerpFour(top, Gather(r0, c.i1 + i), weight);
            bottom = LerpFour(bottom, Gather(r1, c.i1 + i), weight);
        }
        if (TransparentLanes(_mm_or_si128(top, bottom)) == 15)
            continue;
        BlendFour(out + i, LerpFour(top, bottom, rowWeight));
    }
#endif
    for (; i < n; ++i) {
        const int32_t p = c.Pixel(i);
        const float w = c.Weight(i);
        uint32_t top = r0[p], bottom = r1[p];
        if (w != 0.0f) {
            top = LerpColor(top, r0[c.i1[i]], w);
            bottom = LerpColor(bottom, r1[c.i1[i]], w);
        }
        BlendPixel(out[i], LerpColor(top, bottom, t));
    }
}

} // namespace kernels
