/*
 * Checks the compositor's blending, interpolation and scaled drawing in two ways: against literal
 * pixels worked out by hand, and against the oracle on exhaustive or random input. The literals
 * fix what the formulas mean, and the oracle comparison then covers sizes, clips and alpha values
 * too many to list. Comparisons are exact, so a change to rounding or to the order of float
 * operations in either implementation can fail them. The random tests use fixed seeds and report
 * the iteration.
 */
#include "Compositor.h"
#include "CompositorOracle.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Pixels = std::vector<uint32_t>;

PixelRect R(int32_t l, int32_t t, int32_t r, int32_t b) {
    return PixelRect{l, t, r, b};
}
// The oracle has its own rectangle type, as it shares nothing with the compositor, so rectangles
// are converted field by field.
oracle::Rect O(const PixelRect& r) {
    return oracle::Rect{r.left, r.top, r.right, r.bottom};
}

// Takes the destination by value, so the caller's pixel stays as it was and can be used again for
// the expected value or the message.
uint32_t Blended(uint32_t d, uint32_t s) {
    BlendPixel(d, s);
    return d;
}

TEST(BlendPixel, Cases) {
    // In the case of two half layers, alpha is 128 + 128 * 127 / 255 = 191, or 0xBF, and a white
    // channel gives 255 * 128 / 255 = 128, or 0x80. In the last case the 1 * 1 / 255 that the
    // destination would add is cut to 0, so alpha stays 0xFE.
    struct Case {
        uint32_t dst, src, expected;
    } cases[] = {
        {0x00000000, 0x80FFFFFF, 0x80808080}, // premultiplied over a cleared pixel
        {0xFF000000, 0x80FFFFFF, 0xFF808080}, // ordinary mix over an opaque pixel
        {0x12345678, 0x00FFFFFF, 0x12345678}, // a transparent source changes nothing
        {0x12345678, 0xFFABCDEF, 0xFFABCDEF}, // an opaque source replaces
        {0xFF102030, 0xFFABCDEF, 0xFFABCDEF},
        {0x80000000, 0x80FFFFFF, 0xBF808080}, // two half layers stay half transparent
        {0x01000000, 0xFE000000, 0xFE000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blended(c.dst, c.src), c.expected) << std::hex << c.dst << " " << c.src;
}

// Alpha depends on (sa, da) and each colour channel on (sa, sc, dc): every combination of both
// is visited, with the destination alpha varying alongside.
TEST(BlendPixel, MatchesFormulaForEveryChannelCombination) {
    for (uint32_t sa = 0; sa < 256; ++sa)
        for (uint32_t sc = 0; sc < 256; ++sc)
            for (uint32_t dc = 0; dc < 256; ++dc) {
                // Since 7 is odd, the 256 values of dc give 256 different alphas for each sc, so
                // every destination alpha is met for each pair of sa and sc.
                const uint32_t da = (dc * 7 + sc) & 255;
                // The three channels carry different values, so mixing up two of them would show.
                const uint32_t s = sa << 24 | sc << 16 | (255 - sc) << 8 | (sc ^ 0x5A);
                const uint32_t d = da << 24 | dc << 16 | (dc ^ 0xA5) << 8 | (255 - dc);
                uint32_t expected = d;
                oracle::BlendPixel(expected, s);
                ASSERT_EQ(Blended(d, s), expected) << std::hex << d << " " << s;
            }
}

TEST(LerpColor, Cases) {
    // The colour channels reach 127.5 and are cut to 0x7F, while alpha is 255 on both sides and
    // stays 255. Below, 255 * 0.999 is about 254.7 and gives 0xFE.
    EXPECT_EQ(LerpColor(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF7F7F7Fu);
    EXPECT_EQ(LerpColor(0x12345678, 0x9ABCDEF0, 0.0f), 0x12345678u);
    EXPECT_EQ(LerpColor(0x00000000, 0xFFFFFFFF, 0.999f), 0xFEFEFEFEu);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> weight(0.0f, 1.0f);
    for (int i = 0; i < 100000; ++i) {
        const uint32_t a = rng(), b = rng();
        const float t = weight(rng);
        // Requires the same bits from both, so the compositor may not reorder the float operations
        // in a way that changes a truncated result.
        ASSERT_EQ(LerpColor(a, b, t), oracle::LerpColor(a, b, t)) << std::hex << a << " " << b;
    }
}

TEST(SampleBilinear, PositionsAndNeighbours) {
    // 3 x 2: blue, red, green over black, white, grey; all opaque.
    const Pixels p = {0xFF0000FF, 0xFFFF0000, 0xFF00FF00, 0xFF000000, 0xFFFFFFFF, 0xFF808080};
    // At (-0.5, 0.5) the column weight is held at 0, so only blue and the black below it are
    // mixed, half each, and blue becomes 0x7F. At (0.5, 0) blue and red are mixed the same way.
    // From -1 downwards, or from the width or height upwards, the sample is 0.
    struct Case {
        float x, y;
        uint32_t expected;
    } cases[] = {
        {0.0f, 0.0f, 0xFF0000FF},
        {2.0f, 1.0f, 0xFF808080},
        {2.9f, 1.9f, 0xFF808080},   // neighbours clamp to the last column and row
        {-0.5f, -0.5f, 0xFF0000FF}, // inside, and the weight does not go negative
        {-0.5f, 0.5f, 0xFF00007F},
        {0.5f, 0.0f, 0xFF7F007F},
        {-1.0f, 0.0f, 0},
        {0.0f, -1.0f, 0},
        {3.0f, 0.0f, 0},
        {0.0f, 2.0f, 0},
        {1e20f, 0.0f, 0},
        {-1e20f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SampleBilinear(p.data(), 3, 2, c.x, c.y), c.expected) << c.x << ", " << c.y;
        // The oracle is held to the same literals, so the later comparisons do not rest on an
        // untested reference.
        EXPECT_EQ(oracle::SampleBilinear(p.data(), 3, 2, c.x, c.y), c.expected);
    }
    // A missing source reads as a transparent pixel. Only the compositor is asked, as the oracle
    // expects a real bitmap.
    EXPECT_EQ(SampleBilinear(nullptr, 3, 2, 0.0f, 0.0f), 0u);
}

// A bitmap with its size, stored row by row without padding: pixel (x, y) is at y * w + x. A test
// that replaces px must keep w * h pixels in it.
struct Canvas {
    int32_t w, h;
    Pixels px;
    Canvas(int32_t width, int32_t height, uint32_t fill)
        : w(width), h(height), px(size_t(width) * size_t(height), fill) {}
    // Does not check the range, so x and y must lie inside the bitmap.
    uint32_t At(int32_t x, int32_t y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    void Blit(const Canvas& src, PixelRect d, PixelRect s, const PixelRect* clip = nullptr) {
        BlitScaled(px.data(), w, h, d, src.px.data(), src.w, src.h, s, clip);
    }
};

TEST(BlitScaled, StretchesTwoColumnsOverThree) {
    Canvas src(2, 2, 0);
    for (int y = 0; y < 2; ++y) {
        src.px[y * 2] = 0xFF000000;
        src.px[y * 2 + 1] = 0xFFFFFFFF;
    }
    Canvas dst(3, 2, 0xFF123456);
    // Column x reads source position x * (2 - 1) / (3 - 1), that is 0, 0.5 and 1, so the middle
    // one is half black and half white. The destination starts in another colour, so a skipped
    // pixel would show.
    dst.Blit(src, R(0, 0, 3, 2), R(0, 0, 2, 2));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.At(0, y), 0xFF000000u);
        EXPECT_EQ(dst.At(1, y), 0xFF7F7F7Fu);
        EXPECT_EQ(dst.At(2, y), 0xFFFFFFFFu);
    }
}

TEST(BlitScaled, OnePixelWideTakesTheFirstSourceColumn) {
    Canvas src(4, 1, 0);
    src.px = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    Canvas dst(3, 1, 0);
    // With a destination one pixel wide there is no distance to scale over, so it takes the left
    // edge of the source rectangle. That is column 1, value 2, and the neighbours stay untouched.
    dst.Blit(src, R(1, 0, 2, 1), R(1, 0, 4, 1));
    EXPECT_EQ(dst.px, (Pixels{0, 0xFF000002, 0}));
}

TEST(BlitScaled, ClipNarrowsAOneToOneCopy) {
    Canvas src(20, 20, 0);
    // Each pixel holds its own index, so a copy shifted by one is noticed. Full alpha makes the
    // blend a plain replacement.
    for (size_t i = 0; i < src.px.size(); ++i)
        src.px[i] = 0xFF000000 | uint32_t(i);
    Canvas dst(64, 64, 0);
    const PixelRect clip = R(0, 0, 50, 50);
    // The destination runs to 60 and the clip ends at 50, so the first 10 columns and rows of the
    // source appear unshifted, and not all 20 squeezed in.
    dst.Blit(src, R(40, 40, 60, 60), R(0, 0, 20, 20), &clip);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool drawn = x >= 40 && x < 50 && y >= 40 && y < 50;
            ASSERT_EQ(dst.At(x, y), drawn ? src.At(x - 40, y - 40) : 0u) << x << ", " << y;
        }
}

