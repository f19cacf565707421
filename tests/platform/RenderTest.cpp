/*
 * Checks how a repaint turns the sprite tree into window pixels. The fixture binds a small buffer
 * to the platform as its window and counts presents; a test changes sprites or marks a rectangle
 * dirty, calls Render and reads the buffer back, while one test of DrawBitmap works on bitmaps
 * alone. Filling the buffer with a marker shows which pixels a repaint left untouched. The last
 * test compares random trees, frame by frame, with a reference drawn by the oracle.
 */
#include "OracleRepaint.h"
#include "PlatformFixture.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The platform draws straight into the memory of `window`, so the vector must keep its size once
// Resize has bound it. Resize also marks the whole window dirty, so the first Render of a test
// repaints everything.
class Render : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        window.assign(size_t(kW) * kH, kMarker);
        platform.Resize(window.data(), kW, kH);
        platform.SetPresentHook([this] { ++presents; });
    }
    uint32_t At(int x, int y) const { return window[size_t(y) * kW + x]; }
    // A sprite under `parent` with a bitmap of its own, every pixel `colour`.
    dPtr<dObject> Painted(const dPtr<dObject>& parent, int x, int y, int w, int h, int bw, int bh,
                          uint32_t colour) {
        dPtr<dObject> sprite = Sprite(parent, x, y, w, h);
        platform.SetSpriteBitmap(sprite, platform.CreateBitmap(nullptr, bw, bh, int(colour)));
        return sprite;
    }

    static constexpr int kW = 64, kH = 48;
    // The tests that count markers draw no sprites, and a repaint clears to 0, so a pixel still
    // holding this value was not written.
    static constexpr uint32_t kMarker = 0x5A5A5A5A;
    std::vector<uint32_t> window;
    int presents = 0;
};

TEST_F(Render, AnEmptyDirtyRectangleDrawsAndPresentsNothing) {
    // Uses up the full-window rectangle left by Resize, so the cases below start from an empty
    // one.
    platform.Render();
    presents = 0;
    std::fill(window.begin(), window.end(), kMarker);
    // One rectangle has no width and the other no height, yet neither is 0 x 0.
    for (Bounds b : {Bounds{5, 5, 5, 40}, Bounds{5, 5, 40, 5}}) {
        platform.Update(MakePtr<dRect>(0, 0, 0, 0));
        // An empty dirty rectangle is replaced, not joined. A union with the origin would give (0,
        // 0, 5, 40) in the first case, which has area and would be painted.
        platform.Update(MakePtr<dRect>(b.left, b.top, b.right, b.bottom));
        platform.Render();
        EXPECT_EQ(presents, 0);
        // A Render that skips the work also leaves the rectangle in place.
        EXPECT_EQ(Of(platform.GetDirty()), b);
        EXPECT_EQ(std::count(window.begin(), window.end(), kMarker), kW * kH);
        // The union with a rectangle of area makes it repaint.
        platform.Update(MakePtr<dRect>(0, 0, 1, 1));
        // In the first case the union is (0, 0, 5, 40), so this Render paints and resets, and the
        // next case starts clean.
        platform.Render();
        presents = 0;
        std::fill(window.begin(), window.end(), kMarker);
    }
}

TEST_F(Render, OnlyTheClampedDirtyRectangleIsRepainted) {
    platform.Render();
    presents = 0;
    std::fill(window.begin(), window.end(), kMarker);
    // Clamped to the window this is (0, 0, 5, 5): 25 pixels, cleared to 0 because there are no
    // sprites.
    platform.Update(MakePtr<dRect>(-10, -10, 5, 5));
    platform.Render();
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(Of(platform.GetDirty()), (Bounds{0, 0, 0, 0}));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(At(x, y), x < 5 && y < 5 ? 0u : kMarker) << x << ", " << y;

    // Entirely outside the buffer: nothing drawn, but still presented and reset.
    platform.Update(MakePtr<dRect>(100, 100, 120, 130));
    platform.Render();
    EXPECT_EQ(presents, 2);
    EXPECT_EQ(Of(platform.GetDirty()), (Bounds{0, 0, 0, 0}));
    // Only the 25 pixels of the first repaint have lost their marker.
    EXPECT_EQ(std::count(window.begin(), window.end(), kMarker), kW * kH - 25);
}

TEST_F(Render, TheWindowReceivesPremultipliedColour) {
    // Each channel is multiplied by alpha: 255 * 128 / 255 = 128, so white at alpha 0x80 arrives
    // as 0x80808080.
    Painted(nullptr, 0, 0, 2, 2, 2, 2, 0x80FFFFFF);
    Painted(nullptr, 10, 0, 2, 2, 2, 2, 0xFF000000);
    // Over opaque black the colour stays 0x80 while the alpha fills up to 0xFF.
    Painted(nullptr, 10, 0, 2, 2, 2, 2, 0x80FFFFFF);
    // At alpha 0 the white must vanish completely and leave the cleared 0.
    Painted(nullptr, 20, 0, 2, 2, 2, 2, 0x00FFFFFF);
    platform.Render();
    EXPECT_EQ(At(0, 0), 0x80808080u);
    EXPECT_EQ(At(1, 1), 0x80808080u);
    EXPECT_EQ(At(10, 0), 0xFF808080u);
    EXPECT_EQ(At(20, 0), 0u);
}

