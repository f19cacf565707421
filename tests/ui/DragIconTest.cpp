#include "HeldImageLoader.h"
#include "UiFixture.h"

#include "dUIDragIcon.h"
#include "dUIImageBitmapData.h"
#include "dUIImageBox.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The icon's frame is a 31 x 31 part of an embedded image; "btn_03.png" is an icon image. A
// press raises the icon in the main layer first (UIEVENT_RAISED).
const char* const kSkin = "图标底纹1\nbtns.png\n0,0,31,31\n";
const char* const kIcon = "btn_03.png";

class DragIconTest : public UiSystemFixture {
protected:
    void SetUp() override {
        UiSystemFixture::SetUp();
        Build(800, 600, kSkin);
        icon = MakePtr<dUIDragIcon>(MainLayer());
        icon->SetPosition(100, 100);
        listener = MakePtr<RecordingListener>();
        icon->SetEventListener(listener);
    }
    // Presses on the icon, then moves the pointer to (x, y) as a drag does on a platform that
    // delivers moves under capture.
    void DragTo(int x, int y) {
        Move(x, y);
        icon->ProcessTrackedMove(icon->GetImpl(), 18, x - icon->GetGlobalX(),
                                 y - icon->GetGlobalY());
    }
    std::vector<int> Codes() { return listener->Codes(); }
    dPtr<dUIDragIcon> Shared() { return root->GetDragIcon(); }

    dPtr<dUIDragIcon> icon;
    dPtr<RecordingListener> listener;
};

TEST_F(DragIconTest, NewIconTakesItsFramesSizeAndLaysOutItsParts) {
    EXPECT_EQ(icon->GetType(), UITYPE_DRAG_ICON);
    EXPECT_EQ(icon->GetWidth(), 31);
    EXPECT_EQ(icon->GetHeight(), 31);
    EXPECT_EQ(icon->GetBackImage()->GetWidth(), 31);
    EXPECT_EQ(icon->GetIconBox()->GetX(), 0);
    EXPECT_EQ(icon->GetIconBox()->GetY(), 0);
    EXPECT_EQ(icon->GetIconBox()->GetWidth(), 31);
    EXPECT_EQ(icon->GetIconBox()->GetHeight(), 31);
    EXPECT_EQ(icon->GetAlign(0), UIALIGN_RIGHT | UIALIGN_BOTTOM);
    EXPECT_TRUE(icon->GetStyle("CanDrag"));
    EXPECT_TRUE(icon->GetStyle("ShowBackImage"));
    EXPECT_TRUE(icon->IsMouseEnabled());
    EXPECT_TRUE(icon->IsEmpty());
    // Its parts come from the factory, pooled under the icon's own code.
    for (const dPtr<dUIImage>& part : {icon->GetBackImage(), dPtr<dUIImage>(icon->GetIconBox()),
                                       dPtr<dUIImage>(icon->GetLabel())}) {
        EXPECT_TRUE(part->IsRecyclable());
        EXPECT_EQ(part->GetPoolKey(), UITYPE_DRAG_ICON);
        EXPECT_EQ(part->GetParentImage(), icon);
    }
}

TEST_F(DragIconTest, WithoutTheFrameInTheAtlasTheIconIsEmptySized) {
    Build(800, 600, "");
    dPtr<dUIDragIcon> bare = MakePtr<dUIDragIcon>(MainLayer());
    EXPECT_EQ(bare->GetWidth(), 0);
    EXPECT_EQ(bare->GetHeight(), 0);
}

TEST_F(DragIconTest, ContentOffsetPlacesTheIconImage) {
    Build(800, 600, "图标底纹1\nbtns.png\n0,0,31,31\n图标内容偏移\n\n2,3,-2,-3\n");
    dPtr<dUIDragIcon> framed = MakePtr<dUIDragIcon>(MainLayer());
    EXPECT_EQ(framed->GetIconBox()->GetX(), 2);
    EXPECT_EQ(framed->GetIconBox()->GetY(), 3);
    EXPECT_EQ(framed->GetIconBox()->GetWidth(), 27);
    EXPECT_EQ(framed->GetIconBox()->GetHeight(), 25);
}

