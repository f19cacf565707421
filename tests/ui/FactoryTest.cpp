#include "UiFixture.h"

#include "dUIAniImageBox.h"
#include "dUIButton.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIGroup.h"
#include "dUIImageBitmapData.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIListBoxObj.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"
#include "dUIWaitPannel.h"
#include "dUIWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

class FactoryTest : public UiSystemFixture {
protected:
    dPtr<dUIImage> Create(int code, const dPtr<dUIImage>& parent, bool recyclable, int key) {
        return root->CreateImage(code, parent, recyclable, key);
    }
    int Pooled(int key, int code) {
        auto byType = root->GetRecyclePool()->Find(Integer(key));
        if (!byType)
            return 0;
        auto list = byType->Find(Integer(code));
        return list ? list->Count() : 0;
    }
};

template <class T> bool Is(const dPtr<dUIImage>& widget) {
    return dynamic_cast<T*>(widget.Get()) != nullptr;
}

TEST_F(FactoryTest, EachOfTheThirteenCodesBuildsItsClass) {
    const struct {
        int code;
        const char* name;
        std::function<bool(const dPtr<dUIImage>&)> is;
        int type;
    } cases[] = {
        {UITYPE_IMAGE, "image", [](auto& w) { return typeid(*w) == typeid(dUIImage); }, 0},
        {UITYPE_WINDOW, "window", Is<dUIWindow>, UITYPE_WINDOW},
        {UITYPE_BUTTON, "button", Is<dUIButton>, UITYPE_BUTTON},
        {UITYPE_IMAGE_BUTTON, "image button", Is<dUIImageButton>, UITYPE_IMAGE_BUTTON},
        {UITYPE_EDIT_BOX, "edit box", Is<dUIEditBox>, UITYPE_EDIT_BOX},
        {UITYPE_SUPER_TEXT, "rich text", Is<dUISuperText>, UITYPE_SUPER_TEXT},
        {UITYPE_IMAGE_BOX, "image box", [](auto& w) { return typeid(*w) == typeid(dUIImageBox); },
         UITYPE_IMAGE_BOX},
        {UITYPE_DRAG_ICON, "drag icon", Is<dUIDragIcon>, UITYPE_DRAG_ICON},
        {UITYPE_LIST_BOX, "list box", Is<dUIListBox>, UITYPE_LIST_BOX},
        {UITYPE_GROUP, "group", Is<dUIGroup>, UITYPE_GROUP},
        {UITYPE_ANI_IMAGE_BOX, "animated box", Is<dUIAniImageBox>, UITYPE_ANI_IMAGE_BOX},
        {UITYPE_LIST_BOX_OBJ, "list cell", Is<dUIListBox::dUIListBoxObj>, UITYPE_LIST_BOX_OBJ},
        {UITYPE_UNDERLINE_OBJ, "link hit object", Is<dUISuperText::dUISuperTextUnderLineObj>,
         UITYPE_UNDERLINE_OBJ},
    };
    for (const auto& c : cases) {
        dPtr<dUIImage> parent = MakePtr<dUIImage>(MainLayer());
        for (bool recyclable : {false, true}) {
            dPtr<dUIImage> made = Create(c.code, parent, recyclable, 40 + c.code);
            ASSERT_NE(made, nullptr) << c.name;
            EXPECT_TRUE(c.is(made)) << c.name;
            if (c.type >= 0)
                EXPECT_EQ(made->GetType(), c.type) << c.name;
            EXPECT_EQ(made->GetParentImage(), parent) << c.name;
            EXPECT_TRUE(parent->HasChild(made)) << c.name;
            EXPECT_EQ(made->IsRecyclable(), recyclable) << c.name;
            EXPECT_EQ(made->GetPoolKey(), 40 + c.code) << c.name;
        }
    }
}

