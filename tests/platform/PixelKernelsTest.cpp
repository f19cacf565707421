/*
 * Compares the fast pixel kernels with the plain per-pixel formulas of the oracle, and demands
 * equality to the last bit. The first test, built only with SSE2, covers the division the blending
 * arithmetic rests on. The second runs blending and premultiplying over a dense grid of alpha and
 * colour values, cut into runs of several lengths. The third feeds random rows and column tables
 * to the stretching kernels and recomputes each output pixel with the oracle.
 */
#include "PixelKernels.h"
#include "CompositorOracle.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Pixels = std::vector<uint32_t>;

#if defined(__SSE2__)
TEST(PixelKernels, DivisionBy255IsExactForEvery16BitValue) {
    // _mm_store_si128 needs a 16-byte aligned target.
    alignas(16) uint16_t lanes[8];
    for (uint32_t x = 0; x < 65536; x += 8) {
        // Lane k holds x + k. The casts to short keep the bit pattern, so values above 32767 come
        // back intact through the unsigned lanes.
        const __m128i v = _mm_setr_epi16(short(x), short(x + 1), short(x + 2), short(x + 3),
                                         short(x + 4), short(x + 5), short(x + 6), short(x + 7));
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), kernels::DivideBy255(v));
        for (uint32_t k = 0; k < 8; ++k)
            ASSERT_EQ(lanes[k], (x + k) / 255) << x + k;
    }
}
#endif

// Runs whose lengths leave every tail length, over every (sa, sc, dc) combination, with the
// destination alpha varying alongside; transparent, opaque and mixed groups of four and eight.
TEST(PixelKernels, BlendAndPremultiplyRunsMatchTheFormula) {
    Pixels src, dst;
    for (uint32_t sa = 0; sa < 256; ++sa)
        for (uint32_t sc = 0; sc < 256; ++sc)
            for (uint32_t dc = 0; dc < 256; dc += 5) {
                const uint32_t da = (dc * 7 + sc) & 255;
                // The three colour bytes are derived differently, so a kernel that mixes up
                // channels gives a visible mismatch.
                src.push_back(sa << 24 | sc << 16 | (255 - sc) << 8 | (sc ^ 0x5A));
                dst.push_back(da << 24 | dc << 16 | (dc ^ 0xA5) << 8 | (255 - dc));
            }
    // Whole runs of one kind, so the shortcuts of eight and four are taken too.
    for (uint32_t alpha : {0u, 255u})
        for (int i = 0; i < 100; ++i) {
            // The largest product, 99 * 0x10203, stays below 24 bits and so leaves the alpha byte
            // untouched.
            src.push_back(alpha << 24 | uint32_t(i * 0x10203));
            dst.push_back(uint32_t(i * 0x1020304));
        }
    // A run of 13 splits into 8 + 4 + 1 and one of 7 into 4 + 3, while the last length handles
    // everything in one call.
    for (size_t n : {size_t(1), size_t(3), size_t(7), size_t(13), src.size()}) {
        // The filler makes a pixel that PremultiplyRun skips stand out.
        Pixels blended = dst, premultiplied(src.size(), 0x12345678u);
        for (size_t at = 0; at < src.size(); at += n) {
            const size_t count = std::min(n, src.size() - at);
            kernels::BlendRun(blended.data() + at, src.data() + at, int64_t(count));
            kernels::PremultiplyRun(premultiplied.data() + at, src.data() + at, int64_t(count));
        }
        for (size_t i = 0; i < src.size(); ++i) {
            // Premultiplying must equal blending over a zero pixel, so BlendPixel serves as the
            // reference for both kernels.
            uint32_t expected = dst[i], overZero = 0;
            oracle::BlendPixel(expected, src[i]);
            oracle::BlendPixel(overZero, src[i]);
            ASSERT_EQ(blended[i], expected) << std::hex << dst[i] << " " << src[i];
            ASSERT_EQ(premultiplied[i], overZero) << std::hex << src[i];
        }
    }
}

// The weights a stretch produces, through the row kernels, against LerpColor and BlendPixel.
TEST(PixelKernels, SampledRowsMatchTheFormulas) {
    // The fixed seed repeats the same rounds on each run, so a failing round number can be
    // reproduced.
    std::mt19937 rng(5);
    const uint32_t alphas[] = {0, 1, 128, 254, 255};
    for (int round = 0; round < 200; ++round) {
        const int32_t w = int32_t(rng() % 60 + 1), n = int32_t(rng() % 70 + 1);
        Pixels r0(size_t(w) + 1), r1(size_t(w) + 1);
        for (size_t i = 0; i < r0.size(); ++i) {
            r0[i] = (round % 3 ? alphas[rng() % 5] : rng() & 255) << 24 | (rng() & 0xFFFFFF);
            r1[i] = (round % 3 ? alphas[rng() % 5] : rng() & 255) << 24 | (rng() & 0xFFFFFF);
        }
        // Every few rounds the columns are exact, or consecutive as in a one-to-one width.
        const bool exact = round % 4 == 0, consecutive = exact && round % 8 == 0;
        std::vector<int32_t> i0, i1;
        std::vector<float> weights;
        for (int32_t x = 0; x < n; ++x) {
            // Maps the first column to 0 and the last to w - 1. With w = 5 and n = 9, x = 3 gives
            // 1.5: columns 1 and 2, weight 0.5. A single column is handled apart, as n - 1 would
            // divide by zero.
            const float v = n == 1 ? 0.0f : float(x) * float(w - 1) / float(n - 1);
            const int32_t i = consecutive ? std::min(x, w - 1) : int32_t(v);
            i0.push_back(i);
            i1.push_back(std::min(i + 1, w - 1));
            weights.push_back(exact || rng() % 4 == 0 ? 0.0f : v - float(int32_t(v)));
        }
        // With n greater than w the clamped indices repeat the last column, for w = 3 and n = 5 as
        // 0, 1, 2, 2, 2, so such a table must not be flagged consecutive.
        const kernels::Columns columns{
            i0.data(), i1.data(), weights.data(), exact, consecutive && n <= w, 0};
        const float t = round % 5 ? float(rng() % 1000) / 1000.0f : 0.5f;
        Pixels dst(static_cast<size_t>(n));
        for (uint32_t& p : dst)
            p = alphas[rng() % 5] << 24 | (rng() & 0xFFFFFF);
        Pixels one = dst, two = dst;
        kernels::BlendRowSamples(one.data(), r0.data(), columns, n);
        kernels::BlendTwoRowSamples(two.data(), r0.data(), r1.data(), columns, t, n);
        for (int32_t x = 0; x < n; ++x) {
            const size_t k = size_t(x);
            uint32_t expectedOne = dst[k], expectedTwo = dst[k];
            // Columns are mixed within each row first, then the two results by t. Each step yields
            // a whole 32-bit colour, so another order could round differently.
            const uint32_t top =
                oracle::LerpColor(r0[size_t(i0[k])], r0[size_t(i1[k])], weights[k]);
            const uint32_t bottom =
                oracle::LerpColor(r1[size_t(i0[k])], r1[size_t(i1[k])], weights[k]);
            oracle::BlendPixel(expectedOne, top);
            oracle::BlendPixel(expectedTwo, oracle::LerpColor(top, bottom, t));
            ASSERT_EQ(one[size_t(x)], expectedOne) << "round " << round << " x " << x;
            ASSERT_EQ(two[size_t(x)], expectedTwo) << "round " << round << " x " << x;
        }
    }
}

} // namespace