TEST_F(Render, SpriteSizeCutsTheBitmapWithoutScaling) {
    // A 40 x 30 bitmap whose pixels encode their position, shown at 20 x 10.
    dPtr<dObject> big = Sprite(nullptr, 3, 4, 20, 10);
    dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, 40, 30, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            B(bitmap)->GetPixels()[y * 40 + x] = 0xFF000000u | uint32_t(y << 8 | x);
    platform.SetSpriteBitmap(big, bitmap);
    // A 2 x 2 bitmap in a 6 x 6 sprite: the rest of the sprite is transparent.
    Painted(nullptr, 40, 30, 6, 6, 2, 2, 0xFF0000FF);
    platform.Render();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t expected = 0;
            // Window pixel (5, 6) shows bitmap pixel (2, 2), 0xFF000202. Scaling 40 x 30 down to
            // 20 x 10 would show (4, 6) there instead.
            if (x >= 3 && x < 23 && y >= 4 && y < 14)
                expected = 0xFF000000u | uint32_t((y - 4) << 8 | (x - 3));
            if (x >= 40 && x < 42 && y >= 30 && y < 32)
                expected = 0xFF0000FF;
            ASSERT_EQ(At(x, y), expected) << x << ", " << y;
        }
}

TEST_F(Render, ChildrenAreNotClippedAndInvisibilityHidesASubtree) {
    dPtr<dObject> parent = Painted(nullptr, 10, 10, 4, 4, 4, 4, 0xFF111111);
    // Positions are relative to the parent: 10 + 20 and 10 + 0 put this child at (30, 10), beyond
    // the parent's right edge at 14.
    Painted(parent, 20, 0, 2, 2, 2, 2, 0xFF222222); // outside the parent
    dPtr<dObject> hidden = Painted(nullptr, 40, 0, 4, 4, 4, 4, 0xFF333333);
    Painted(hidden, 0, 10, 2, 2, 2, 2, 0xFF444444);
    // Later children are drawn over earlier ones.
    Painted(nullptr, 0, 30, 4, 4, 4, 4, 0xFF555555);
    Painted(nullptr, 2, 30, 4, 4, 4, 4, 0xFF666666);
    // The child at (40, 10) keeps its own visible flag; it disappears because its parent is
    // skipped.
    platform.SetSpriteVisible(hidden, false);
    platform.Render();
    EXPECT_EQ(At(10, 10), 0xFF111111u);
    EXPECT_EQ(At(30, 10), 0xFF222222u);
    EXPECT_EQ(At(40, 0), 0u);
    EXPECT_EQ(At(40, 10), 0u);
    EXPECT_EQ(At(1, 30), 0xFF555555u);
    // Column 3 is covered by both sprites, so it shows the order; column 1 belongs to the first
    // alone.
    EXPECT_EQ(At(3, 30), 0xFF666666u);
}