TEST_F(FactoryTest, CodesWithoutAClassAnswerNullAndAddNothing) {
    const int codes[] = {1,  8,  11, 12, 14, 15, 16, 17, 18, 19, 20,      21,
                         22, 23, 24, 25, 27, 30, 31, 99, -1, -9, INT_MAX, INT_MIN};
    dPtr<dUIImage> parent = MakePtr<dUIImage>(MainLayer());
    const int mainChildren = MainLayer()->GetChildren()->Count();
    for (int code : codes) {
        for (bool recyclable : {false, true}) {
            EXPECT_EQ(Create(code, parent, recyclable, code), nullptr) << code;
            EXPECT_EQ(parent->GetChildren()->Count(), 0) << code;
        }
    }
    EXPECT_EQ(MainLayer()->GetChildren()->Count(), mainChildren);
    // Looking in the pool inserts no key.
    EXPECT_EQ(root->GetRecyclePool()->Length(), 0);
}

TEST_F(FactoryTest, DisposedRecyclableWidgetIsHandedOutAgain) {
    dPtr<dUIImage> p = MakePtr<dUIImage>(MainLayer());
    dPtr<dUIImage> q = MakePtr<dUIImage>(MainLayer());
    const int code = UITYPE_DRAG_ICON;
    dPtr<dUIImage> icon = Create(code, p, true, 9);
    ASSERT_NE(icon, nullptr);
    icon->Dispose();
    EXPECT_TRUE(icon->IsDisposed());
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_EQ(icon->GetParentImage(), MainLayer());
    EXPECT_FALSE(p->HasChild(icon));
    EXPECT_EQ(Pooled(9, code), 1);

    dPtr<dUIImage> again = Create(code, q, true, 9);
    EXPECT_EQ(again, icon);
    EXPECT_TRUE(again->IsVisible());
    EXPECT_FALSE(again->IsDisposed());
    EXPECT_EQ(again->GetParentImage(), q);
    EXPECT_TRUE(q->HasChild(again));
    EXPECT_EQ(Pooled(9, code), 0);
}

TEST_F(FactoryTest, PoolIsAStackPerKeyAndType) {
    dPtr<dUIImage> a = Create(UITYPE_IMAGE, MainLayer(), true, 3);
    dPtr<dUIImage> b = Create(UITYPE_IMAGE, MainLayer(), true, 3);
    a->Dispose();
    b->Dispose();
    // Another key, or no recycling, builds anew.
    dPtr<dUIImage> otherKey = Create(UITYPE_IMAGE, MainLayer(), true, 4);
    EXPECT_NE(otherKey, a);
    EXPECT_NE(otherKey, b);
    dPtr<dUIImage> notRecycled = Create(UITYPE_IMAGE, MainLayer(), false, 3);
    EXPECT_NE(notRecycled, a);
    EXPECT_NE(notRecycled, b);
    EXPECT_EQ(Pooled(3, UITYPE_IMAGE), 2);
    // Another type under the same key builds anew too.
    dPtr<dUIImage> box = Create(UITYPE_IMAGE_BOX, MainLayer(), true, 3);
    EXPECT_NE(box, a);
    EXPECT_EQ(Create(UITYPE_IMAGE, MainLayer(), true, 3), b);
    EXPECT_EQ(Create(UITYPE_IMAGE, MainLayer(), true, 3), a);
    EXPECT_NE(Create(UITYPE_IMAGE, MainLayer(), true, 3), a);
    // A widget made without recycling is disposed the normal way, whatever its key.
    notRecycled->Dispose();
    EXPECT_EQ(notRecycled->GetParentImage(), nullptr);
    EXPECT_EQ(Pooled(3, UITYPE_IMAGE), 0);
}

