/*
 * Pins down the layers of the UI root: main, mask, top and modal, stacked in that order, sized
 * with the root and mirrored in the sprite tree while visible. The tests go from structure and
 * lookup by index through resizing, relayed events and the frame timer to rendered pixels and the
 * wheel. For the modal layer they change its children and then call UpdateModalLayer, which
 * decides anew whether the layer shows.
 */
#include "UiFixture.h"

#include "_dSprite.h"
#include "dUIConfig.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIImageBox.h"
#include "dUIImageSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Copies the child list, bottom to top, into a vector that can be compared in one step. The
// pointers hold no reference, so they are good only while the tree keeps the widgets.
std::vector<dUIImage*> Children(const dPtr<dUIImage>& widget) {
    std::vector<dUIImage*> list;
    dPtr<dVector<dPtr<dUIImage>>> children = widget->GetChildren();
    for (int i = 0; i < children->Count(); ++i)
        list.push_back(children->At(i).Get());
    return list;
}

// Goes by position, as the last of the root's four children, because GetLayer does not lead here:
// even index -4 answers the main layer.
dUIImage* ModalLayerOf(const dPtr<dUIImageRoot>& root) {
    return root->GetChildren()->At(3).Get();
}

class RootLayersTest : public UiSystemFixture {};

TEST_F(RootLayersTest, FourLayersBottomToTopMainMaskTopModal) {
    ASSERT_EQ(root->GetChildren()->Count(), 4);
    EXPECT_EQ(Children(root),
              (std::vector<dUIImage*>{system->GetLayer(0).Get(), system->GetLayer(-1).Get(),
                                      system->GetLayer(-3).Get(), ModalLayerOf(root)}));
    EXPECT_EQ(root->GetSelf(), system->GetLayer(0));
    EXPECT_EQ(root->GetMaskLayer(), system->GetLayer(-1));
    EXPECT_EQ(root->GetTopLayer(), system->GetLayer(-3));
    EXPECT_TRUE(system->GetLayer(0)->IsVisible());
    EXPECT_FALSE(system->GetLayer(-1)->IsVisible());
    EXPECT_TRUE(system->GetLayer(-3)->IsVisible());
    EXPECT_FALSE(ModalLayerOf(root)->IsVisible());
    // The layers' sprites stack the same way under the root's sprite, which sits directly under
    // the platform's root; hidden layers leave the sprite tree.
    const _dSprite* rootSprite = _dSprite::From(root->GetImpl());
    EXPECT_EQ(rootSprite->GetParent(), platform.GetRoot());
    // Two sprites for four layers: the mask and the modal layer start hidden, which leaves the
    // main layer and then the top layer.
    ASSERT_EQ(rootSprite->GetChildren().size(), 2u);
    EXPECT_EQ(rootSprite->GetChildren()[0].Get(), system->GetLayer(0)->GetImpl().Get());
    EXPECT_EQ(rootSprite->GetChildren()[1].Get(), system->GetLayer(-3)->GetImpl().Get());
}

TEST_F(RootLayersTest, TopLayerHoldsTheHiddenDragIconThenTheHiddenEditBox) {
    dPtr<dUIImage> top = root->GetTopLayer();
    ASSERT_EQ(top->GetChildren()->Count(), 2);
    // The casts bring the derived pointers to the base type that the child list holds. The order
    // matters too, as later children lie above earlier ones.
    EXPECT_EQ(top->GetChildren()->At(0).Get(), static_cast<dUIImage*>(root->GetDragIcon().Get()));
    EXPECT_EQ(top->GetChildren()->At(1).Get(),
              static_cast<dUIImage*>(root->GetHiddenEditBox().Get()));
    EXPECT_FALSE(root->GetDragIcon()->IsVisible());
    EXPECT_FALSE(root->GetHiddenEditBox()->IsVisible());
    EXPECT_TRUE(root->GetHiddenEditBox()->GetStyle("AutoSetSize"));
    EXPECT_EQ(root->GetModalLayer()->GetType(), UITYPE_IMAGE_BOX);
    EXPECT_TRUE(root->GetModalLayer()->IsMouseEnabled());
    EXPECT_TRUE(root->GetModalLayer()->GetHoverEvents());
}

TEST_F(RootLayersTest, RootIsTypedAndIdentifiedAndHasNoParent) {
    EXPECT_EQ(root->GetType(), UITYPE_ROOT);
    EXPECT_EQ(root->GetEventId(), UI_ROOT_EVENT_ID);
    EXPECT_EQ(root->GetParentImage(), nullptr);
    EXPECT_EQ(root->GetSystem(), system);
    EXPECT_EQ(root->GetImageSet(), system->GetImageSet());
    EXPECT_EQ(root->GetLoader(), nullptr);
    ASSERT_NE(root->GetConfig(), nullptr);
    EXPECT_EQ(root->GetFrameDelta(), 0);
    EXPECT_TRUE(root->GetTrackMouseAlways());
    // Everything below it finds it.
    EXPECT_EQ(system->GetLayer(0)->GetRoot(), root);
    EXPECT_EQ(system->GetLayer(-3)->GetRoot(), root);
}

