/*
 * Checks that dSprite turns its operations into platform calls on the sprite it created, and which
 * state it keeps for itself. The handle remembers position, size, visibility and parent, and sums
 * positions up the parent chain for global coordinates. SetParent therefore has to refuse rings,
 * and drawing stops early when there is no source bitmap. The fake's log is the evidence
 * throughout: its last entry shows what was forwarded, and an empty log shows that a call was
 * stopped before the platform.
 */
#include "FakePlatform.h"

#include "dBitmapData.h"
#include "dSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SpriteTest : public ::testing::Test {
protected:
    FakePlatform platform;
    // Relies on platform being declared above it: the scope takes its address and restores
    // g_interface before the fake is destroyed.
    PlatformScope scope{platform};
};

} // namespace

TEST_F(SpriteTest, NewHandleHoldsTheCreatedSprite) {
    dPtr<dSprite> sprite = MakePtr<dSprite>();
    // The name is the kind letter and a serial number, so the first object made on a fresh fake is
    // s1.
    EXPECT_EQ(FakePlatform::Name(sprite->GetImpl()), "s1");
    EXPECT_EQ(sprite->GetX(), 0);
    EXPECT_EQ(sprite->GetY(), 0);
    EXPECT_EQ(sprite->GetWidth(), 0);
    EXPECT_EQ(sprite->GetHeight(), 0);
    EXPECT_TRUE(sprite->IsVisible());
    EXPECT_TRUE(sprite->GetParent().IsNull());
    EXPECT_EQ(sprite->GetImpl()->RefCount(), 2); // the handle's and the answer's
}

TEST_F(SpriteTest, GlobalPositionSumsTheAncestors) {
    dPtr<dSprite> root = MakePtr<dSprite>();
    dPtr<dSprite> parent = MakePtr<dSprite>();
    dPtr<dSprite> child = MakePtr<dSprite>();
    root->SetPosition(3, 1);
    parent->SetPosition(10, 20);
    child->SetPosition(5, -4);
    parent->SetParent(root, -1);
    child->SetParent(parent, 0);
    // The sprite's own offset counts too: 5 + 10 + 3 = 18 across and -4 + 20 + 1 = 17 down.
    EXPECT_EQ(child->GetGlobalX(), 18);
    EXPECT_EQ(child->GetGlobalY(), 17);
}

TEST_F(SpriteTest, ParentIsKeptUntilSetAgain) {
    dPtr<dSprite> parent = MakePtr<dSprite>();
    dPtr<dSprite> child = MakePtr<dSprite>();
    child->SetParent(parent, 2);
    EXPECT_EQ(platform.LastCall(), "AddSpriteChild(s2, s1, 2)");
    child->RemoveFromParent();
    EXPECT_EQ(platform.LastCall(), "RemoveSpriteFromParent(s2)");
    // Removal reaches the platform but leaves the handle's parent in place, so a non-null
    // GetParent does not prove that the sprite is still attached.
    EXPECT_EQ(child->GetParent(), parent);
    // A null parent is still forwarded, and it is this call that clears the remembered one.
    child->SetParent(nullptr, -1);
    EXPECT_EQ(platform.LastCall(), "AddSpriteChild(s2, null, -1)");
    EXPECT_TRUE(child->GetParent().IsNull());
}

TEST_F(SpriteTest, SetParentRefusesItselfAndItsDescendants) {
    dPtr<dSprite> a = MakePtr<dSprite>();
    dPtr<dSprite> b = MakePtr<dSprite>();
    dPtr<dSprite> c = MakePtr<dSprite>();
    b->SetParent(a, -1);
    c->SetParent(b, -1);
    // The two valid links above were logged as well; clearing here leaves only the refused calls
    // to be seen.
    platform.log.clear();

    // The chain is c under b under a, so these try the sprite itself, a distant descendant and a
    // direct child. Accepting any of them would close a ring.
    a->SetParent(a, -1);
    a->SetParent(c, -1);
    a->SetParent(b, -1);
    // The refusal has to come before forwarding, or the platform's tree would differ from the
    // handle's.
    EXPECT_TRUE(platform.log.empty());
    EXPECT_TRUE(a->GetParent().IsNull());
    // Summing the ancestors ends only at a sprite without a parent, so with a ring this call would
    // not return.
    EXPECT_EQ(a->GetGlobalX(), 0);

    c->SetParent(a, -1); // moving to an ancestor higher up is fine
    EXPECT_EQ(c->GetParent(), a);
}

