// The widget base under a real root: events relayed to the root's listener, the delayed
// tooltip, the over-widget test, the drag clamp, skin atlas parts and groups with the shared
// bitmap cache, image loads through the root's loader, flashing and hover fade by frames, and
// disposal into the recycling pool.
#include "HeldImageLoader.h"
#include "UiFixture.h"

#include "_dBitmapData.h"
#include "dByteArray.h"
#include "dUIEvent.h"
#include "dUIImageBitmapData.h"
#include "dUIImageCanDrag.h"
#include "dUIImageSet.h"

#include <string>
#include <vector>

namespace {

using Codes = std::vector<int>;

class UnderRoot : public UiSystemFixture {
protected:
    // A mouse-enabled widget under the main layer.
    template <class W = dUIImage> dPtr<W> Widget(int x, int y, int w, int h) {
        const dPtr<W> widget = MakePtr<W>(MainLayer());
        widget->SetPosition(x, y);
        widget->SetSize(w, h);
        widget->SetMouseEnabled(true);
        return widget;
    }
    dPtr<RecordingListener> ListenToRoot() {
        const dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
        root->SetEventListener(listener);
        return listener;
    }
    static uint32_t Word(const dPtr<dBitmapData>& b, int x, int y) {
        const _dBitmapData* p = _dBitmapData::From(b->GetImpl());
        return p->GetPixels()[size_t(y) * size_t(p->GetWidth()) + size_t(x)];
    }
};

// ---- Events -------------------------------------------------------------------------------------

TEST_F(UnderRoot, EventsWithAnIdOfTheirOwnReachTheRootsListener) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> group = Widget(0, 0, 10, 10);
    const dPtr<dUIImage> w = MakePtr<dUIImage>(group);
    EXPECT_EQ(w->GetEffectiveEventId(), UI_ROOT_EVENT_ID);
    w->Fire(UIEVENT_CLICK, 1, 2); // only the root's id: dropped
    EXPECT_TRUE(rootEvents->records.empty());

    group->SetEventId(5);
    w->FireEvent(UIEVENT_KEY, 3, 4, "k", nullptr);
    ASSERT_EQ(rootEvents->records.size(), 1u);
    const RecordingListener::Record& r = rootEvents->records[0];
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.code, UIEVENT_KEY);
    EXPECT_EQ(r.a, 3);
    EXPECT_EQ(r.b, 4);
    EXPECT_EQ(r.text, "k");
    EXPECT_EQ(r.sender, nullptr);

    // A listener of its own gets the widget as sender, whatever the ids.
    const dPtr<RecordingListener> own = MakePtr<RecordingListener>();
    w->SetEventListener(own);
    w->Fire(UIEVENT_CLICK, 0, 0);
    ASSERT_EQ(own->records.size(), 1u);
    EXPECT_EQ(own->records[0].sender, w.Get());
    EXPECT_EQ(rootEvents->records.size(), 1u);

    // The root never fires, not even to its own listener.
    root->Fire(UIEVENT_CLICK, 0, 0);
    EXPECT_EQ(rootEvents->records.size(), 1u);
}

TEST_F(UnderRoot, GetRootFindsAndKeepsTheRoot) {
    const dPtr<dUIImage> loose = MakePtr<dUIImage>(nullptr);
    const dPtr<dUIImage> child = MakePtr<dUIImage>(loose);
    EXPECT_FALSE(child->GetRoot());
    loose->SetParentImage(MainLayer());
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
    // Never cleared: taken out of the tree it still answers the root.
    loose->SetParentImage(nullptr);
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
    // Parent and child hold each other until they are disposed.
    loose->Dispose();
}

TEST_F(UnderRoot, AWidgetOfTheRootsTypeIsNoRoot) {
    const dPtr<dUIImage> impostor = MakePtr<dUIImage>(nullptr);
    impostor->SetType(UITYPE_ROOT);
    const dPtr<dUIImage> child = MakePtr<dUIImage>(impostor);
    EXPECT_FALSE(child->GetRoot());
    impostor->SetParentImage(MainLayer());
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
}

// ---- Tooltip and hover --------------------------------------------------------------------------

TEST_F(UnderRoot, TheTooltipShowsInTheSixthFrameAfterThePointerCame) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> w = Widget(100, 100, 50, 20);
    w->SetEventId(3);
    w->SetType(UITYPE_BUTTON);
    w->SetTooltip("说明");
    Move(110, 110);
    for (int i = 0; i < 5; ++i)
        Frame(10);
    EXPECT_TRUE(rootEvents->records.empty());
    Frame(10);
    ASSERT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[0].text, "show");
    EXPECT_EQ(rootEvents->records[0].b, UITYPE_BUTTON);
    EXPECT_EQ(g_tooltipOwner.Get(), w.Get());

    Move(300, 300);
    ASSERT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP, UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[1].text, "hide");
    EXPECT_FALSE(g_tooltipOwner);
}

