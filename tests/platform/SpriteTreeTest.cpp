#include "PlatformFixture.h"

#include "dBitmapData.h"
#include "dSprite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class SpriteTree : public PlatformFixture {
protected:
    Bounds Dirty() const { return Of(platform.GetDirty()); }
    // Returns raw pointers in list order. They add no references, so the counts a test checks stay
    // undisturbed, but they are valid only while the tree or a handle keeps the sprites alive.
    std::vector<_dSprite*> ChildrenOf(const dPtr<dObject>& parent) const {
        std::vector<_dSprite*> list;
        for (const dPtr<_dSprite>& child : S(parent)->GetChildren())
            list.push_back(child.Get());
        return list;
    }
};

// Destruction of a counted object is seen through this handler's destructor.
struct Tracer : dInterface::dSpriteFunction {
    explicit Tracer(int* counter) : deaths(counter) {}
    ~Tracer() override { ++*deaths; }
    // Points at the test's own counter, which must outlive every Tracer that uses it.
    int* deaths;
};

TEST_F(SpriteTree, InitialState) {
    // The root and the back buffer exist before any Resize, with size 0 and no pixels.
    ASSERT_TRUE(platform.GetRoot());
    EXPECT_EQ(platform.GetRoot()->GetWidth(), 0);
    EXPECT_EQ(platform.GetRoot()->GetHeight(), 0);
    EXPECT_TRUE(platform.GetRoot()->GetChildren().empty());
    EXPECT_FALSE(platform.GetBackBuffer()->HasPixels());
    EXPECT_EQ(platform.GetBackBuffer()->GetWidth(), 0);
    EXPECT_EQ(Dirty(), (Bounds{0, 0, 0, 0}));

    dPtr<dObject> sprite = platform.CreateSprite();
    EXPECT_EQ(S(sprite)->GetX(), 0);
    EXPECT_EQ(S(sprite)->GetWidth(), 0);
    EXPECT_TRUE(S(sprite)->IsVisible());
    // A new sprite belongs to no list until it is added, not even the root's.
    EXPECT_FALSE(S(sprite)->GetParent());
    EXPECT_FALSE(S(sprite)->GetBitmap());
    EXPECT_FALSE(S(sprite)->GetMouseHandler());
}

TEST_F(SpriteTree, AddAtIndex) {
    // The parent already has three children. -1 and anything past the end append, while other
    // negative indexes go to the front.
    struct Case {
        int index;
        size_t expected;
    } cases[] = {{-1, 3}, {3, 3}, {99, 3}, {0, 0}, {1, 1}, {-7, 0}};
    for (const Case& c : cases) {
        dPtr<dObject> parent = Sprite(nullptr, 0, 0, 10, 10);
        for (int i = 0; i < 3; ++i)
            Sprite(parent, 0, 0, 1, 1);
        dPtr<dObject> sprite = platform.CreateSprite();
        platform.AddSpriteChild(sprite, parent, c.index);
        const std::vector<_dSprite*> list = ChildrenOf(parent);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[c.expected], S(sprite)) << "index " << c.index;
        EXPECT_EQ(S(sprite)->GetParent().Get(), S(parent));
    }
}

TEST_F(SpriteTree, NullParentIsTheRoot) {
    dPtr<dObject> sprite = platform.CreateSprite();
    platform.AddSpriteChild(sprite, nullptr, -1);
    EXPECT_EQ(S(sprite)->GetParent(), platform.GetRoot());
    EXPECT_EQ(sprite->RefCount(), 2); // this handle and the root's list
}

TEST_F(SpriteTree, ReAddingMovesWithinTheList) {
    dPtr<dObject> parent = Sprite(nullptr, 0, 0, 10, 10);
    dPtr<dObject> a = Sprite(parent, 0, 0, 1, 1);
    dPtr<dObject> b = Sprite(parent, 0, 0, 1, 1);
    dPtr<dObject> c = Sprite(parent, 0, 0, 1, 1);
    platform.AddSpriteChild(c, parent, 0);
    // Index 2 in the next call is the end of {a, b}, the list without c. Counted with c still in
    // front, it would mean the place before b and give {a, c, b}.
    EXPECT_EQ(ChildrenOf(parent), (std::vector<_dSprite*>{S(c), S(a), S(b)}));
    // Positions count in the list without the sprite.
    platform.AddSpriteChild(c, parent, 2);
    EXPECT_EQ(ChildrenOf(parent), (std::vector<_dSprite*>{S(a), S(b), S(c)}));
    // The handle and one list entry: the moves left no second entry behind.
    EXPECT_EQ(c->RefCount(), 2);
}