TEST_F(RootLayersTest, EmptySkinGivesEmptyAtlasAndRootOfTheGivenSize) {
    Build(320, 200, "");
    // The atlas and its two lists exist and are merely empty; they are not null.
    EXPECT_EQ(system->GetImageSet()->groups->Length(), 0);
    EXPECT_EQ(system->GetImageSet()->rects->Length(), 0);
    EXPECT_EQ(root->GetWidth(), 320);
    EXPECT_EQ(root->GetHeight(), 200);
    EXPECT_EQ(root->GetParentImage(), nullptr);
}

TEST_F(RootLayersTest, SystemSizeOfLayerZeroResizesRootAndEveryLayer) {
    // Layer 0 stands for the root here, and the new size reaches all four layers, including the
    // two hidden ones.
    EXPECT_TRUE(system->SetSize(0, 1024, 768));
    EXPECT_EQ(root->GetWidth(), 1024);
    EXPECT_EQ(root->GetHeight(), 768);
    for (dUIImage* layer : Children(root)) {
        EXPECT_EQ(layer->GetWidth(), 1024);
        EXPECT_EQ(layer->GetHeight(), 768);
    }
    // Other layer values change nothing and still answer true.
    EXPECT_TRUE(system->SetSize(1, 10, 10));
    EXPECT_TRUE(system->SetSize(-1, 10, 10));
    EXPECT_EQ(root->GetWidth(), 1024);
    EXPECT_EQ(system->GetLayer(-1)->GetWidth(), 1024);
}

TEST_F(RootLayersTest, RootResizeTakesTheLayersAlong) {
    root->SetSize(800, 600);
    // The second size is smaller than the first, so the layers have to follow the root down as
    // well as up.
    root->SetSize(640, 480);
    for (dUIImage* layer : Children(root)) {
        EXPECT_EQ(layer->GetWidth(), 640);
        EXPECT_EQ(layer->GetHeight(), 480);
    }
}