TEST_F(UnderRoot, NoTooltipForAPointerGoneOrForListBoxes) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> w = Widget(100, 100, 50, 20);
    w->SetEventId(3);
    w->SetTooltip("tip");
    Move(110, 110);
    Move(300, 300);
    for (int i = 0; i < 8; ++i)
        Frame(10);
    EXPECT_TRUE(rootEvents->records.empty());

    for (const int type : {UITYPE_LIST_BOX, UITYPE_LIST_BOX_OBJ}) {
        w->SetType(type);
        Move(110, 110);
        for (int i = 0; i < 8; ++i)
            Frame(10);
        Move(300, 300);
        EXPECT_TRUE(rootEvents->records.empty()) << type;
    }
}

TEST_F(UnderRoot, IsMouseOverCountsBothEdges) {
    const dPtr<dUIImage> w = Widget(10, 10, 100, 50);
    struct Case {
        int x, y;
        bool over;
    };
    const Case cases[] = {{10, 10, true}, {110, 60, true}, {111, 60, false}, {9, 30, false}};
    for (const Case& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(w->IsMouseOver(), c.over) << c.x << "," << c.y;
    }
}

TEST_F(UnderRoot, HoverFade) {
    const dPtr<dUIImage> w = Widget(10, 10, 100, 50);
    Move(20, 20);
    w->SetHoverFade(true);
    EXPECT_EQ(w->GetAlpha(), 255); // under the pointer
    Move(300, 300);
    int previous = 255;
    for (int i = 0; i < 3; ++i) {
        Frame(40);
        EXPECT_EQ(w->GetAlpha(), previous - 20);
        previous = w->GetAlpha();
    }
    w->SetHoverFade(false);
    Frame(40);
    EXPECT_EQ(w->GetAlpha(), previous); // the root forgot it

    w->SetAlpha(255, 0);
    w->SetHoverFade(true);
    EXPECT_EQ(w->GetAlpha(), 0); // away from the pointer
    Move(20, 20);
    Frame(40);
    EXPECT_EQ(w->GetAlpha(), 20);
}

// ---- Dragging -----------------------------------------------------------------------------------