TEST_F(DragIconTest, TheRootsSharedIconIsHiddenAndCannotBeDragged) {
    ASSERT_NE(Shared(), nullptr);
    EXPECT_FALSE(Shared()->IsVisible());
    EXPECT_FALSE(Shared()->GetStyle("CanDrag"));
    EXPECT_FALSE(Shared()->IsMouseEnabled());
    EXPECT_EQ(Shared()->GetParentImage(), root->GetTopLayer());
}

TEST_F(DragIconTest, ClickSequences) {
    const struct {
        const char* name;
        const char* list;
        std::vector<int> codes;
    } cases[] = {
        {"icon",
         kIcon,
         {UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS, UIEVENT_ICON_CLICK,
          UIEVENT_LEFT_UP, UIEVENT_CLICK}},
        {"empty",
         "",
         {UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS_EMPTY, UIEVENT_ICON_CLICK_EMPTY,
          UIEVENT_LEFT_UP, UIEVENT_CLICK}},
    };
    for (const auto& c : cases) {
        icon->SetImageList(c.list);
        Move(110, 110);
        listener->Clear();
        Press(110, 110);
        Release(110, 110);
        EXPECT_EQ(Codes(), c.codes) << c.name;
        Advance(1000); // no double click with the next case
    }
}

TEST_F(DragIconTest, NewIconWithoutAnyListClicksAsEmptyAndDoesNotDrag) {
    // Its image list was never set: the null list reads as the empty one.
    Move(110, 110);
    listener->Clear();
    Press(110, 110);
    Release(110, 110);
    EXPECT_EQ(Codes(),
              (std::vector<int>{UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS_EMPTY,
                                UIEVENT_ICON_CLICK_EMPTY, UIEVENT_LEFT_UP, UIEVENT_CLICK}));
    Advance(1000);
    Press(110, 110);
    listener->Clear();
    DragTo(200, 150);
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_FALSE(Shared()->IsVisible());
}

TEST_F(DragIconTest, ReleaseOutsideFiresOnlyThePress) {
    icon->SetImageList(kIcon);
    Move(110, 110);
    listener->Clear();
    Press(110, 110);
    Release(300, 300);
    // The base clicks after its own press wherever the release is; the icon does not.
    EXPECT_EQ(Codes(), (std::vector<int>{UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS,
                                         UIEVENT_LEFT_UP, UIEVENT_CLICK}));
}

TEST_F(DragIconTest, DoubleClickSequences) {
    const struct {
        const char* name;
        const char* list;
        std::vector<int> codes;
    } cases[] = {
        {"icon",
         kIcon,
         {UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS, UIEVENT_ICON_CLICK,
          UIEVENT_LEFT_UP, UIEVENT_CLICK, UIEVENT_RAISED, UIEVENT_ICON_DOUBLE_CLICK,
          UIEVENT_LEFT_UP}},
        // The second press goes to the double-click handler: no press, and no click after it.
        {"empty",
         "",
         {UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS_EMPTY, UIEVENT_ICON_CLICK_EMPTY,
          UIEVENT_LEFT_UP, UIEVENT_CLICK, UIEVENT_RAISED, UIEVENT_LEFT_UP}},
    };
    for (const auto& c : cases) {
        icon->SetImageList(c.list);
        Move(110, 110);
        listener->Clear();
        Press(110, 110);
        Release(110, 110);
        Advance(dUIImage::kDoubleClickWindowMs / 2);
        Press(110, 110);
        Release(110, 110);
        EXPECT_EQ(Codes(), c.codes) << c.name;
        Advance(1000);
    }
}