TEST_F(SpriteTree, MovingBetweenParentsLeavesTheOldList) {
    dPtr<dObject> first = Sprite(nullptr, 0, 0, 10, 10);
    dPtr<dObject> second = Sprite(nullptr, 0, 0, 10, 10);
    dPtr<dObject> sprite = Sprite(first, 0, 0, 1, 1);
    // No explicit removal is needed; adding takes the sprite out of its old list first.
    platform.AddSpriteChild(sprite, second, -1);
    EXPECT_TRUE(ChildrenOf(first).empty());
    EXPECT_EQ(ChildrenOf(second), std::vector<_dSprite*>{S(sprite)});
    EXPECT_EQ(S(sprite)->GetParent().Get(), S(second));
}

TEST_F(SpriteTree, AddingUnderItselfOrADescendantIsIgnored) {
    dPtr<dObject> a = Sprite(nullptr, 5, 5, 10, 10);
    dPtr<dObject> b = Sprite(a, 1, 1, 5, 5);
    dPtr<dObject> c = Sprite(b, 1, 1, 2, 2);
    ResetDirty();
    // Tries the sprite itself, its child and its grandchild. Accepting any of them would close a
    // cycle cut off from the root. The refusal has to come before any unlinking or invalidation,
    // since the tree and the dirty rectangle must both stay unchanged.
    for (const dPtr<dObject>& parent : {a, b, c}) {
        platform.AddSpriteChild(a, parent, 0);
        EXPECT_EQ(S(a)->GetParent(), platform.GetRoot());
        EXPECT_EQ(ChildrenOf(a), std::vector<_dSprite*>{S(b)});
        EXPECT_EQ(ChildrenOf(b), std::vector<_dSprite*>{S(c)});
        EXPECT_EQ(Dirty(), (Bounds{0, 0, 0, 0}));
    }
    dPtr<dSprite> handle = MakePtr<dSprite>();
    // The same rule through a handle, for a sprite that never had a parent.
    handle->SetParent(handle, 0);
    EXPECT_FALSE(S(handle->GetImpl())->GetParent());
}

TEST_F(SpriteTree, Invalidation) {
    // Moving from (10, 10) to (50, 50), 20 x 20: old and new bounds.
    dPtr<dObject> sprite = Sprite(nullptr, 10, 10, 20, 20);
    ResetDirty();
    platform.SetSpritePosition(sprite, 50, 50);
    // The union of (10, 10, 30, 30) and (50, 50, 70, 70): the old place must be erased and the new
    // one drawn.
    EXPECT_EQ(Dirty(), (Bounds{10, 10, 70, 70}));

    ResetDirty();
    platform.SetSpriteSize(sprite, 5, 40);
    // Old (50, 50, 70, 70) joined with new (50, 50, 55, 90): the width comes from the old size,
    // the height from the new.
    EXPECT_EQ(Dirty(), (Bounds{50, 50, 70, 90}));

    // A negative size is stored as it is.
    ResetDirty();
    platform.SetSpriteSize(sprite, -4, 3);
    EXPECT_EQ(S(sprite)->GetWidth(), -4);
    // The new bounds are (50, 50, 46, 53). Edges are joined as they stand, so the inverted right
    // edge of 46 loses to the old 55.
    EXPECT_EQ(Dirty(), (Bounds{50, 50, 55, 90}));

    // Visibility invalidates even when it does not change.
    platform.SetSpriteVisible(sprite, false);
    ResetDirty();
    platform.SetSpriteVisible(sprite, false);
    // Right is 50 - 4 = 46. The inverted rectangle replaces the empty one without being
    // normalised.
    EXPECT_EQ(Dirty(), (Bounds{50, 50, 46, 53}));
}