TEST_F(UnderRoot, TheDragClampKeepsTenPixelsInside) {
    const dPtr<dUIImage> parent = Widget(0, 0, 300, 200);
    struct Case {
        int fromX, fromY, dx, dy;
        int x, y;
    };
    const Case cases[] = {{0, 0, -45, 0, -40, 0},
                          {0, 0, 400, 300, 290, 190},
                          {0, 0, -39, 5, -39, 5},
                          {0, 0, 10, -31, 10, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        const dPtr<dUIImageCanDrag> w = MakePtr<dUIImageCanDrag>(parent);
        w->SetSize(50, 20);
        w->SetPosition(c.fromX, c.fromY);
        w->SetStyle("CanDrag", true);
        w->OnDrag(c.dx, c.dy);
        EXPECT_EQ(w->GetX(), c.x);
        EXPECT_EQ(w->GetY(), c.y);
        w->Dispose();
    }
}

// ---- Skin atlas ---------------------------------------------------------------------------------

// The skin example: a part cut from btn_03.png and the nine-slice button's group, plus a part
// with a zero rectangle.
const char kSkin[] = "按钮正常1\nbtn_03.png\n0,0,12,12\n"
                     "#默认按钮\n按钮正常1,按钮正常2,按钮正常3\n0,0,0,0\n"
                     "整张\nbtn_03.png\n0,0,0,0";

// Keeps the slots each application delivered.
class Slots : public dUIImage {
public:
    explicit Slots(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override {
        if (list.Equals(m_imageList))
            last = bitmaps;
        dUIImage::ApplyLoadedImages(std::move(list), std::move(bitmaps));
    }
    dPtr<dVector<dPtr<dUIImageBitmapData>>> last;
};

TEST_F(UnderRoot, AtlasPartsAreCutFromTheirSheetAndShared) {
    Build(800, 600, kSkin);
    const dPtr<dUIImageSet> atlas = root->GetImageSet();
    const dPtr<dUIImage> a = Widget(0, 0, 12, 12);
    a->SetImageList("按钮正常1");
    const dPtr<dUIImageBitmapData> part = a->GetBitmapAt(0);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetWidth(), 12);
    EXPECT_EQ(part->GetHeight(), 12);
    EXPECT_TRUE(part->fromAtlas);
    EXPECT_TRUE(part->fileName.Equals("btn_03.png"));
    EXPECT_TRUE(part->partText.Equals("按钮正常1"));
    EXPECT_EQ(atlas->GetBitmapCache()->Find("按钮正常1").Get(), part.Get());

    // A second widget with the part takes the cached bitmap without loading.
    const dPtr<dUIImage> b = Widget(20, 0, 12, 12);
    b->SetImageList("按钮正常1");
    EXPECT_EQ(b->GetBitmapAt(0).Get(), part.Get());

    // A direct load into one of them leaves the shared bitmap alone.
    const uint32_t before = Word(part, 5, 5);
    const dPtr<dBitmapData> red = MakePtr<dBitmapData>();
    red->Create(12, 12, int(0xFFFF0000u));
    a->LoadBitmapFrom(red);
    EXPECT_NE(a->GetBitmapAt(0).Get(), part.Get());
    EXPECT_EQ(Word(b->GetBitmapAt(0), 5, 5), before);
    Render();
    EXPECT_EQ(Pixel(5, 5), 0xFFFF0000u);
    a->LoadBitmapFromBytes(nullptr);
    EXPECT_EQ(Word(b->GetBitmapAt(0), 5, 5), before);

    // The part with a rectangle of its own is cut by it, and cached under the entry's text.
    const dPtr<dUIImage> c = Widget(40, 0, 5, 5);
    c->SetImageList("按钮正常1^0^0^5^3");
    EXPECT_EQ(c->GetBitmapWidth(), 5);
    EXPECT_EQ(c->GetBitmapHeight(), 3);
    EXPECT_TRUE(atlas->GetBitmapCache()->Find("按钮正常1^0^0^5^3"));
    EXPECT_EQ(atlas->GetBitmapCache()->Find("按钮正常1").Get(), part.Get());

    // A zero rectangle keeps the whole sheet.
    const dPtr<dUIImage> d = Widget(60, 0, 5, 5);
    d->SetImageList("整张");
    EXPECT_EQ(d->GetBitmapWidth(), 174);
    EXPECT_EQ(d->GetBitmapHeight(), 44);
}

TEST_F(UnderRoot, AGroupListIsReplacedByItsRecordText) {
    Build(800, 600, kSkin);
    const dPtr<Slots> w = MakePtr<Slots>(MainLayer());
    w->SetImageList("#默认按钮");
    EXPECT_TRUE(w->GetImageList().Equals("#默认按钮"));
    ASSERT_TRUE(w->last);
    ASSERT_EQ(w->last->Count(), 3);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 12);
    // Names the atlas lacks have no "." and give no image.
    EXPECT_EQ(w->last->At(1)->GetWidth(), 0);
    EXPECT_EQ(w->last->At(2)->GetWidth(), 0);

    // A "#" name without a group is the name itself.
    w->SetImageList("#没有");
    ASSERT_EQ(w->last->Count(), 1);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 0);
}

TEST_F(UnderRoot, TheEmptyAtlasOfTheLauncherGivesNoPart) {
    const dPtr<dUIImage> w = Widget(0, 0, 5, 5);
    w->SetImageList("按钮正常1");
    EXPECT_EQ(w->GetBitmapWidth(), 0);
    EXPECT_FALSE(w->GetBitmapAt(0)->fromAtlas);
    EXPECT_EQ(root->GetImageSet()->GetBitmapCache()->Length(), 0);
}

TEST_F(UnderRoot, LoadsGoThroughTheRootsLoader) {
    const dPtr<HeldImageLoader> loader = MakePtr<HeldImageLoader>();
    Build(800, 600, kSkin, loader);
    const dPtr<Slots> w = MakePtr<Slots>(MainLayer());
    w->SetImageList("bk2.png,按钮正常1,nothere.png");
    ASSERT_EQ(loader->held.size(), 3u);
    EXPECT_TRUE(loader->held[1].name.Equals("btn_03.png"));
    EXPECT_FALSE(w->last);
    // A list replaced meanwhile is never applied; the held loads of the first still finish.
    w->SetImageList("bk3.png");
    loader->FinishAll();
    ASSERT_TRUE(w->last);
    ASSERT_EQ(w->last->Count(), 1);
    EXPECT_EQ(w->GetBitmapWidth(), 50);
    // The first list's atlas part was cached all the same.
    EXPECT_TRUE(root->GetImageSet()->GetBitmapCache()->Find("按钮正常1"));

    w->SetImageList("bk2.png,nothere.png");
    loader->FinishAll();
    ASSERT_EQ(w->last->Count(), 2);
    EXPECT_EQ(w->last->At(0)->GetWidth(), 50);
    EXPECT_EQ(w->last->At(1)->GetWidth(), 1); // failed: a transparent pixel
}

// ---- Flashing -----------------------------------------------------------------------------------