TEST_F(FactoryTest, RecycledWidgetComesBackReset) {
    dPtr<dUIImage> parent = MakePtr<dUIImage>(MainLayer());
    dPtr<dUIImage> w = Create(UITYPE_IMAGE, parent, true, 5);
    w->SetPosition(7, 8);
    w->SetSize(30, 40);
    w->SetAlpha(90, 0);
    w->SetEventId(12);
    w->SetEventListener(MakePtr<RecordingListener>());
    w->SetUserData(MakePtr<dRect>());
    w->CreateBitmap(2, 2, -1);
    w->SetImageList("null");
    w->SetText("words");
    w->SetGray(true);
    w->SetAlign(UIALIGN_LEFT, 0);
    w->SetStyle("Kept", true);
    w->SetTag("tag");
    dPtr<dUIImage> child = MakePtr<dUIImage>(w);
    w->Dispose();
    EXPECT_EQ(Create(UITYPE_IMAGE, parent, true, 5), w);
    const struct {
        const char* what;
        bool ok;
    } cases[] = {
        {"alpha 255", w->GetAlpha() == 255},
        {"size 0 x 0", w->GetWidth() == 0 && w->GetHeight() == 0},
        {"at 0, 0", w->GetX() == 0 && w->GetY() == 0},
        {"event id 0", w->GetEventId() == 0},
        {"no listener", w->GetEventListener() == nullptr},
        {"no user data", w->GetUserData() == nullptr},
        {"no bitmap", !w->HasBitmap()},
        {"no image list", w->GetImageList().Equals("")},
        {"empty text", w->GetText().Equals("")},
        {"not grey", !w->IsGray()},
        {"align 0", w->GetAlign(0) == 0},
        {"styles kept", w->GetStyle("Kept")},
        {"tag kept", w->GetTag().Equals("tag")},
        {"children kept", w->HasChild(child)},
        {"shown", w->IsVisible()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.ok) << c.what;
}

TEST_F(FactoryTest, PooledAnimatedBoxPlaysAgainWithOneLoop) {
    auto loopsOf = [&](const dPtr<dUIImage>& owner) {
        int count = 0;
        dPtr<dVector<dPtr<dUIImageRoot::FrameMoveObj>>> loops = root->GetFrameLoops();
        for (int i = 0; i < loops->Count(); ++i)
            count += loops->At(i)->owner == owner;
        return count;
    };
    dPtr<dUIAniImageBox> box =
        Create(UITYPE_ANI_IMAGE_BOX, MainLayer(), true, 30).Cast<dUIAniImageBox>();
    box->SetImageList("a.png,b.png,c.png");
    EXPECT_EQ(loopsOf(box), 1);
    box->Dispose();
    EXPECT_EQ(loopsOf(box), 0);
    dPtr<dUIAniImageBox> again =
        Create(UITYPE_ANI_IMAGE_BOX, MainLayer(), true, 30).Cast<dUIAniImageBox>();
    ASSERT_EQ(again, box);
    again->SetImageList("a.png,b.png");
    EXPECT_EQ(loopsOf(again), 1);
    // Its frames are new, live and shown one at a time.
    int live = 0;
    dPtr<dVector<dPtr<dUIImage>>> children = again->GetChildren();
    for (int i = 0; i < children->Count(); ++i)
        live += !children->At(i)->IsDisposed();
    EXPECT_EQ(live, 2);
}

TEST_F(FactoryTest, DisposingTheMainLayersChildrenEndsWithPooledWidgetsThere) {
    dPtr<dUIImage> pooled = Create(UITYPE_IMAGE, MainLayer(), true, 1);
    dPtr<dUIImage> plain = MakePtr<dUIImage>(MainLayer());
    dPtr<dUIImage> inUse = Create(UITYPE_IMAGE_BOX, MainLayer(), true, 1);
    pooled->Dispose();
    MainLayer()->DisposeChildren();
    EXPECT_TRUE(plain->IsDisposed());
    EXPECT_TRUE(inUse->IsDisposed());
    // Pooled widgets stay the main layer's hidden children.
    EXPECT_TRUE(MainLayer()->HasChild(pooled));
    EXPECT_TRUE(MainLayer()->HasChild(inUse));
    EXPECT_FALSE(MainLayer()->HasChild(plain));
    EXPECT_EQ(Pooled(1, UITYPE_IMAGE), 1);
    EXPECT_EQ(Pooled(1, UITYPE_IMAGE_BOX), 1);
}

} // namespace