TEST_F(SpriteTree, RemovingInvalidatesTheWindowBounds) {
    dPtr<dObject> parent = Sprite(nullptr, 100, 100, 50, 50);
    dPtr<dObject> sprite = Sprite(parent, 5, 5, 7, 9);
    ResetDirty();
    platform.RemoveSpriteFromParent(sprite);
    // The parent's offset is included: 100 + 5 = 105, then 7 wide and 9 high. The bounds must be
    // taken before the sprite is unlinked, or the offset would be lost.
    EXPECT_EQ(Dirty(), (Bounds{105, 105, 112, 114}));
    EXPECT_FALSE(S(sprite)->GetParent());
    EXPECT_TRUE(ChildrenOf(parent).empty());
    EXPECT_EQ(sprite->RefCount(), 1);

    // Without a parent it still invalidates its own rectangle.
    ResetDirty();
    platform.RemoveSpriteFromParent(sprite);
    // With no parent, the sprite's own coordinates serve as window coordinates.
    EXPECT_EQ(Dirty(), (Bounds{5, 5, 12, 14}));
}

TEST_F(SpriteTree, DirtyRectangleGrowth) {
    // Only a rectangle with both width and height 0 counts as empty and is replaced. Otherwise
    // each edge takes the smaller left and top and the larger right and bottom, as in the last
    // case: min(2, -3) = -3 for the top.
    struct Case {
        Bounds before, added, after;
    } cases[] = {
        {{0, 0, 0, 0}, {3, 4, 10, 12}, {3, 4, 10, 12}},     // empty: replaced
        {{0, 0, 10, 10}, {30, 40, 30, 40}, {0, 0, 30, 40}}, // a 0 x 0 rectangle still counts
        {{5, 5, 5, 5}, {30, 40, 30, 40}, {30, 40, 30, 40}}, // empty, wherever it is
        {{0, 0, 0, 5}, {10, 10, 20, 20}, {0, 0, 20, 20}},   // width 0, height 5: not empty
        {{-5, 2, 8, 9}, {1, -3, 4, 4}, {-5, -3, 8, 9}},
    };
    for (const Case& c : cases) {
        ResetDirty();
        // Starting from the reset rectangle, this call stores `before` unchanged, which the
        // assertion confirms before the real step.
        platform.Update(
            MakePtr<dRect>(c.before.left, c.before.top, c.before.right, c.before.bottom));
        ASSERT_EQ(Dirty(), c.before);
        platform.Update(MakePtr<dRect>(c.added.left, c.added.top, c.added.right, c.added.bottom));
        EXPECT_EQ(Dirty(), c.after);
    }
}

TEST_F(SpriteTree, SpriteBitmaps) {
    dPtr<dObject> sprite = Sprite(nullptr, 0, 0, 10, 10);
    platform.CreateSpriteBitmap(sprite, 4, 3);
    // This handle keeps the first bitmap alive even after the sprite drops it below.
    const dPtr<_dBitmapData> bitmap = S(sprite)->GetBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 4);
    EXPECT_EQ(bitmap->GetHeight(), 3);
    ASSERT_TRUE(bitmap->HasPixels());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(bitmap->GetPixels()[i], 0u);

    // A zero side removes the bitmap altogether, whereas the negative side below leaves one that
    // has its size but no pixels.
    platform.CreateSpriteBitmap(sprite, 0, 10);
    EXPECT_FALSE(S(sprite)->GetBitmap());

    platform.CreateSpriteBitmap(sprite, -3, 4);
    ASSERT_TRUE(S(sprite)->GetBitmap());
    EXPECT_EQ(S(sprite)->GetBitmap()->GetWidth(), -3);
    EXPECT_FALSE(S(sprite)->GetBitmap()->HasPixels());

    // A new bitmap invalidates the sprite's bounds.
    ResetDirty();
    platform.SetSpritePosition(sprite, 2, 3);
    // Moving the sprite marked its bounds as well, so a second reset is needed to see the effect
    // of the bitmap alone.
    ResetDirty();
    // Null clears the bitmap and still invalidates, because the old picture has to go from the
    // screen.
    platform.SetSpriteBitmap(sprite, nullptr);
    EXPECT_EQ(Dirty(), (Bounds{2, 3, 12, 13}));
}