TEST_F(UnderRoot, FlashOpacitiesWithHundredMillisecondFrames) {
    const dPtr<dUIImage> w = Widget(0, 0, 10, 10);
    w->StartFlash(0, 500, 0, 0);
    EXPECT_EQ(w->GetAlpha(), 255);
    std::vector<int> alphas;
    for (int i = 0; i < 6; ++i) {
        Frame(100);
        TickTimers();
        alphas.push_back(w->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{204, 153, 102, 51, 0, 51}));
}

TEST_F(UnderRoot, AFlashEndsAfterItsCycles) {
    const dPtr<dUIImage> w = Widget(0, 0, 10, 10);
    w->StartFlash(2, 100, 0, 0);
    std::vector<int> alphas;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->HasFlashTimer());
        Frame(100);
        TickTimers();
        alphas.push_back(w->GetAlpha());
    }
    // Out, in, out, and the second cycle is over: left invisible.
    EXPECT_EQ(alphas, (std::vector<int>{0, 255, 0, 0}));
    EXPECT_FALSE(w->HasFlashTimer());
}

TEST_F(UnderRoot, FlashArithmeticHoldsForAnyPeriod) {
    const dPtr<dUIImage> w = Widget(0, 0, 10, 10);
    // Two periods exceed 32 bits.
    w->StartFlash(3, 0x7FFFFFFF, 0, 0);
    Frame(100);
    TickTimers();
    EXPECT_TRUE(w->HasFlashTimer());
    EXPECT_EQ(w->GetAlpha(), 254); // just past the top, fading out
    // A period below zero flashes with the default one instead of never finishing a tick.
    w->StartFlash(1, -5, 0, 0);
    Frame(400);
    TickTimers();
    EXPECT_TRUE(w->HasFlashTimer());
    EXPECT_EQ(w->GetAlpha(), 51); // 900 of a 1000 ms cycle
    // Many cycles in one frame end the flash at once.
    w->StartFlash(5, 1, 0, 0);
    Frame(2000000000u);
    TickTimers();
    EXPECT_FALSE(w->HasFlashTimer());
}

TEST_F(UnderRoot, AFlashWaitsWhileItsWidgetIsHidden) {
    const dPtr<dUIImage> w = Widget(0, 0, 10, 10);
    w->StartFlash(0, 500, 0, 0);
    Frame(100);
    TickTimers();
    EXPECT_EQ(w->GetAlpha(), 204);
    w->SetVisible(false);
    EXPECT_FALSE(w->HasFlashTimer());
    Frame(100);
    TickTimers();
    w->SetVisible(true);
    EXPECT_EQ(w->GetAlpha(), 255);
    Frame(100);
    TickTimers();
    EXPECT_EQ(w->GetAlpha(), 153); // it goes on from where it stopped
}

// ---- Disposal -----------------------------------------------------------------------------------

TEST_F(UnderRoot, ARecyclableWidgetGoesToThePoolWithItsChildrenAndHandlers) {
    const dPtr<dUIImage> parent = Widget(0, 0, 100, 100);
    const dPtr<dUIImage> w = root->CreateImage(UITYPE_IMAGE, parent, true, 0);
    ASSERT_TRUE(w);
    w->SetMouseEnabled(true);
    w->SetEventId(8);
    const dPtr<dUIImage> kid = MakePtr<dUIImage>(w);
    w->Dispose();
    EXPECT_TRUE(w->IsDisposed());
    EXPECT_EQ(w->GetEventId(), 0);
    EXPECT_EQ(w->GetParentImage().Get(), MainLayer().Get());
    EXPECT_FALSE(w->IsVisible());
    EXPECT_FALSE(kid->IsDisposed());
    EXPECT_TRUE(w->HasChild(kid));
    EXPECT_TRUE(_dSprite::From(w->GetImpl())->GetMouseHandler());
    // Handed out again.
    EXPECT_EQ(root->CreateImage(UITYPE_IMAGE, parent, true, 0).Get(), w.Get());
    EXPECT_FALSE(w->IsDisposed());
}

TEST_F(UnderRoot, NormalDisposalUnderTheRoot) {
    const dPtr<dUIImage> w = Widget(0, 0, 10, 10);
    w->SetEventId(4);
    w->SetTooltip("tip");
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    Move(5, 5);
    for (int i = 0; i < 6; ++i)
        Frame(10);
    ASSERT_EQ(g_tooltipOwner.Get(), w.Get());
    w->Dispose();
    EXPECT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP, UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[1].text, "hide");
    EXPECT_FALSE(g_tooltipOwner);
    EXPECT_FALSE(MainLayer()->HasChild(w));
    EXPECT_FALSE(_dSprite::From(w->GetImpl())->GetMouseHandler());
    // The delayed call that might still be pending finds it disposed.
    Move(300, 300);
    for (int i = 0; i < 6; ++i)
        Frame(10);
    EXPECT_EQ(rootEvents->records.size(), 2u);
}

} // namespace