// Division first would give 6.9999995 for column 7 of a 24-wide copy and blend in column 6.
TEST(BlitScaled, EqualSizesCopyExactly) {
    std::mt19937 rng(11);
    for (int32_t width : {24, 50, 1379}) {
        Canvas src(width, 3, 0);
        for (uint32_t& p : src.px)
            p = 0xFF000000 | (rng() & 0xFFFFFF);
        // Larger than the source and drawn at (2, 1), so source and destination columns differ and
        // a mix-up of the two would show.
        Canvas dst(width + 4, 5, 0);
        dst.Blit(src, R(2, 1, width + 2, 4), R(0, 0, width, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(dst.At(x + 2, y + 1), src.At(x, y)) << width << ": " << x << ", " << y;
    }
}

TEST(BlitScaled, DrawsNothingForEmptyOrMissingInput) {
    Canvas src(4, 4, 0xFFFFFFFF);
    // Covers empty and inverted rectangles on either side, destinations wholly outside the bitmap,
    // and sources wholly outside theirs. In the last group the samples are 0, which is transparent
    // and changes nothing.
    struct Case {
        PixelRect d, s;
    } cases[] = {
        {R(0, 0, 0, 4), R(0, 0, 4, 4)},     {R(0, 0, 4, 0), R(0, 0, 4, 4)},
        {R(0, 0, 4, 4), R(2, 0, 2, 4)},     {R(0, 0, 4, 4), R(0, 3, 4, 1)},
        {R(3, 3, 1, 1), R(0, 0, 4, 4)},     {R(-9, -9, -1, -1), R(0, 0, 4, 4)},
        {R(4, 4, 9, 9), R(0, 0, 4, 4)},     {R(0, 0, 4, 4), R(4, 4, 8, 8)},
        {R(0, 0, 4, 4), R(-5, -5, -1, -1)},
    };
    for (const Case& c : cases) {
        Canvas dst(4, 4, 0);
        dst.Blit(src, c.d, c.s);
        EXPECT_EQ(dst.px, Pixels(16, 0));
    }
    Canvas dst(4, 4, 0);
    // A null source or a null destination makes the call return without drawing.
    BlitScaled(dst.px.data(), 4, 4, R(0, 0, 4, 4), nullptr, 4, 4, R(0, 0, 4, 4), nullptr);
    BlitScaled(nullptr, 4, 4, R(0, 0, 4, 4), src.px.data(), 4, 4, R(0, 0, 4, 4), nullptr);
    EXPECT_EQ(dst.px, Pixels(16, 0));
    // An empty clip draws nothing either.
    const PixelRect clip = R(2, 2, 2, 4);
    dst.Blit(src, R(0, 0, 4, 4), R(0, 0, 4, 4), &clip);
    EXPECT_EQ(dst.px, Pixels(16, 0));
}

TEST(BlitScaled, HugeRectanglesDoNotWrap) {
    Canvas src(2, 2, 0xFFFFFFFF);
    Canvas dst(4, 4, 0);
    // The width from INT32_MIN to INT32_MAX does not fit an int32_t, so sizes and offsets have to
    // be worked out in a wider type.
    const PixelRect clip = R(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    dst.Blit(src, R(INT32_MIN, 0, INT32_MAX, 4), R(0, 0, 2, 2));
    dst.Blit(src, R(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX),
             R(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), &clip);
    dst.Blit(src, R(-1, -1, INT32_MAX, INT32_MAX), R(INT32_MIN + 1, 0, 0, INT32_MAX), &clip);
    // No pixels are compared. The test passes when the calls above return, and a build with
    // sanitizers would also report overflow or access outside the buffers.
    SUCCEED();
}

// A bitmap drawn into itself reads each source pixel when its destination pixel is reached, so
// pixels already written feed later ones, as the per-pixel formulas have it.
TEST(BlitScaled, DrawingIntoItselfReadsInPixelOrder) {
    struct Case {
        PixelRect d, s;
    } cases[] = {
        {R(1, 0, 17, 1), R(0, 0, 16, 1)}, // one to one, shifted right within the row
        {R(3, 0, 19, 2), R(0, 0, 16, 2)},
        {R(0, 0, 16, 1), R(1, 0, 17, 1)}, // shifted left
        {R(0, 1, 20, 2), R(0, 0, 20, 1)}, // onto the next row
    };
    for (const Case& c : cases) {
        // Full alpha replaces pixels and 0x80 blends them, so both ways of writing are tried on
        // overlapping rows. With full alpha, the first case carries pixel 0 along the row: each
        // pixel reads the one just written, and columns 1 to 16 all end as the value 1.
        for (uint32_t alpha : {0xFFu, 0x80u}) {
            Pixels fast(40), slow;
            for (size_t i = 0; i < fast.size(); ++i)
                fast[i] = alpha << 24 | uint32_t(i + 1);
            // Copied before either draw, so both start from the same pixels.
            slow = fast;
            BlitScaled(fast.data(), 20, 2, c.d, fast.data(), 20, 2, c.s, nullptr);
            // Source and destination are the same buffer here as well. A separate copy as source
            // would hide the feedback being tested.
            oracle::BlitScaled(slow.data(), 20, 2, O(c.d), slow.data(), 20, 2, O(c.s), nullptr);
            EXPECT_EQ(fast, slow) << c.d.left << " " << c.s.left << " alpha " << alpha;
        }
    }
}

// The fast compositor against the per-pixel formulas: random sizes, rectangles partly or wholly
// outside either bitmap, clips, and alpha values that hit every branch of the blend.
TEST(BlitScaled, MatchesOracleOnRandomInput) {
    std::mt19937 rng(2024);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const uint32_t alphas[] = {0, 1, 127, 128, 254, 255};
    auto pixel = [&]() {
        // One pixel in three gets any alpha, the others one from the list, so the ends of the
        // range, where a blend may take a shortcut, come up far more often than by chance.
        const uint32_t a = in(0, 2) == 0 ? uint32_t(in(0, 255)) : alphas[in(0, 5)];
        return a << 24 | (rng() & 0xFFFFFF);
    };
    for (int iteration = 0; iteration < 4000; ++iteration) {
        const int32_t sw = in(1, 24), sh = in(1, 24), dw = in(1, 40), dh = in(1, 40);
        Pixels src(size_t(sw) * sh), dst(size_t(dw) * dh);
        for (uint32_t& p : src)
            p = pixel();
        for (uint32_t& p : dst)
            p = pixel();
        PixelRect s = R(in(-4, sw), in(-4, sh), 0, 0);
        // The size may be 0 and the rectangle may reach past the bitmap, so empty and partly
        // outside sources are included.
        s.right = s.left + in(0, sw + 4);
        s.bottom = s.top + in(0, sh + 4);
        PixelRect d = R(in(-10, dw), in(-10, dh), 0, 0);
        // Half of the runs have equal sizes, because only then does the clip move the source
        // rectangle too.
        if (in(0, 1)) { // one to one, the common case
            d.right = d.left + (s.right - s.left);
            d.bottom = d.top + (s.bottom - s.top);
        } else {
            d.right = d.left + in(0, dw + 10);
            d.bottom = d.top + in(0, dh + 10);
        }
        PixelRect clip = R(in(-5, dw), in(-5, dh), 0, 0);
        clip.right = clip.left + in(0, dw + 5);
        clip.bottom = clip.top + in(0, dh + 5);
        const bool useClip = in(0, 2) != 0;
        const oracle::Rect oclip = O(clip);

        // Both start from the same destination, as blending depends on what is already there.
        Pixels fast = dst, slow = dst;
        BlitScaled(fast.data(), dw, dh, d, src.data(), sw, sh, s, useClip ? &clip : nullptr);
        oracle::BlitScaled(slow.data(), dw, dh, O(d), src.data(), sw, sh, O(s),
                           useClip ? &oclip : nullptr);
        ASSERT_EQ(fast, slow) << "iteration " << iteration;
    }
}

// Sources with long transparent gaps, drawn with their row records and with the clear merged
// into the draw, against clearing and drawing with the oracle. Some draw a bitmap into itself.
TEST(BlitScaled, RowRecordsAndTheMergedClearMatchTheOracle) {
    std::mt19937 rng(404);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const uint32_t alphas[] = {0, 1, 128, 254, 255, 255};
    for (int iteration = 0; iteration < 3000; ++iteration) {
        const int32_t sw = in(1, 120), sh = in(1, 12), dw = in(1, 130), dh = in(1, 14);
        Pixels src(size_t(sw) * sh), dst(size_t(dw) * dh);
        // The range may be empty or span the whole row, which gives rows without a gap and rows
        // that are almost wholly transparent.
        const int gapFrom = in(0, sw), gapTo = in(gapFrom, sw);
        for (int32_t i = 0; i < sw * sh; ++i) {
            // About one pixel in 31 inside the gap still takes an alpha from the list, so gaps are
            // broken up and a row can hold several runs.
            const bool inGap = i % sw >= gapFrom && i % sw < gapTo && in(0, 30) != 0;
            // Transparent pixels keep random colour bits, so code that skips them must go by alpha
            // and not by the whole value being 0.
            src[size_t(i)] = (inGap ? 0 : alphas[in(0, 5)]) << 24 | (rng() & 0xFFFFFF);
        }
        for (uint32_t& p : dst)
            p = alphas[in(0, 5)] << 24 | (rng() & 0xFFFFFF);
        // One record per source row, each made from the full row starting at column 0, whatever
        // source rectangle is drawn later. They describe src as it is now and would be wrong after
        // a change to its pixels.
        std::vector<RowSpans> spans(static_cast<size_t>(sh));
        for (int32_t y = 0; y < sh; ++y)
            FindRowSpans(src.data() + size_t(y) * sw, sw, spans[size_t(y)]);
        PixelRect s = R(in(-4, sw), in(-4, sh), 0, 0);
        s.right = s.left + in(0, sw + 4);
        s.bottom = s.top + in(0, sh + 4);
        PixelRect d = R(in(-10, dw), in(-10, dh), 0, 0);
        if (in(0, 3)) {
            d.right = d.left + (s.right - s.left);
            d.bottom = d.top + (s.bottom - s.top);
        } else {
            d.right = d.left + in(0, dw + 10);
            d.bottom = d.top + in(0, dh + 10);
        }
        PixelRect area = R(in(-5, dw), in(-5, dh), 0, 0);
        area.right = area.left + in(0, dw + 5);
        area.bottom = area.top + in(0, dh + 5);
        const oracle::Rect oarea = O(area);
        // About one run in ten uses the destination as its own source.
        const bool self = in(0, 9) == 0;

        Pixels drawn = dst, cleared = dst, slowDrawn = dst, slowCleared = dst;
        if (self) {
            // No row records are passed here: they describe src, and the rows of this bitmap
            // change while it is being drawn.
            BlitScaled(drawn.data(), dw, dh, d, drawn.data(), dw, dh, s, &area);
            ClearAndBlitScaled(cleared.data(), dw, dh, d, cleared.data(), dw, dh, s, area);
            oracle::BlitScaled(slowDrawn.data(), dw, dh, O(d), slowDrawn.data(), dw, dh, O(s),
                               &oarea);
            // The reference clears the whole area first, cut to the bitmap, and draws afterwards.
            // The merged call must give the same even in a self draw, where source pixels inside
            // the area read as 0 and those outside keep their value.
            for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, dh); ++y)
                for (int32_t x = std::max(area.left, 0); x < std::min(area.right, dw); ++x)
                    slowCleared[size_t(y) * dw + x] = 0;
            oracle::BlitScaled(slowCleared.data(), dw, dh, O(d), slowCleared.data(), dw, dh, O(s),
                               &oarea);
        } else {
            BlitScaled(drawn.data(), dw, dh, d, src.data(), sw, sh, s, &area, spans.data());
            // The area is both what gets cleared and the clip for the draw, so pixels in it that
            // the bitmap does not reach must still end as 0.
            ClearAndBlitScaled(cleared.data(), dw, dh, d, src.data(), sw, sh, s, area,
                               spans.data());
            oracle::BlitScaled(slowDrawn.data(), dw, dh, O(d), src.data(), sw, sh, O(s), &oarea);
            for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, dh); ++y)
                for (int32_t x = std::max(area.left, 0); x < std::min(area.right, dw); ++x)
                    slowCleared[size_t(y) * dw + x] = 0;
            oracle::BlitScaled(slowCleared.data(), dw, dh, O(d), src.data(), sw, sh, O(s), &oarea);
        }
        ASSERT_EQ(drawn, slowDrawn) << "iteration " << iteration;
        // Compared separately from the plain draw, so a failure tells whether the merged clear or
        // the drawing itself is at fault.
        ASSERT_EQ(cleared, slowCleared) << "iteration " << iteration;
    }
    // A null source only clears.
    Pixels dst(12, 0xFFFFFFFFu);
    // The area is cut to the 4 x 3 bitmap, leaving columns 1 to 3 of rows 1 and 2. These six
    // pixels become 0, and the first row and first column keep their value.
    ClearAndBlitScaled(dst.data(), 4, 3, R(0, 0, 4, 3), nullptr, 4, 3, R(0, 0, 4, 3),
                       R(1, 1, 9, 9));
    EXPECT_EQ(dst, (Pixels{~0u, ~0u, ~0u, ~0u, ~0u, 0, 0, 0, ~0u, 0, 0, 0}));
}

} // namespace
