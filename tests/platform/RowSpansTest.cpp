/*
 * Checks the span records that let drawing skip the transparent stretches of a row. Rows are first
 * given to FindRowSpans directly; then a bitmap is changed through its various writers and drawn
 * again; finally random frames go through Render and are compared with the oracle. Apart from the
 * borrowed-pixel test, the bitmap and Render tests do not look at the record itself: a stale one
 * shows up as a visible pixel missing from the drawn result.
 */
#include "RowSpans.h"
#include "CompositorOracle.h"
#include "OracleRepaint.h"
#include "PlatformFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<uint32_t>;

// A row of `width` transparent pixels with the given runs [begin, end) visible.
Pixels Row(int32_t width, std::initializer_list<std::pair<int32_t, int32_t>> runs) {
    // Transparent pixels are white with alpha 0 and visible ones have alpha 1, the faintest there
    // is, so only a search that tests alpha alone, and tests it exactly, finds the right runs.
    Pixels row(size_t(width), 0x00FFFFFFu);
    for (const auto& run : runs)
        for (int32_t x = run.first; x < run.second; ++x)
            row[size_t(x)] = 0x01000000u | uint32_t(x);
    return row;
}

std::vector<std::pair<int32_t, int32_t>> SpansOf(const Pixels& row) {
    RowSpans spans;
    // An empty row passes width 0 with a pointer that may be null.
    FindRowSpans(row.data(), int32_t(row.size()), spans);
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int k = 0; k < spans.count; ++k)
        out.push_back({spans.begin[k], spans.end[k]});
    return out;
}