TEST_F(SpriteTree, GetSpriteBitmapSharesTheSpritesBitmap) {
    dPtr<dObject> sprite = Sprite(nullptr, 0, 0, 10, 10);
    // Without a bitmap the result is a handle with nothing behind it, not null, so its width can
    // be read and is 0.
    dPtr<dBitmapData> none = platform.GetSpriteBitmap(sprite);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->GetImpl());
    EXPECT_EQ(none->GetWidth(), 0);

    platform.CreateSpriteBitmap(sprite, 6, 2);
    dPtr<dBitmapData> handle = platform.GetSpriteBitmap(sprite);
    EXPECT_EQ(handle->GetImpl().Get(), S(sprite)->GetBitmap().Get());
    handle->Fill(int(0xFF00FF00));
    // Index 11 is the last of 6 x 2 pixels: a fill through the handle reaches the sprite's own
    // pixels.
    EXPECT_EQ(S(sprite)->GetBitmap()->GetPixels()[11], 0xFF00FF00u);
}

TEST_F(SpriteTree, BitmapObjects) {
    dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, 10, 4, int(0xFF00FF00));
    EXPECT_EQ(platform.GetBitmapWidth(bitmap), 10);
    EXPECT_EQ(platform.GetBitmapHeight(bitmap), 4);
    EXPECT_EQ(B(bitmap)->GetPixels()[39], 0xFF00FF00u);

    // Given an existing object, CreateBitmap changes it in place and returns the same one, so
    // everyone who holds it sees the new size.
    dPtr<dObject> same = platform.CreateBitmap(bitmap, 3, 2, 7);
    EXPECT_EQ(same, bitmap);
    EXPECT_EQ(platform.GetBitmapWidth(bitmap), 3);
    EXPECT_EQ(B(bitmap)->GetPixels()[5], 7u);

    platform.FillBitmap(bitmap, int(0x80000001));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(B(bitmap)->GetPixels()[i], 0x80000001u);

    // The rectangle is null even for a bitmap with pixels, while the pixel query gives an empty
    // list and not null.
    EXPECT_FALSE(platform.GetBitmapRect(bitmap));
    dPtr<dVector<int>> pixels = platform.GetBitmapPixels(bitmap, 0, 0, 3, 2);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->Count(), 0);
    // The two handles `bitmap` and `same`; the calls above kept no reference.
    EXPECT_EQ(bitmap->RefCount(), 2);
}

TEST_F(SpriteTree, FillsReachEveryPixel) {
    // Zero is cleared at once; other values are copied in doubling runs, which must end
    // exactly at the last pixel whatever the count.
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {1, 2}, {3, 1}, {3, 5}, {7, 9}, {64, 33}};
    for (const auto& size : sizes) {
        for (uint32_t value : {0u, 0x80FF00FFu, 0xFFFFFFFFu}) {
            _dBitmapData bitmap;
            bitmap.Resize(size.width, size.height, value);
            const size_t count = size_t(size.width) * size_t(size.height);
            EXPECT_EQ(std::count(bitmap.GetPixels(), bitmap.GetPixels() + count, value),
                      std::ptrdiff_t(count))
                << size.width << " x " << size.height << " of " << std::hex << value;
            bitmap.Fill(~value);
            EXPECT_EQ(std::count(bitmap.GetPixels(), bitmap.GetPixels() + count, ~value),
                      std::ptrdiff_t(count))
                << size.width << " x " << size.height << " filled with " << std::hex << ~value;
        }
    }
}

TEST_F(SpriteTree, PixelCountsAreChecked) {
    // In 32 bits 65536 * 65536 wraps to 0 and INT32_MAX * 2 to -2, and -3 * -3 is a plausible 9.
    // The check therefore needs a wider product and a look at each sign.
    struct Case {
        int w, h;
        bool pixels;
    } cases[] = {{1, 1, true},        {0, 5, false},         {5, -1, false},       {-3, -3, false},
                 {8193, 8193, false}, {65536, 65536, false}, {INT32_MAX, 2, false}};
    for (const Case& c : cases) {
        dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, c.w, c.h, 1);
        EXPECT_EQ(B(bitmap)->HasPixels(), c.pixels) << c.w << " x " << c.h;
        // The size is kept as asked even when the pixels are refused.
        EXPECT_EQ(platform.GetBitmapWidth(bitmap), c.w);
        platform.FillBitmap(bitmap, 2); // nothing to fill, nothing written
    }
}

