// Widgets made without a root: the atlas lookups answer as the empty atlas does, nothing
// registers with a frame loop, and disposing lets go of the parts.
#include "UiFixture.h"

#include "dUIAniImageBox.h"
#include "dUIButton.h"
#include "dUIButtonH3.h"
#include "dUIImageButton.h"
#include "dUIScroll.h"

namespace {

class RootlessWidget : public UiSystemFixture {};

TEST_F(RootlessWidget, ScrollViewWorksAndLetsGoOfItsPartsWhenDisposed) {
    auto scroll = MakePtr<dUIScroll>(nullptr);
    scroll->SetSize(100, 80);
    scroll->GetSelf()->SetSize(300, 300);
    scroll->ScrollTo(-50, -60);
    EXPECT_LE(scroll->GetSelf()->GetY(), 0);
    scroll->OnWheel(1);
    dPtr<dUIImage> client = scroll->GetSelf();
    scroll->Dispose();
    EXPECT_TRUE(client->IsDisposed());
    EXPECT_EQ(scroll->GetSelf(), scroll);
    EXPECT_EQ(scroll->GetViewport(), nullptr);
    // A disposed view does nothing, also when its old pane is sized.
    scroll->ScrollTo(-1, -1);
    scroll->SetSize(10, 10);
    client->SetSize(500, 500);
    scroll->OnWheel(1);
    // Disposing again, as an owner may after the tree has disposed its children, does nothing.
    scroll->Dispose();
    EXPECT_TRUE(scroll->IsDisposed());
}

TEST_F(RootlessWidget, ButtonsUseTheEmptyAtlas) {
    auto text = MakePtr<dUIButton>(nullptr);
    // The caption offset of the empty atlas: (5, 0, 5, 0).
    EXPECT_EQ(text->PadLeft(), 5);
    EXPECT_EQ(text->GetWidth(), 50);
    EXPECT_STREQ(text->GetChildren()->At(0)->GetImageList().CStr(),
                 "按钮正常1,按钮正常2,按钮正常3,按钮正常4,按钮正常5,按钮正常6,按钮正常7,按钮正常8,"
                 "按钮正常9");
    auto listener = MakePtr<RecordingListener>();
    text->SetEventListener(listener);
    text->OnLeftDown(1, 1);
    text->OnLeftUp(1, 1);
    // Without a root the pointer is over nothing.
    EXPECT_EQ(listener->Codes(),
              (std::vector<int>{UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_RELEASE_OUTSIDE}));
    text->Dispose();

    // A disposed button takes no image list.
    auto h3 = MakePtr<dUIButtonH3>(nullptr);
    h3->Dispose();
    h3->SetImageList("a.png");
    EXPECT_STREQ(h3->GetImageList().CStr(), "");
    auto image = MakePtr<dUIImageButton>(nullptr);
    image->ApplyImageList("btns.png");
    EXPECT_EQ(image->GetWidth(), 31);
    image->Dispose();
}

TEST_F(RootlessWidget, AnimatedBoxTakesTheDefaultIntervalAndNoLoop) {
    auto box = MakePtr<dUIAniImageBox>(nullptr);
    box->SetImageList("btns.png,2");
    EXPECT_TRUE(box->IsPlaying());
    box->OnFrame();
    EXPECT_EQ(box->GetCurrentFrame(), 0);
    box->Dispose();
    EXPECT_FALSE(box->IsPlaying());
}

} // namespace