TEST(RowSpans, FindsTheVisibleRunsAndBridgesShortGaps) {
    using Spans = std::vector<std::pair<int32_t, int32_t>>;
    // The two gap cases sit on either side of the limit: g - 1 transparent pixels are absorbed
    // into one span, g pixels split it. In the case with too many runs, the last span ends at 305,
    // the end of the last visible run, and not at the row's width of 400.
    constexpr int32_t g = RowSpans::kMinGap;
    struct Case {
        const char* name;
        Pixels row;
        Spans expected;
    } cases[] = {
        {"empty row", Pixels(), {}},
        {"all transparent", Row(300, {}), {}},
        {"all visible", Row(300, {{0, 300}}), {{0, 300}}},
        {"first and last pixel", Row(300, {{0, 1}, {299, 300}}), {{0, 1}, {299, 300}}},
        {"a gap one short of skipping is bridged",
         Row(300, {{10, 20}, {20 + g - 1, 60}}),
         {{10, 60}}},
        {"a gap long enough is skipped",
         Row(300, {{10, 20}, {20 + g, 60}}),
         {{10, 20}, {20 + g, 60}}},
        {"a frame's edges", Row(1920, {{0, 50}, {1870, 1920}}), {{0, 50}, {1870, 1920}}},
        {"more runs than fit: the last covers the rest",
         Row(400, {{0, 5}, {50, 55}, {100, 105}, {150, 155}, {200, 205}, {300, 305}}),
         {{0, 5}, {50, 305}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpansOf(c.row), c.expected) << c.name;
}

// Whatever the row, every visible pixel lies in a span, and spans are ordered and apart.
TEST(RowSpans, NeverLeaveOutAVisiblePixel) {
    std::mt19937 rng(3);
    for (int round = 0; round < 2000; ++round) {
        // Widths run from 0 to 299, so empty rows occur as well.
        Pixels row(rng() % 300);
        // A percentage from 0 to 99; at 0 the row is fully transparent. Transparent pixels get
        // random colour bits too, which must not count as visible.
        const uint32_t density = rng() % 100;
        for (uint32_t& p : row)
            p = (rng() % 100 < density ? (rng() % 255 + 1) << 24 : 0) | (rng() & 0xFFFFFF);
        RowSpans spans;
        FindRowSpans(row.data(), int32_t(row.size()), spans);
        ASSERT_LE(spans.count, RowSpans::kMaxSpans);
        for (int k = 0; k < spans.count; ++k) {
            ASSERT_LT(spans.begin[k], spans.end[k]);
            // Strictly less: spans that touched would have to be a single span.
            if (k > 0)
                ASSERT_LT(spans.end[k - 1], spans.begin[k]);
        }
        for (size_t x = 0; x < row.size(); ++x) {
            bool inside = false;
            for (int k = 0; k < spans.count; ++k)
                inside = inside || (int32_t(x) >= spans.begin[k] && int32_t(x) < spans.end[k]);
            // Checked in one direction only. A transparent pixel inside a span is allowed, since
            // short gaps are bridged.
            ASSERT_TRUE(inside || (row[x] >> 24) == 0) << "round " << round << " x " << x;
        }
    }
}

// ---- Bitmaps keep their records through every writer of their pixels --------------------

class BitmapSpans : public PlatformFixture {
protected:
    static constexpr int kW = 200, kH = 40;

    // Draws `bitmap` one to one onto a fresh opaque window, as a repaint and DrawBitmap do,
    // and compares with the oracle drawing the same pixels.
    void ExpectDrawnAsItsPixels(const dPtr<dObject>& bitmap, const std::string& label) {
        _dBitmapData* b = B(bitmap);
        const int w = b->GetWidth(), h = b->GetHeight();
        // An opaque background makes a skipped pixel differ from a drawn one even at low alpha.
        dPtr<dObject> window = platform.CreateBitmap(nullptr, kW, kH, int(0xFF203040));
        platform.DrawBitmap(window, bitmap, 3, 2, 3 + w, 2 + h, 0, 0, w, h, nullptr);
        Pixels expected(size_t(kW) * kH, 0xFF203040u);
        // The comparison reads through a const reference, so it uses no non-const accessor of the
        // bitmap under test.
        const _dBitmapData& source = *b;
        // A bitmap without pixels must leave the window as it was filled.
        if (source.HasPixels())
            oracle::BlitScaled(expected.data(), kW, kH, {3, 2, 3 + w, 2 + h}, source.GetPixels(), w,
                               h, {0, 0, w, h}, nullptr);
        const _dBitmapData& drawn = *B(window);
        ASSERT_EQ(Pixels(drawn.GetPixels(), drawn.GetPixels() + size_t(kW) * kH), expected)
            << label;
    }
};

// Each writer changes a bitmap that has already been drawn (so its record exists) and must
// leave a record that still covers every visible pixel.
TEST_F(BitmapSpans, EveryWriterKeepsTheRecordTrue) {
    // One way of changing a bitmap's pixels; the name labels a failure.
    struct Writer {
        const char* name;
        std::function<void(_dInterface&, const dPtr<dObject>&)> write;
    };
    const Writer writers[] = {
        {"CreateBitmap with a visible fill",
         [](_dInterface& p, const dPtr<dObject>& b) {
             // Passing an existing bitmap resizes it in place, so a record made for 100 x 12 no
             // longer fits its rows.
             p.CreateBitmap(b, 150, 30, int(0x80FF0000));
         }},
        {"CreateBitmap with a transparent fill",
         [](_dInterface& p, const dPtr<dObject>& b) { p.CreateBitmap(b, 120, 20, 0); }},
        {"FillBitmap",
         [](_dInterface& p, const dPtr<dObject>& b) { p.FillBitmap(b, int(0xFF00FF00)); }},
        {"DrawBitmap into it",
         [](_dInterface& p, const dPtr<dObject>& b) {
             dPtr<dObject> dot = p.CreateBitmap(nullptr, 3, 3, int(0xFF0000FF));
             p.DrawBitmap(b, dot, 100, 10, 103, 13, 0, 0, 3, 3, nullptr);
         }},
        {"DrawBitmap stretched and clipped into it",
         [](_dInterface& p, const dPtr<dObject>& b) {
             // The clip limits the change to rows 5 to 8 and the bitmap's right edge to columns 60
             // to 99, so part of the empty middle becomes visible in some rows only.
             dPtr<dObject> dot = p.CreateBitmap(nullptr, 2, 2, int(0x40FFFFFF));
             p.DrawBitmap(b, dot, 60, 0, 140, 30, 0, 0, 2, 2, MakePtr<dRect>(0, 5, 200, 9));
         }},
        {"DrawBitmap of itself",
         [](_dInterface& p, const dPtr<dObject>& b) {
             // Source and target share one bitmap and one record. The run at columns 1 to 3 lands
             // at 71 to 73, inside the former gap.
             p.DrawBitmap(b, b, 70, 1, 170, 11, 0, 0, 100, 10, nullptr);
         }},
        {"text", [](_dInterface&,
                    const dPtr<dObject>& b) { B(b)->RasterizeText(String("双线12服 text")); }},
        {"PNG load by name",
         [](_dInterface& p, const dPtr<dObject>& b) {
             p.LoadBitmapByName(b, String("bk1.png"), nullptr, nullptr, nullptr);
         }},
        {"direct pixel access",
         [](_dInterface&, const dPtr<dObject>& b) {
             // The writes come after GetPixels has returned, where the bitmap cannot notice them,
             // so handing out the pointer must itself count as a change.
             uint32_t* pixels = B(b)->GetPixels();
             for (int x = 0; x < 100; x += 9)
                 pixels[5 * 100 + x] = 0xFF123456u;
         }},
    };
    for (const Writer& writer : writers) {
        // Visible only in two runs far apart: the record skips the middle.
        dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, 100, 12, 0);
        // Columns 4 to 89 stay transparent. Multiplying by 0x10101 copies x into all three
        // channels: 90 becomes 0xC05A5A5A.
        for (int y = 0; y < 12; ++y)
            for (int x : {1, 2, 3, 90, 95})
                B(bitmap)->GetPixels()[y * 100 + x] = 0xC0000000u | uint32_t(x * 0x10101);
        ExpectDrawnAsItsPixels(bitmap, std::string(writer.name) + ", before");
        // The draw before this call is needed: it leaves a record from the old pixels, which a
        // writer that failed to renew it would expose in the draw after.
        writer.write(platform, bitmap);
        ExpectDrawnAsItsPixels(bitmap, writer.name);
    }
}

// Borrowed pixels are written by their owner: such a bitmap keeps no record.
TEST_F(BitmapSpans, BorrowedPixelsAreAlwaysReadWhole) {
    Pixels owned(100 * 4, 0);
    _dBitmapData bitmap;
    bitmap.Borrow(owned.data(), 100, 4);
    // Null tells the drawing code to read the rows in full.
    EXPECT_EQ(bitmap.GetRowSpans(), nullptr);
    // Row 2, column 50, written through the owner's vector without any call on the bitmap. A
    // record taken at Borrow would have called this row empty.
    owned[250] = 0xFFFFFFFFu;
    _dBitmapData window;
    window.Resize(100, 4, 0);
    window.Blit(bitmap, dRect(0, 0, 100, 4), dRect(0, 0, 100, 4), nullptr);
    EXPECT_EQ(window.GetPixels()[250], 0xFFFFFFFFu);
}

// ---- Render with the clear merged into the first sprite -----------------------------------

class MergedClear : public PlatformFixture {
protected:
    static constexpr int kW = 300, kH = 120;
    void SetUp() override {
        PlatformFixture::SetUp();
        window.assign(size_t(kW) * kH, 0x5A5A5A5Au);
        platform.Resize(window.data(), kW, kH);
    }
    Pixels window, expected;
};

// Wide bitmaps with empty middles (records in use), drawn first, later, over each other and
// changed between frames, against clearing and drawing with the oracle.
TEST_F(MergedClear, RandomFramesMatchTheOracle) {
    std::mt19937 rng(17);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const uint32_t alphas[] = {0, 1, 128, 254, 255, 255};
    std::vector<dPtr<dObject>> sprites, bitmaps;
    for (int i = 0; i < 8; ++i) {
        // One bitmap in four is narrow; the others are 64 to 260 wide, leaving room for a long
        // gap.
        const int bw = in(1, 4) == 1 ? in(1, 40) : in(64, 260), bh = in(1, 60);
        dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, bw, bh, 0);
        // For a width of 200, columns 0 to 39 and 168 to 199 are filled, and about one pixel in 41
        // between them. Stray pixels there break up the gap in some rows.
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                if (x < bw / 5 || x > bw - bw / 6 || in(0, 40) == 0)
                    B(bitmap)->GetPixels()[y * bw + x] =
                        alphas[in(0, 5)] << 24 | (rng() & 0xFFFFFF);
        // Two sprites in three go under the root and the rest under the one before. Half of the
        // widths and heights match the bitmap; the others cut it or reach past it.
        dPtr<dObject> sprite =
            Sprite(sprites.empty() || in(0, 2) ? dPtr<dObject>() : sprites.back(), in(-30, kW),
                   in(-30, kH), in(0, 1) ? bw : in(1, 280), in(0, 1) ? bh : in(1, 80));
        // A bitmap left without a sprite stays in the list and can still be a source or target
        // below.
        if (in(0, 6))
            platform.SetSpriteBitmap(sprite, bitmap);
        sprites.push_back(sprite);
        bitmaps.push_back(bitmap);
    }
    expected = window;
    for (int frame = 0; frame < 300; ++frame) {
        const dPtr<dObject>& s = sprites[size_t(in(0, 7))];
        const dPtr<dObject>& b = bitmaps[size_t(in(0, 7))];
        switch (in(0, 5)) {
        case 0:
            platform.SetSpritePosition(s, in(-30, kW), in(-30, kH));
            break;
        case 1:
            platform.SetSpriteVisible(s, in(0, 2) != 0);
            break;
        case 2:
            platform.FillBitmap(b, int(alphas[in(0, 5)] << 24 | 0x336699));
            break;
        case 3:
            // Source and target may be the same bitmap, and the target rectangle may be inverted
            // or partly outside.
            platform.DrawBitmap(b, bitmaps[size_t(in(0, 7))], in(-10, 100), in(-10, 30), in(0, 200),
                                in(0, 60), 0, 0, in(1, 100), in(1, 30), nullptr);
            break;
        case 4:
            // A single pixel through the raw pointer, which can make an empty row start visible or
            // remove its first run.
            B(b)->GetPixels()[0] = alphas[in(0, 5)] << 24 | 0xABCDEF;
            break;
        default:
            break;
        }
        // Joins whatever the change above marked dirty; in the first frame that already includes
        // the whole window.
        platform.Update(MakePtr<dRect>(in(-20, kW), in(-20, kH), in(0, kW + 20), in(0, kH + 20)));
        // Reads the dirty rectangle, so it has to come before Render resets it.
        RepaintWithOracle(expected, kW, kH, *platform.GetRoot(), platform.GetDirty());
        platform.Render();
        ASSERT_EQ(window, expected) << "frame " << frame;
    }
}

} // namespace
