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

// BlendPixel of two pixels in 16-bit lanes (b, g, r, a each). The alpha lane takes 255 as its
// source channel: (255 sa + da (255 - sa)) / 255 is sa + da (255 - sa) / 255, rounded down.
// Every product and sum stays below 65536.
inline __m128i Blend16(__m128i s, __m128i d) {
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i inv = _mm_xor_si128(sa, _mm_set1_epi16(255));
    const __m128i s255 = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return DivideBy255(_mm_add_epi16(_mm_mullo_epi16(s255, sa), _mm_mullo_epi16(d, inv)));
}

// The same over a destination of 0.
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

// BlendPixel of four source pixels onto out[0..3], by the formula.
inline void BlendFourMixed(uint32_t* out, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = Load(out);
    const __m128i lo = Blend16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = Blend16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    Store(out, _mm_packus_epi16(lo, hi));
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

// A pixel's channels as four floats (b, g, r, a), and LerpColor on them: the same
// single-precision products and sum, lane by lane, then truncated and held to 8 bits.
inline __m128 Channels(uint32_t p) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(int(p));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

inline __m128i LerpLanes(__m128 a, __m128 b, float t) {
    const __m128 tt = _mm_set1_ps(t);
    const __m128 s = _mm_sub_ps(_mm_set1_ps(1.0f), tt);
    const __m128 v = _mm_add_ps(_mm_mul_ps(a, s), _mm_mul_ps(b, tt));
    return _mm_and_si128(_mm_cvttps_epi32(v), _mm_set1_epi32(0xFF));
}

// Four pixels of 32-bit channel lanes packed into one register of pixels.
inline __m128i PackFour(__m128i p0, __m128i p1, __m128i p2, __m128i p3) {
    return _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
}

// The sample of one row between taps (weight 0: the first pixel itself, exactly).
inline __m128i RowSample(const uint32_t* row, const Tap& tap) {
    if (tap.t == 0.0f) {
        const __m128i zero = _mm_setzero_si128();
        return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(row[tap.i0])), zero),
                                  zero);
    }
    return LerpLanes(Channels(row[tap.i0]), Channels(row[tap.i1]), tap.t);
}

// Between two rows: both rows' samples, then the lerp between them with weight `t`.
inline __m128i TwoRowSample(const uint32_t* r0, const uint32_t* r1, const Tap& tap, float t) {
    const __m128 top = _mm_cvtepi32_ps(RowSample(r0, tap));
    const __m128 bottom = _mm_cvtepi32_ps(RowSample(r1, tap));
    return LerpLanes(top, bottom, t);
}

#endif

// BlendPixel(out[i], in[i]) for i in 0..n-1.
inline void BlendRun(uint32_t* out, const uint32_t* in, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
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

// BlendPixel(out[i], sample of `row` at taps[i]) for i in 0..n-1: one source row.
inline void BlendRowSamples(uint32_t* out, const uint32_t* row, const Tap* taps, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        BlendFour(out + i, PackFour(RowSample(row, taps[i]), RowSample(row, taps[i + 1]),
                                    RowSample(row, taps[i + 2]), RowSample(row, taps[i + 3])));
#endif
    for (; i < n; ++i) {
        const Tap& tap = taps[i];
        BlendPixel(out[i],
                   tap.t == 0.0f ? row[tap.i0] : LerpColor(row[tap.i0], row[tap.i1], tap.t));
    }
}

// The same between two source rows, the lower one weighted `t`.
inline void BlendTwoRowSamples(uint32_t* out, const uint32_t* r0, const uint32_t* r1,
                               const Tap* taps, float t, int64_t n) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        BlendFour(out + i,
                  PackFour(TwoRowSample(r0, r1, taps[i], t), TwoRowSample(r0, r1, taps[i + 1], t),
                           TwoRowSample(r0, r1, taps[i + 2], t),
                           TwoRowSample(r0, r1, taps[i + 3], t)));
#endif
    for (; i < n; ++i) {
        const Tap& tap = taps[i];
        uint32_t top = r0[tap.i0], bottom = r1[tap.i0];
        if (tap.t != 0.0f) {
            top = LerpColor(top, r0[tap.i1], tap.t);
            bottom = LerpColor(bottom, r1[tap.i1], tap.t);
        }
        BlendPixel(out[i], LerpColor(top, bottom, t));
    }
}

} // namespace kernels