TEST_F(RootLayersTest, GetLayerTable) {
    // Of the values tried, only -1 and -3 name layers of their own. The others, INT_MIN included,
    // fall back to the main layer, which is also what GetSelf answers, so the lookup gives no null
    // here.
    const struct {
        int index;
        dUIImage* expected;
    } cases[] = {
        {0, system->GetLayer(0).Get()},   {5, system->GetLayer(0).Get()},
        {-2, system->GetLayer(0).Get()},  {INT_MIN, system->GetLayer(0).Get()},
        {-1, root->GetMaskLayer().Get()}, {-3, root->GetTopLayer().Get()},
        {-4, root->GetSelf().Get()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(system->GetLayer(c.index).Get(), c.expected) << "index " << c.index;
}

TEST_F(RootLayersTest, RootListenerGetsRelayedEventsWithoutSender) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    root->SetEventListener(listener);
    // The id, code, numbers and text pass through unchanged, and the missing sender stays null, so
    // a listener on the root has to cope with an event that has none.
    root->RelayEvent(5, UIEVENT_CLICK, 1, 2, "t", nullptr);
    ASSERT_EQ(listener->records.size(), 1u);
    EXPECT_EQ(listener->records[0].id, 5);
    EXPECT_EQ(listener->records[0].code, UIEVENT_CLICK);
    EXPECT_EQ(listener->records[0].a, 1);
    EXPECT_EQ(listener->records[0].b, 2);
    EXPECT_EQ(listener->records[0].text, "t");
    EXPECT_EQ(listener->records[0].sender, nullptr);
    // The root itself fires nothing, not even to its own listener.
    root->Fire(UIEVENT_CLICK, 0, 0);
    EXPECT_EQ(listener->records.size(), 1u);
}

TEST_F(RootLayersTest, BuildingRecordsOneRunningFrameTimer) {
    const std::vector<dPtr<_dTimer>>& timers = platform.GetTimers();
    // Compared with timersBefore, so that timers recorded earlier do not disturb the count. The
    // new one is the last in the list.
    ASSERT_EQ(timers.size(), timersBefore + 1);
    EXPECT_EQ(timers.back()->GetInterval(), 0);
    EXPECT_FALSE(timers.back()->IsStopped());
}

// ---- Pixels -------------------------------------------------------------------------------------

constexpr uint32_t kOpaqueRed = 0xFFFF0000u;
// The bytes run alpha, red, green, blue from the top. With full alpha the value does not fit a
// signed int, hence the casts where CreateBitmap takes it.
constexpr uint32_t kOpaqueGreen = 0xFF00FF00u;
constexpr uint32_t kOpaqueBlue = 0xFF0000FFu;

TEST_F(RootLayersTest, MaskShadeIsOnePixelOfTranslucentBlack) {
    dPtr<dUIImage> below = MakePtr<dUIImage>(system->GetLayer(0));
    below->CreateBitmap(4, 4, static_cast<int>(kOpaqueRed));
    Render();
    EXPECT_EQ(Pixel(0, 0), kOpaqueRed);
    system->GetLayer(-1)->SetVisible(true);
    Render();
    // Black at alpha 0x60 over opaque red, premultiplied: red * (1 - 0x60/255).
    const uint32_t shaded = Pixel(0, 0);
    EXPECT_NE(shaded, kOpaqueRed);
    // The mask leaves out the red byte: the result must be fully opaque, with no green or blue.
    EXPECT_EQ(shaded & 0xFF00FFFFu, 0xFF000000u);
    // Alpha 0x60 is 96, so red keeps 255 * (1 - 96 / 255) = 159, or 0x9F. The bounds leave some
    // room for rounding.
    EXPECT_GT((shaded >> 16) & 0xFF, 0x90u);
    EXPECT_LT((shaded >> 16) & 0xFF, 0xA0u);
    // The layer is 800 x 600 but shows its one-pixel bitmap unscaled.
    EXPECT_EQ(Pixel(1, 0), kOpaqueRed);
    EXPECT_EQ(Pixel(0, 1), kOpaqueRed);
}

TEST_F(RootLayersTest, ModalLayerCoversTheTopLayerOnlyWhileShown) {
    dPtr<dUIImage> inMain = MakePtr<dUIImage>(system->GetLayer(0));
    inMain->CreateBitmap(10, 10, static_cast<int>(kOpaqueRed));
    dPtr<dUIImage> inTop = MakePtr<dUIImage>(system->GetLayer(-3));
    inTop->CreateBitmap(10, 10, static_cast<int>(kOpaqueGreen));
    dPtr<dUIImage> modal(ModalLayerOf(root));
    dPtr<dUIImage> inModal = MakePtr<dUIImage>(modal);
    inModal->CreateBitmap(10, 10, static_cast<int>(kOpaqueBlue));
    Render();
    // The modal layer already has a visible child, but the layer itself is still hidden, so the
    // top layer's green shows.
    EXPECT_EQ(Pixel(5, 5), kOpaqueGreen);

    root->UpdateModalLayer();
    EXPECT_TRUE(modal->IsVisible());
    Render();
    EXPECT_EQ(Pixel(5, 5), kOpaqueBlue);

    // The last live child gone, the layer hides again.
    inModal->SetVisible(false);
    root->UpdateModalLayer();
    EXPECT_FALSE(modal->IsVisible());
    Render();
    EXPECT_EQ(Pixel(5, 5), kOpaqueGreen);

    // Made visible again first, so that being disposed is the only reason left for the child not
    // to count.
    inModal->SetVisible(true);
    inModal->Dispose();
    root->UpdateModalLayer();
    EXPECT_FALSE(modal->IsVisible());
}

TEST_F(RootLayersTest, ModalLayerShowsWhenAnyChildIsLiveAndVisible) {
    dPtr<dUIImage> modal(ModalLayerOf(root));
    dPtr<dUIImage> hidden = MakePtr<dUIImage>(modal);
    hidden->SetVisible(false);
    // Still live and visible at the first update, so it alone is enough to show the layer despite
    // its hidden sibling. It is disposed only after that.
    dPtr<dUIImage> disposed = MakePtr<dUIImage>(modal);
    root->UpdateModalLayer();
    EXPECT_TRUE(modal->IsVisible());
    disposed->Dispose();
    root->UpdateModalLayer();
    EXPECT_FALSE(modal->IsVisible());
    hidden->SetVisible(true);
    root->UpdateModalLayer();
    EXPECT_TRUE(modal->IsVisible());
}

TEST_F(RootLayersTest, WheelEventOfTheRootSpriteTurnsTheWheel) {
    dPtr<dUIImage> wheel = MakePtr<dUIImage>(system->GetLayer(0));
    wheel->SetSize(100, 100);
    wheel->SetWheelEnabled(true);
    wheel->SetHoverEvents(true);
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    wheel->SetEventListener(listener);
    // The pointer must be on the widget before the handler runs, since the root looks for the
    // wheel's target under the pointer.
    Move(50, 50);
    const dPtr<dInterface::dSpriteFunction>& handler =
        _dSprite::From(root->GetImpl())->GetEventHandler();
    ASSERT_NE(handler, nullptr);
    // Calls the root sprite's handler directly with a delta of 3. The widget receives it negated,
    // as -3.
    EXPECT_EQ(handler->OnEvent(root->GetImpl(), kSpriteEventWheel, 3, 0, nullptr), 0);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_WHEEL});
    EXPECT_EQ(listener->records[0].a, -3);
    // Other codes are answered 0 and do nothing.
    EXPECT_EQ(handler->OnEvent(root->GetImpl(), 11, 3, 0, nullptr), 0);
    EXPECT_EQ(listener->records.size(), 1u);
}

} // namespace
