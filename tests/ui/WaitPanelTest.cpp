/*
 * Checks that a wait panel keeps its spinner centred and running, draws its shade and takes mouse
 * presses. Whether the spinner runs is read from the root's list of frame loops: a helper counts
 * the records that the spinner owns, and the tests compare that count around showing, hiding and
 * disposal. The spinner is pooled under the panel's type, so a later panel can receive a disposed
 * panel's spinner and must start it again.
 */
#include "UiFixture.h"

#include "dUIAniImageBox.h"
#include "dUIWaitPannel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int LoopsOwnedBy(const dPtr<dUIImageRoot>& root, const dUIImage* owner) {
    int count = 0;
    dPtr<dVector<dPtr<dUIImageRoot::FrameMoveObj>>> loops = root->GetFrameLoops();
    for (int i = 0; i < loops->Count(); ++i)
        count += loops->At(i)->owner.Get() == owner;
    return count;
}

class WaitPanelTest : public UiSystemFixture {};

TEST_F(WaitPanelTest, SpinnerIsCentred) {
    dPtr<dUIWaitPannel> panel = MakePtr<dUIWaitPannel>(MainLayer());
    EXPECT_EQ(panel->GetType(), UITYPE_WAIT_PANNEL);
    panel->GetAnimation()->SetSize(64, 64);
    // With a 64 x 64 spinner, 300 x 200 gives (300 - 64) / 2 = 118 and (200 - 64) / 2 = 68. For 65
    // x 65 the odd pixel is dropped, 1 / 2 = 0, and setting that size again must not move the
    // spinner. A panel smaller than the spinner gives negative offsets: (10 - 64) / 2 = -27.
    const struct {
        int w, h, x, y;
    } cases[] = {{300, 200, 118, 68}, {65, 65, 0, 0}, {65, 65, 0, 0}, {10, 20, -27, -22}};
    for (const auto& c : cases) {
        panel->SetSize(c.w, c.h);
        EXPECT_EQ(panel->GetAnimation()->GetX(), c.x) << c.w << " x " << c.h;
        EXPECT_EQ(panel->GetAnimation()->GetY(), c.y) << c.w << " x " << c.h;
    }
}

TEST_F(WaitPanelTest, SpinnerPlaysFromTheStartWithOneLoopThroughShowsAndHides) {
    dPtr<dUIWaitPannel> panel = MakePtr<dUIWaitPannel>(MainLayer());
    dPtr<dUIAniImageBox> spinner = panel->GetAnimation();
    EXPECT_TRUE(spinner->IsRecyclable());
    EXPECT_EQ(spinner->GetPoolKey(), UITYPE_WAIT_PANNEL);
    EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 1);
    for (int i = 0; i < 3; ++i) {
        panel->SetVisible(false);
        EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 0);
        panel->SetVisible(true);
        EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 1);
    }
    // Shown again while shown: the running loop is the same record.
    dPtr<dUIImageRoot::FrameMoveObj> loop;
    dPtr<dVector<dPtr<dUIImageRoot::FrameMoveObj>>> loops = root->GetFrameLoops();
    for (int i = 0; i < loops->Count(); ++i)
        if (loops->At(i)->owner == spinner)
            loop = loops->At(i);
    // The local pointer still holds the earlier record, so a new record cannot take its address
    // and pass for it.
    panel->SetVisible(true);
    EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 1);
    bool same = false;
    for (int i = 0; i < loops->Count(); ++i)
        same = same || loops->At(i) == loop;
    EXPECT_TRUE(same);
}

TEST_F(WaitPanelTest, ShadeIsDrawnAtTheFirstFrameAndCoversOnePixel) {
    dPtr<dUIImage> below = MakePtr<dUIImage>(MainLayer());
    below->CreateBitmap(50, 50, static_cast<int>(0xFFFFFFFFu));
    dPtr<dUIWaitPannel> panel = MakePtr<dUIWaitPannel>(MainLayer());
    panel->SetPosition(10, 10);
    panel->SetSize(30, 20);
    EXPECT_FALSE(panel->HasBitmap());
    Frame(16);
    ASSERT_TRUE(panel->HasBitmap());
    EXPECT_EQ(panel->GetBitmapWidth(), 1);
    EXPECT_EQ(panel->GetWidth(), 30);
    EXPECT_EQ(panel->GetHeight(), 20);
    Render();
    const uint32_t shaded = Pixel(10, 10);
    EXPECT_NE(shaded, 0xFFFFFFFFu);
    EXPECT_EQ(shaded >> 24, 0xFFu);
    // The shade takes white down to about half, 255 / 2 = 127, and the bounds 126 to 128 leave
    // room for rounding.
    EXPECT_GE(shaded & 0xFF, 0x7Eu);
    EXPECT_LE(shaded & 0xFF, 0x80u);
    EXPECT_EQ(Pixel(11, 10), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(10, 11), 0xFFFFFFFFu);
}

TEST_F(WaitPanelTest, PanelTakesPressesOverItsArea) {
    dPtr<dUIWaitPannel> panel = MakePtr<dUIWaitPannel>(MainLayer());
    panel->SetSize(100, 100);
    EXPECT_TRUE(panel->IsMouseEnabled());
    EXPECT_TRUE(panel->GetHoverEvents());
    EXPECT_TRUE(Press(50, 50));
}

TEST_F(WaitPanelTest, SpinnerFromThePoolPlaysAgain) {
    dPtr<dUIWaitPannel> first = MakePtr<dUIWaitPannel>(MainLayer());
    dPtr<dUIAniImageBox> spinner = first->GetAnimation();
    first->Dispose();
    EXPECT_TRUE(spinner->IsDisposed());
    EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 0);
    dPtr<dUIWaitPannel> second = MakePtr<dUIWaitPannel>(MainLayer());
    ASSERT_EQ(second->GetAnimation(), spinner);
    EXPECT_EQ(LoopsOwnedBy(root, spinner.Get()), 1);
    // Twelve live frames, the first one shown.
    int live = 0;
    dPtr<dVector<dPtr<dUIImage>>> frames = spinner->GetChildren();
    // Disposed frames are not counted, so leftovers from the first use cannot stand in for missing
    // live ones.
    for (int i = 0; i < frames->Count(); ++i)
        live += !frames->At(i)->IsDisposed();
    EXPECT_EQ(live, 12);
}

} // namespace