TEST_F(DragIconTest, RightReleaseOverTheIcon) {
    // This platform has no right button; the handlers are driven directly.
    const struct {
        const char* list;
        int x, y;
        std::vector<int> codes;
    } cases[] = {
        {kIcon, 110, 110, {UIEVENT_RIGHT_UP, UIEVENT_RIGHT_CLICK, UIEVENT_ICON_RIGHT_CLICK}},
        {"", 110, 110, {UIEVENT_RIGHT_UP, UIEVENT_RIGHT_CLICK, UIEVENT_ICON_RIGHT_CLICK_EMPTY}},
        {kIcon, 300, 300, {UIEVENT_RIGHT_UP, UIEVENT_RIGHT_CLICK}},
    };
    for (const auto& c : cases) {
        icon->SetImageList(c.list);
        Move(c.x, c.y);
        listener->Clear();
        icon->OnRightUp(c.x - 100, c.y - 100);
        EXPECT_EQ(Codes(), c.codes) << c.list << " at " << c.x;
    }
}

TEST_F(DragIconTest, DisabledIconFiresNoIconEvents) {
    icon->SetImageList(kIcon);
    icon->SetEnabled(false);
    Move(110, 110);
    listener->Clear();
    Press(110, 110);
    Release(110, 110);
    icon->OnDoubleClick(10, 10);
    icon->OnRightUp(10, 10);
    for (int code : Codes())
        EXPECT_TRUE(code < UIEVENT_ICON_CLICK || code > UIEVENT_ICON_DROP_SELF) << code;
}

TEST_F(DragIconTest, DragShowsTheSharedIconCentredOnThePointer) {
    icon->SetImageList(kIcon);
    icon->SetText("7");
    Move(110, 110);
    Press(110, 110);
    listener->Clear();
    DragTo(200, 150);
    DragTo(220, 160);
    EXPECT_EQ(Codes(), std::vector<int>{UIEVENT_ICON_DRAG_START});
    ASSERT_TRUE(Shared()->IsVisible());
    EXPECT_STREQ(Shared()->GetImageList().CStr(), kIcon);
    EXPECT_STREQ(Shared()->GetText().CStr(), "7");
    EXPECT_EQ(Shared()->GetX(), 220 - 31 / 2);
    EXPECT_EQ(Shared()->GetY(), 160 - 31 / 2);
    // The slot looks empty while its content travels.
    EXPECT_FALSE(icon->GetIconBox()->IsVisible());
    EXPECT_FALSE(icon->GetLabel()->IsVisible());
    EXPECT_TRUE(icon->IsDragging());

    // On screen: the shared icon's image under the pointer, the slot shows only its frame.
    Render();
    EXPECT_NE(Pixel(220, 160), 0u);
    Release(220, 160);
    EXPECT_FALSE(Shared()->IsVisible());
    EXPECT_TRUE(icon->GetIconBox()->IsVisible());
    EXPECT_TRUE(icon->GetLabel()->IsVisible());
    EXPECT_FALSE(icon->IsDragging());
    Render();
    EXPECT_EQ(Pixel(220, 160), 0u);
}

TEST_F(DragIconTest, CopyDragLeavesTheImageInPlace) {
    icon->SetImageList(kIcon);
    icon->SetStyle("CopyDrag", true);
    Move(110, 110);
    Press(110, 110);
    DragTo(200, 150);
    EXPECT_TRUE(icon->GetIconBox()->IsVisible());
    EXPECT_TRUE(Shared()->IsVisible());
}

TEST_F(DragIconTest, EmptyIconOrOneWithoutCanDragDoesNotDrag) {
    Move(110, 110);
    Press(110, 110);
    listener->Clear();
    DragTo(200, 150);
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_FALSE(Shared()->IsVisible());
    Release(200, 150);

    icon->SetImageList(kIcon);
    icon->SetStyle("CanDrag", false);
    Advance(1000);
    Move(110, 110);
    Press(110, 110);
    listener->Clear();
    DragTo(200, 150);
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_FALSE(Shared()->IsVisible());
}