TEST_F(SpriteTest, OperationsForwardWithThePlatformSpriteFirst) {
    // One serial runs across all kinds, so creation order fixes the names s1 and b2 that the
    // expected texts use.
    dPtr<dSprite> sprite = MakePtr<dSprite>();         // s1
    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>(); // b2
    dPtr<dRect> clip = MakePtr<dRect>();
    dPtr<dInterface::dSpriteFunction> handler = MakePtr<dInterface::dSpriteFunction>();
    // Null handlers and bitmaps are passed on as "null" rather than skipped. The calls that return
    // something also check the fake's answer, such as 31 for the mouse position, so a result lost
    // on the way back would show. The last list holds the objects passed as arguments, whose
    // counts must not grow.
    ExpectForwarded(
        platform,
        {
            {[&] { sprite->SetPosition(5, 6); }, "SetSpritePosition(s1, 5, 6)"},
            {[&] { sprite->SetSize(7, 8); }, "SetSpriteSize(s1, 7, 8)"},
            {[&] { sprite->SetVisible(false); }, "SetSpriteVisible(s1, false)"},
            {[&] { sprite->SetBitmap(bitmap); }, "SetSpriteBitmap(s1, b2)"},
            {[&] { sprite->SetBitmap(nullptr); }, "SetSpriteBitmap(s1, null)"},
            {[&] { sprite->SetMouseHandler(handler); }, "SetSpriteMouseHandler(s1, obj)"},
            {[&] { sprite->SetMoveHandler(nullptr); }, "SetSpriteMoveHandler(s1, null)"},
            {[&] { sprite->SetKeyHandler(handler); }, "SetSpriteKeyHandler(s1, obj)"},
            {[&] { sprite->SetEventHandler(handler); }, "SetSpriteEventHandler(s1, obj)"},
            {[&] { EXPECT_TRUE(sprite->SetCapture(true)); }, "SetSpriteCapture(s1, true)"},
            {[&] { EXPECT_EQ(sprite->GetMouseX(), 31); }, "GetSpriteMouseX(s1)"},
            {[&] { EXPECT_EQ(sprite->GetMouseY(), 32); }, "GetSpriteMouseY(s1)"},
            {[&] { sprite->SetCursorStyle(2); }, "SetSpriteCursorStyle(s1, 2)"},
            {[&] { sprite->SetSpriteAlpha(128); }, "SetSpriteAlpha(s1, 128)"},
            {[&] { sprite->SetSpriteColorTransform(1, 2, 3, 4); },
             "SetSpriteColorTransform(s1, 1, 2, 3, 4)"},
            {[&] { EXPECT_TRUE(sprite->Reserved2(9)); }, "Reserved2(s1, 9)"},
            {[&] { sprite->ApplyCircleMask(); }, "ApplySpriteCircleMask(s1)"},
            {[&] { sprite->CreateSpriteBitmap(3, 4); }, "CreateSpriteBitmap(s1, 3, 4)"},
            {[&] { sprite->DrawToSprite(bitmap, 1, 2, 3, 4, 5, 6, 7, 8, clip); },
             "DrawToSprite(s1, b2, 1, 2, 3, 4, 5, 6, 7, 8, obj)"},
            {[&] { sprite->DrawToSprite2(bitmap, 1, 2, 3, 4, 5, 6, 7, 8, nullptr); },
             "DrawToSprite2(s1, b2, 1, 2, 3, 4, 5, 6, 7, 8, null)"},
            {[&] { sprite->SetSpriteText(1, String("hi"), 2, 3, nullptr, clip, 4); },
             "SetSpriteText(s1, 1, 'hi', 2, 3, null, obj, 4)"},
            {[&] { sprite->ClearSpriteText(); }, "ClearSpriteText(s1)"},
            {[&] { sprite->SetSpriteTextSelection(2, 5); }, "SetSpriteTextSelection(s1, 2, 5)"},
            {[&] { EXPECT_EQ(sprite->GetSpriteTextSelectionBegin(), 3); },
             "GetSpriteTextSelectionBegin(s1)"},
            {[&] { EXPECT_EQ(sprite->GetSpriteTextSelectionEnd(), 7); },
             "GetSpriteTextSelectionEnd(s1)"},
            {[&] { sprite->Reserved3(6); }, "Reserved3(s1, 6)"},
        },
        {clip.Get(), handler.Get(), bitmap.Get(), sprite.Get()});
    // These values were set by the cases above and stay in the handle after forwarding.
    EXPECT_EQ(sprite->GetX(), 5);
    EXPECT_EQ(sprite->GetHeight(), 8);
    EXPECT_FALSE(sprite->IsVisible());
}

TEST_F(SpriteTest, DrawingWithoutASourceBitmapReachesNothing) {
    dPtr<dSprite> sprite = MakePtr<dSprite>();
    dPtr<dBitmapData> hollow = MakePtr<dBitmapData>();
    // Gives a handle that exists but has no platform bitmap, a different case from passing no
    // handle at all.
    hollow->SetImpl(nullptr);
    dPtr<dRect> clip = MakePtr<dRect>();
    // Creating the objects also calls the platform, so the log is emptied only once setup is done.
    platform.log.clear();
    sprite->DrawToSprite(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, clip);
    sprite->DrawToSprite(hollow, 0, 0, 1, 1, 0, 0, 1, 1, clip);
    sprite->DrawToSprite2(hollow, 0, 0, 1, 1, 0, 0, 1, 1, clip);
    EXPECT_TRUE(platform.log.empty());
    // Leaving early must still release the arguments, so only the local pointers remain as
    // holders.
    EXPECT_EQ(hollow->RefCount(), 1);
    EXPECT_EQ(clip->RefCount(), 1);
}