TEST_F(Render, DrawingIntoASpriteBitmapReachesTheScreenOnlyWhenInvalidated) {
    dPtr<dObject> sprite = Painted(nullptr, 0, 0, 4, 4, 4, 4, 0xFF111111);
    platform.Render();
    dPtr<dObject> source = platform.CreateBitmap(nullptr, 4, 4, int(0xFF999999));
    platform.DrawToSprite(sprite, source, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    // The bitmap has changed, but DrawToSprite marks nothing dirty, so the caller has to call
    // Update.
    EXPECT_EQ(Of(platform.GetDirty()), (Bounds{0, 0, 0, 0}));
    // Covers columns 0 and 1 only. Column 2 keeps the old colour on screen although the bitmap
    // already holds the new one.
    platform.Update(MakePtr<dRect>(0, 0, 2, 4));
    platform.Render();
    EXPECT_EQ(At(1, 0), 0xFF999999u);
    EXPECT_EQ(At(2, 0), 0xFF111111u);

    // Without a bitmap DrawToSprite draws nothing.
    dPtr<dObject> bare = Sprite(nullptr, 0, 0, 4, 4);
    platform.DrawToSprite(bare, source, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    EXPECT_FALSE(S(bare)->GetBitmap());
}

TEST_F(Render, DrawBitmapClipsAndIgnoresMissingBitmaps) {
    dPtr<dObject> dst = platform.CreateBitmap(nullptr, 4, 4, 0);
    dPtr<dObject> src = platform.CreateBitmap(nullptr, 4, 4, int(0xFFABCDEF));
    // Right and bottom are exclusive, so the clip leaves row 1, columns 1 and 2: indexes 1 * 4 + 1
    // = 5 and 6.
    platform.DrawBitmap(dst, src, 0, 0, 4, 4, 0, 0, 4, 4, MakePtr<dRect>(1, 1, 3, 2));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(B(dst)->GetPixels()[i], i == 5 || i == 6 ? 0xFFABCDEFu : 0u) << i;
    platform.DrawBitmap(nullptr, src, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    platform.DrawBitmap(dst, nullptr, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    dPtr<dObject> empty = platform.CreateBitmap(nullptr, 0, 0, 0);
    platform.DrawBitmap(empty, src, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    // A source whose pixel count was refused keeps its size but draws nothing.
    dPtr<dObject> refused = platform.CreateBitmap(nullptr, 10000, 10000, -1);
    platform.DrawBitmap(dst, refused, 0, 0, 4, 4, 0, 0, 4, 4, nullptr);
    EXPECT_EQ(B(dst)->GetPixels()[0], 0u);
    // A count of 1 means that none of the calls kept a reference.
    EXPECT_EQ(src->RefCount(), 1);
    EXPECT_EQ(dst->RefCount(), 1);
}

TEST_F(Render, ABackBufferWithoutPixelsIsLeftAlone) {
    Painted(nullptr, 0, 0, 10, 10, 10, 10, 0xFFFFFFFF);
    platform.Resize(nullptr, 300, 200);
    // The root takes the new size even when there are no pixels.
    EXPECT_EQ(platform.GetRoot()->GetWidth(), 300);
    platform.Render();
    // The count goes from 0 to 1: with nothing to write to, Render still presents and resets the
    // rectangle.
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(Of(platform.GetDirty()), (Bounds{0, 0, 0, 0}));
}

// ---- Against the per-pixel formulas ------------------------------------------------------

TEST_F(Render, MatchesOracleOnRandomTreesAndChanges) {
    // The fixed seed repeats the same sequence in a given build, so a reported tree and frame can
    // be found again.
    std::mt19937 rng(99);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Favours the edges of the blend: 0 and 1, 254 and 255, with opaque listed twice.
    const uint32_t alphas[] = {0, 1, 64, 128, 200, 254, 255, 255};
    auto colour = [&] { return alphas[in(0, 7)] << 24 | (rng() & 0xFFFFFF); };

    for (int tree = 0; tree < 60; ++tree) {
        std::vector<dPtr<dObject>> sprites;
        for (int i = 0; i < 12; ++i) {
            // A parent is the root or a sprite made earlier, so no cycle can arise. Sizes down to
            // -2 bring in empty and negative sprites.
            dPtr<dObject> parent = sprites.empty() || in(0, 2) == 0
                                       ? dPtr<dObject>()
                                       : sprites[size_t(in(0, int(sprites.size()) - 1))];
            dPtr<dObject> sprite = Sprite(parent, in(-10, kW), in(-10, kH), in(-2, 30), in(-2, 30));
            const int bw = in(0, 32), bh = in(0, 32);
            dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, bw, bh, 0);
            // A zero width or height gives a bitmap without pixels to fill.
            if (B(bitmap)->HasPixels())
                for (int p = 0; p < bw * bh; ++p)
                    B(bitmap)->GetPixels()[p] = colour();
            if (in(0, 5))
                platform.SetSpriteBitmap(sprite, bitmap);
            if (in(0, 6) == 0)
                platform.SetSpriteVisible(sprite, false);
            sprites.push_back(sprite);
        }
        // The window still shows the previous tree, and Render touches the dirty part only, so the
        // reference has to start from the same content.
        std::vector<uint32_t> expected = window;
        for (int frame = 0; frame < 4; ++frame) {
            // A few changes; each grows the dirty rectangle.
            for (int change = in(1, 3); change > 0; --change) {
                const dPtr<dObject>& s = sprites[size_t(in(0, int(sprites.size()) - 1))];
                switch (in(0, 3)) {
                case 0:
                    platform.SetSpritePosition(s, in(-10, kW), in(-10, kH));
                    break;
                case 1:
                    platform.SetSpriteSize(s, in(0, 30), in(0, 30));
                    break;
                case 2:
                    platform.SetSpriteVisible(s, in(0, 1) != 0);
                    break;
                default:
                    // The edges are drawn independently, so the rectangle may be inverted or lie
                    // outside the window.
                    platform.Update(
                        MakePtr<dRect>(in(-20, kW), in(-20, kH), in(0, kW + 20), in(0, kH + 20)));
                }
            }
            // Must run before Render, which resets the dirty rectangle the oracle reads.
            RepaintWithOracle(expected, kW, kH, *platform.GetRoot(), platform.GetDirty());
            platform.Render();
            // Compares the whole window, so a write outside the dirty rectangle fails too.
            ASSERT_EQ(window, expected) << "tree " << tree << ", frame " << frame;
        }
        // Empties the root for the next tree. Removal also marks the old bounds dirty, so the next
        // repaint erases them.
        for (const dPtr<dObject>& s : sprites)
            platform.RemoveSpriteFromParent(s);
    }
}

} // namespace