TEST_F(SpriteTree, ResizeBindsTheWindowPixels) {
    std::vector<uint32_t> window(30 * 20, 0x11111111);
    platform.Resize(window.data(), 30, 20);
    // The back buffer uses the caller's memory and makes no copy, so that memory must stay valid
    // while it is bound.
    EXPECT_EQ(platform.GetBackBuffer()->GetPixels(), window.data());
    EXPECT_FALSE(platform.GetBackBuffer()->OwnsPixels());
    EXPECT_EQ(platform.GetRoot()->GetWidth(), 30);
    EXPECT_EQ(Dirty(), (Bounds{0, 0, 30, 20}));

    // Rebinding neither frees nor touches the earlier pixels (the window frees them).
    std::vector<uint32_t> bigger(40 * 25, 0);
    ResetDirty();
    platform.Resize(bigger.data(), 40, 25);
    EXPECT_EQ(platform.GetBackBuffer()->GetPixels(), bigger.data());
    EXPECT_EQ(Dirty(), (Bounds{0, 0, 40, 25}));
}

TEST_F(SpriteTree, SpritesLiveWhileListedOrHeld) {
    int deaths = 0;
    dPtr<dObject> sprite = Sprite(nullptr, 0, 0, 1, 1);
    platform.SetSpriteMouseHandler(sprite, MakePtr<Tracer>(&deaths));
    // A raw pointer holds no reference, so after the release below the count of 1 is the root's
    // list alone.
    _dSprite* raw = S(sprite);
    sprite.Release();
    EXPECT_EQ(deaths, 0); // the root's list holds it
    EXPECT_EQ(raw->RefCount(), 1);
    // Drops the last reference and destroys the sprite together with its handler; `raw` must not
    // be used afterwards.
    raw->RemoveFromParent();
    EXPECT_EQ(deaths, 1);

    // Replacing a handler releases the old one; a null handler clears it.
    dPtr<dObject> other = platform.CreateSprite();
    // The temporary handle is gone at the end of the statement, leaving the sprite as the
    // handler's only owner. The next call therefore destroys this Tracer at once.
    platform.SetSpriteMoveHandler(other, MakePtr<Tracer>(&deaths));
    platform.SetSpriteMoveHandler(other, MakePtr<Tracer>(&deaths));
    EXPECT_EQ(deaths, 2);
    platform.SetSpriteMoveHandler(other, nullptr);
    EXPECT_EQ(deaths, 3);
    EXPECT_FALSE(S(other)->GetMoveHandler());

    // A destroyed sprite takes its bounds off the screen.
    platform.SetSpritePosition(other, 8, 9);
    platform.SetSpriteSize(other, 2, 2);
    ResetDirty();
    // The sprite was never in the tree, yet its destruction still marks its own rectangle, (8, 9)
    // to (8 + 2, 9 + 2).
    other.Release();
    EXPECT_EQ(Dirty(), (Bounds{8, 9, 10, 11}));
}

TEST_F(SpriteTree, HandlesForwardToTheTree) {
    dPtr<dSprite> parent = MakePtr<dSprite>();
    dPtr<dSprite> child = MakePtr<dSprite>();
    // A null parent means the root here too, as in AddSpriteChild.
    parent->SetParent(nullptr, -1);
    parent->SetPosition(10, 0);
    child->SetParent(parent, -1);
    child->SetPosition(5, 2);
    child->SetSize(3, 4);
    const _dSprite* impl = S(child->GetImpl());
    EXPECT_EQ(impl->GetParent().Get(), S(parent->GetImpl()));
    // Offsets add up along the parents: 10 + 5 = 15 and 0 + 2 = 2, then 3 x 4 for the size.
    EXPECT_EQ(Of(*impl->GetGlobalBounds()), (Bounds{15, 2, 18, 6}));
    child->CreateSpriteBitmap(3, 4);
    EXPECT_EQ(child->GetSpriteBitmap()->GetWidth(), 3);
    child->RemoveFromParent();
    EXPECT_TRUE(S(parent->GetImpl())->GetChildren().empty());
    parent->RemoveFromParent();
}

} // namespace