TEST_F(DragIconTest, Drops) {
    icon->SetEventId(11);
    dPtr<dUIImage> panel = MakePtr<dUIImage>(MainLayer());
    panel->SetPosition(400, 0);
    panel->SetSize(200, 200);
    panel->SetEventId(3);
    panel->SetMouseEnabled(true);
    dPtr<dUIImage> target = MakePtr<dUIImage>(panel);
    target->SetSize(50, 50);
    target->SetEventId(7);
    const struct {
        const char* name;
        int x, y;
        int code, a, b;
    } cases[] = {
        {"self", 110, 110, UIEVENT_ICON_DROP_SELF, 11, 11},
        {"id on a mouse panel", 410, 10, UIEVENT_ICON_DROP, 3, 7},
        {"panel", 500, 100, UIEVENT_ICON_DROP, 3, 3},
        // Over empty space the search ends at the root, which counts as nothing.
        {"empty space", 700, 500, UIEVENT_ICON_DROP, 0, 0},
    };
    for (const auto& c : cases) {
        icon->SetImageList(kIcon);
        Advance(1000);
        Move(110, 110);
        Press(110, 110);
        listener->Clear();
        DragTo(c.x, c.y);
        Release(c.x, c.y);
        EXPECT_EQ(Codes(), (std::vector<int>{UIEVENT_ICON_DRAG_START, c.code, UIEVENT_LEFT_UP}))
            << c.name;
        ASSERT_GE(listener->records.size(), 2u);
        EXPECT_EQ(listener->records[1].a, c.a) << c.name;
        EXPECT_EQ(listener->records[1].b, c.b) << c.name;
        EXPECT_FALSE(Shared()->IsVisible()) << c.name;
    }
}

TEST_F(DragIconTest, EmptiedDuringTheDragEndsItWithoutADrop) {
    icon->SetImageList(kIcon);
    Move(110, 110);
    Press(110, 110);
    DragTo(200, 150);
    ASSERT_TRUE(Shared()->IsVisible());
    icon->SetImageList("");
    EXPECT_FALSE(Shared()->IsVisible());
    EXPECT_FALSE(icon->IsDragging());
    listener->Clear();
    Release(200, 150);
    for (int code : Codes())
        EXPECT_NE(code, UIEVENT_ICON_DROP);
}

TEST_F(DragIconTest, PlaceholderFrameUntilTheImageIsReady) {
    dPtr<HeldImageLoader> loader = MakePtr<HeldImageLoader>();
    Build(800, 600, kSkin, loader);
    loader->FinishAll();
    icon = MakePtr<dUIDragIcon>(MainLayer());
    loader->FinishAll();
    icon->SetEventListener(listener);
    icon->SetImageList(kIcon);
    EXPECT_STREQ(icon->GetBackImage()->GetImageList().CStr(), "默认图标");
    EXPECT_TRUE(icon->GetBackImage()->IsVisible());
    loader->FinishAll();
    EXPECT_STREQ(icon->GetBackImage()->GetImageList().CStr(), "图标底纹1");
    EXPECT_TRUE(icon->GetBackImage()->IsVisible());
    EXPECT_TRUE(icon->GetIconBox()->IsVisible());
    // The icon image's readiness is passed on as the icon's own.
    ASSERT_FALSE(listener->records.empty());
    EXPECT_EQ(listener->records.back().code, UIEVENT_IMAGE_READY);
    EXPECT_EQ(listener->records.back().sender, icon.Get());

    icon->SetStyle("ShowBackImage", false);
    EXPECT_FALSE(icon->GetBackImage()->IsVisible());
    icon->SetDefaultBack(false);
    EXPECT_FALSE(icon->GetBackImage()->IsVisible());
    icon->SetDefaultBack(true);
    EXPECT_TRUE(icon->GetBackImage()->IsVisible());
}

TEST_F(DragIconTest, TextStylesAlignAndGrey) {
    icon->SetText("3");
    icon->SetText("图标");
    EXPECT_STREQ(icon->GetText().CStr(), "3");
    EXPECT_STREQ(icon->GetLabel()->GetText().CStr(), "3");
    for (const char* name : {"AutoSetSize", "Unknown"}) {
        icon->SetStyle(name, true);
        EXPECT_FALSE(icon->GetStyle(name)) << name;
    }
    icon->SetStyle(String(), true);
    for (const char* name : {"CopyDrag", "Select", "AlwaysShowCoolImage"}) {
        icon->SetStyle(name, true);
        EXPECT_TRUE(icon->GetStyle(name)) << name;
    }
    icon->SetAlign(UIALIGN_LEFT | UIALIGN_TOP, 0);
    EXPECT_EQ(icon->GetLabel()->GetAlign(0), UIALIGN_LEFT | UIALIGN_TOP);
    icon->SetGray(true);
    EXPECT_TRUE(icon->IsGray());
    EXPECT_TRUE(icon->GetIconBox()->IsGray());
    EXPECT_FALSE(icon->GetBackImage()->IsGray());
}

TEST_F(DragIconTest, DirectBitmapMakesTheIconEmpty) {
    icon->SetImageList(kIcon);
    dPtr<dUIImage> source = MakePtr<dUIImage>(MainLayer());
    source->CreateBitmap(8, 8, static_cast<int>(0xFF00FF00u));
    icon->LoadBitmapFrom(dPtr<dBitmapData>(source->GetBitmapAt(0).Get()));
    EXPECT_TRUE(icon->IsEmpty());
    EXPECT_EQ(icon->GetIconBox()->GetBitmapWidth(), 8);
}

TEST_F(DragIconTest, CopyFromTakesLookAndData) {
    dPtr<dUIDragIcon> other = MakePtr<dUIDragIcon>(MainLayer());
    icon->SetImageList(kIcon);
    icon->SetText("5");
    icon->SetTooltip("tip");
    dPtr<dObject> data = MakePtr<dRect>();
    icon->SetUserData(data);
    icon->SetGray(true);
    icon->SetStyle("ShowBackImage", false);
    other->CopyFrom(icon);
    EXPECT_STREQ(other->GetImageList().CStr(), kIcon);
    EXPECT_STREQ(other->GetText().CStr(), "5");
    EXPECT_STREQ(other->GetTooltip().CStr(), "tip");
    EXPECT_EQ(other->GetUserData(), data);
    EXPECT_TRUE(other->IsGray());
    EXPECT_FALSE(other->GetStyle("ShowBackImage"));
    EXPECT_EQ(other->GetWidth(), icon->GetWidth());
    other->CopyFrom(nullptr);
    EXPECT_STREQ(other->GetText().CStr(), "5");
}

TEST_F(DragIconTest, PooledIconComesBackEmptyAndUnpressed) {
    dPtr<dUIImage> made = root->CreateImage(UITYPE_DRAG_ICON, MainLayer(), true, 9);
    dPtr<dUIDragIcon> pooled = made.Cast<dUIDragIcon>();
    pooled->SetImageList(kIcon);
    pooled->SetText("x");
    pooled->SetPosition(100, 100);
    Move(110, 110);
    Press(110, 110);
    ASSERT_TRUE(pooled->IsPressed());
    pooled->Dispose();
    EXPECT_FALSE(pooled->IsPressed());
    Release(110, 110);

    dPtr<dUIImage> again = root->CreateImage(UITYPE_DRAG_ICON, MainLayer(), true, 9);
    ASSERT_EQ(again, made);
    EXPECT_TRUE(pooled->IsEmpty());
    EXPECT_STREQ(pooled->GetText().CStr(), "");
    EXPECT_EQ(pooled->GetIconBox()->GetBitmapWidth(), 0);
    // A release without a press clicks nothing, and an empty icon does not drag.
    dPtr<RecordingListener> events = MakePtr<RecordingListener>();
    pooled->SetEventListener(events);
    pooled->OnLeftUp(5, 5);
    pooled->OnDrag(5, 5);
    for (int code : events->Codes()) {
        EXPECT_NE(code, UIEVENT_ICON_CLICK_EMPTY);
        EXPECT_NE(code, UIEVENT_ICON_DRAG_START);
    }
}

TEST_F(DragIconTest, ListenerDisposingTheIconOnPressEndsTheHandling) {
    icon->SetImageList(kIcon);
    listener->onEvent = [&](dPtr<dUIEvent> event) {
        if (event->code == UIEVENT_ICON_PRESS)
            icon->Dispose();
    };
    Move(110, 110);
    Press(110, 110);
    Release(110, 110);
    EXPECT_TRUE(icon->IsDisposed());
    EXPECT_FALSE(icon->IsPressed());
}

} // namespace
