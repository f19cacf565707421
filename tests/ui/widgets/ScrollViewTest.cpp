// The scroll view over a skin whose bar parts all differ in size: exact part positions and
// sizes in the main layouts, then the offset clamps, the thumb mapping, arrows, wheel and sizes
// near the limits of int.
#include "ScrollSkin.h"
#include "UiFixture.h"

#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIImageButton.h"
#include "dUIScroll.h"

#include <climits>
#include <ostream>

namespace {

struct Box {
    int x, y, w, h;
    bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x << ", " << b.y << " " << b.w << " x " << b.h << ")";
}
Box BoxOf(dUIImage& w) {
    return {w.GetX(), w.GetY(), w.GetWidth(), w.GetHeight()};
}
// Hidden parts, whose geometry does not matter, read as this.
constexpr Box kHidden{-1, -1, -1, -1};

class ScrollFixture : public UiSystemFixture {
protected:
    void SetUp() override {
        UiSystemFixture::SetUp();
        Build(800, 600, ScrollSkin().c_str());
    }
    dPtr<dUIScroll> MakeScroll(int w, int h, int clientW, int clientH,
                               std::vector<const char*> styles = {}) {
        dPtr<dUIScroll> scroll = MakePtr<dUIScroll>(MainLayer());
        scroll->SetEventListener(listener);
        for (const char* style : styles)
            scroll->SetStyle(style, true);
        scroll->SetPosition(20, 30);
        scroll->SetSize(w, h);
        scroll->GetSelf()->SetSize(clientW, clientH);
        listener->Clear();
        return scroll;
    }
    // The parts by stacking order: viewport, up, down, left, right, vertical track, vertical
    // thumb holder, horizontal track, horizontal thumb holder; each holder holds its thumb.
    static dPtr<dUIImage> Part(const dPtr<dUIScroll>& s, int i) { return s->GetChildren()->At(i); }
    static dPtr<dUIImage> VThumb(const dPtr<dUIScroll>& s) {
        return Part(s, 6)->GetChildren()->At(0);
    }
    static dPtr<dUIImage> HThumb(const dPtr<dUIScroll>& s) {
        return Part(s, 8)->GetChildren()->At(0);
    }
    static Box Shown(dUIImage& w) { return w.IsVisible() ? BoxOf(w) : kHidden; }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

struct LayoutCase {
    const char* label;
    int w, h, clientW, clientH;
    std::vector<const char*> styles;
    // viewport, up, down, left, right, vertical track, vertical holder, horizontal track,
    // horizontal holder, vertical thumb, horizontal thumb
    std::vector<Box> parts;
};
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.label;
}

class ScrollLayout : public ScrollFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScrollLayout, PlacesEveryPart) {
    const LayoutCase& c = GetParam();
    dPtr<dUIScroll> scroll = MakeScroll(c.w, c.h, c.clientW, c.clientH, c.styles);
    std::vector<Box> parts;
    for (int i = 0; i < 9; ++i)
        parts.push_back(Shown(*Part(scroll, i)));
    parts.push_back(Shown(*VThumb(scroll)));
    parts.push_back(Shown(*HThumb(scroll)));
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(scroll->GetWheelEnabled(), Part(scroll, 5)->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ScrollLayout,
    ::testing::Values(
        // Both bars; the corner (14 x 13) stays free. Thumbs: 152 * 152 / 366 = 63 along x,
        // 55 * 55 / 268 = 11, raised to 15, along y.
        LayoutCase{"both_bars",
                   200,
                   100,
                   400,
                   300,
                   {},
                   {{0, 0, 186, 87},
                    {186, 0, 14, 16},
                    {186, 71, 14, 16},
                    {0, 87, 17, 13},
                    {169, 87, 17, 13},
                    {187, 16, 12, 55},
                    {189, 16, 10, 55},
                    {17, 88, 152, 11},
                    {17, 91, 152, 9},
                    {0, 0, 10, 15},
                    {0, 0, 63, 9}}},
        LayoutCase{"content_fits",
                   200,
                   100,
                   50,
                   50,
                   {},
                   {{0, 0, 200, 100},
                    kHidden,
                    kHidden,
                    kHidden,
                    kHidden,
                    kHidden,
                    kHidden,
                    kHidden,
                    kHidden,
                    {0, 0, 10, 55},
                    {0, 0, 152, 9}}},
        // The vertical bar hides, and the horizontal one spans the whole width.
        LayoutCase{"only_horizontal_overflow",
                   200,
                   100,
                   400,
                   50,
                   {},
                   {{0, 0, 200, 87},
                    kHidden,
                    kHidden,
                    {0, 87, 17, 13},
                    {183, 87, 17, 13},
                    kHidden,
                    kHidden,
                    {17, 88, 166, 11},
                    {17, 91, 166, 9},
                    {0, 0, 10, 55},
                    {0, 0, 75, 9}}},
        // An 8-pixel track under a 15-pixel thumb: the bar shows anyway.
        LayoutCase{"always_vertical_short_track",
                   200,
                   40,
                   50,
                   30,
                   {"AlwaysShowVScroll"},
                   {{0, 0, 186, 40},
                    {186, 0, 14, 16},
                    {186, 24, 14, 16},
                    kHidden,
                    kHidden,
                    {187, 16, 12, 8},
                    {189, 16, 10, 8},
                    kHidden,
                    kHidden,
                    {0, 0, 10, 15},
                    {0, 0, 152, 9}}},
        // The vertical bar on the left, the horizontal one on top, the vertical one a corner
        // lower; the viewport moves by the thumb holders' thickness.
        LayoutCase{"mirrors",
                   200,
                   100,
                   400,
                   300,
                   {"VScrollMirror", "HScrollMirror"},
                   {{10, 9, 186, 87},
                    {0, 13, 14, 16},
                    {0, 84, 14, 16},
                    {14, 0, 17, 13},
                    {183, 0, 17, 13},
                    {1, 29, 12, 55},
                    {3, 29, 10, 55},
                    {31, 1, 152, 11},
                    {31, 4, 152, 9},
                    {0, 0, 10, 15},
                    {0, 0, 63, 9}}}),
    ::testing::PrintToStringParamName());

TEST_F(ScrollFixture, ScrollToClampsTheOffsetAndPlacesTheThumbs) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    dPtr<dUIImage> client = scroll->GetSelf();
    scroll->ScrollTo(5, 5);
    EXPECT_EQ(client->GetX(), 0);
    EXPECT_EQ(client->GetY(), 0);
    // The far edge: 200 - 14 - 400 and 100 - 13 - 300.
    scroll->ScrollTo(-1000, -1000);
    EXPECT_EQ(client->GetX(), -214);
    EXPECT_EQ(client->GetY(), -213);
    // -(103 * -214 / 228) = 96 and -(53 * -213 / 226) = 49, each kept inside its track.
    EXPECT_EQ(HThumb(scroll)->GetX(), 152 - 63);
    EXPECT_EQ(VThumb(scroll)->GetY(), 55 - 15);
    scroll->ScrollTo(-100, -20);
    EXPECT_EQ(HThumb(scroll)->GetX(), 45);
    EXPECT_EQ(VThumb(scroll)->GetY(), 4);

    // A taller view: the offset is re-clamped to the new far edge, 250 - 13 - 300.
    scroll->ScrollTo(-1000, -1000);
    scroll->SetSize(200, 250);
    EXPECT_EQ(client->GetY(), -63);
    EXPECT_TRUE(listener->records.empty());
}

TEST_F(ScrollFixture, ContentSmallerThanTheViewportStaysAtTheOrigin) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 50, 50);
    for (int offset : {-1000, -1, 1, 1000}) {
        scroll->ScrollTo(offset, offset);
        EXPECT_EQ(scroll->GetSelf()->GetX(), 0);
        EXPECT_EQ(scroll->GetSelf()->GetY(), 0);
    }
}

TEST_F(ScrollFixture, ThumbDragMapsOntoTheContent) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    // Range 55 - 15 = 40; the hidden content 300 - 87 = 213: 10 of 40 is 53 pixels.
    VThumb(scroll)->OnDrag(3, 10);
    EXPECT_EQ(VThumb(scroll)->GetY(), 10);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -53);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_SCROLL});
    EXPECT_EQ(listener->records[0].a, 0);
    EXPECT_EQ(listener->records[0].b, 10);
    // Past the track's end the thumb stops; the event carries the pointer's movement.
    listener->Clear();
    VThumb(scroll)->OnDrag(0, 500);
    EXPECT_EQ(VThumb(scroll)->GetY(), 40);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -213);
    EXPECT_EQ(listener->records.at(0).b, 500);

    HThumb(scroll)->OnDrag(-7, 2);
    EXPECT_EQ(HThumb(scroll)->GetX(), 0);
    EXPECT_EQ(listener->records.size(), 2u);
    EXPECT_EQ(listener->records[1].a, -7);
    EXPECT_EQ(listener->records[1].b, 0);
}

// Press, release and the thumb's readiness (whose values are its size) re-synchronise the
// client with the thumb where it is: no jump and no scroll event.
TEST_F(ScrollFixture, OnlyADragMovesTheThumb) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    VThumb(scroll)->OnDrag(0, 10);
    listener->Clear();
    const String list = VThumb(scroll)->GetImageList();
    VThumb(scroll)->SetImageList(list);
    VThumb(scroll)->OnLeftDown(0, 0);
    VThumb(scroll)->OnLeftUp(0, 0);
    EXPECT_EQ(VThumb(scroll)->GetY(), 10);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -53);
    EXPECT_TRUE(listener->records.empty());
}

TEST_F(ScrollFixture, AThumbWithoutRoomKeepsFittingContentInPlace) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 40, 50, 30, {"AlwaysShowVScroll"});
    VThumb(scroll)->OnDrag(0, 5);
    EXPECT_EQ(VThumb(scroll)->GetY(), 0);
    EXPECT_EQ(scroll->GetSelf()->GetY(), 0);
    scroll->ClampVerticalThumb();
    EXPECT_EQ(scroll->GetSelf()->GetY(), 0);
}

TEST_F(ScrollFixture, ArrowsStepAndReportEvenAtTheLimit) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    // The up arrow at (186, 0) and the down arrow at (186, 71) inside the view at (20, 30).
    Click(20 + 190, 30 + 5);
    EXPECT_EQ(scroll->GetSelf()->GetY(), 0);
    Click(20 + 190, 30 + 75);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -20);
    Click(20 + 5, 30 + 90);
    EXPECT_EQ(scroll->GetSelf()->GetX(), 0);
    Click(20 + 175, 30 + 90);
    EXPECT_EQ(scroll->GetSelf()->GetX(), -20);
    // The vertical track: nothing.
    Click(20 + 192, 30 + 60);
    ASSERT_EQ(listener->Codes(), std::vector<int>(4, UIEVENT_SCROLL));
    const std::vector<std::pair<int, int>> steps = {{0, 20}, {0, -20}, {20, 0}, {-20, 0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(listener->records[i].a, steps[i].first) << i;
        EXPECT_EQ(listener->records[i].b, steps[i].second) << i;
    }
}

TEST_F(ScrollFixture, WheelScrollsAndReports) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    scroll->OnWheel(2);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -30);
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_WHEEL, UIEVENT_SCROLL}));
    EXPECT_EQ(listener->records[0].a, 2);
    EXPECT_EQ(listener->records[1].b, 2);

    listener->Clear();
    scroll->SetStyle("CanMouseWheel", false);
    scroll->OnWheel(1);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -30);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_WHEEL});
}

TEST_F(ScrollFixture, AWheelListenerMayDisposeTheView) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    dUIScroll* view = scroll.Get();
    listener->onEvent = [view](dPtr<dUIEvent>) { view->Dispose(); };
    scroll = nullptr;
    view->OnWheel(2);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_WHEEL});
}

TEST_F(ScrollFixture, RowsComeIntoViewAndTheEndIsReached) {
    dPtr<dUIScroll> scroll = MakeScroll(100, 100, 50, 1000);
    scroll->SetStyle("ShowHScroll", false);
    ASSERT_EQ(scroll->GetViewport()->GetHeight(), 100);
    scroll->ScrollIntoView(0, 50, 20);
    EXPECT_EQ(scroll->GetSelf()->GetY(), 0);
    scroll->ScrollIntoView(0, 300, 20);
    EXPECT_EQ(scroll->GetSelf()->GetY(), -260);
    scroll->ScrollToEnd();
    EXPECT_EQ(scroll->GetSelf()->GetY(), -900);
    EXPECT_EQ(scroll->GetVerticalThumbWidth(), 10);
}

TEST_F(ScrollFixture, StylesCursorAndSkin) {
    dPtr<dUIScroll> scroll = MakeScroll(200, 100, 400, 300);
    EXPECT_EQ(scroll->GetType(), UITYPE_SCROLL);
    scroll->SetStyle("CanDrag", true);
    EXPECT_FALSE(scroll->GetStyle("CanDrag"));
    EXPECT_TRUE(scroll->GetStyle("ShowVScroll"));

    scroll->SetCursorStyle(3);
    for (int i : {1, 2, 3, 4})
        EXPECT_EQ(Part(scroll, i)->GetCursorStyle(), 3) << i;
    EXPECT_EQ(VThumb(scroll)->GetCursorStyle(), 3);
    EXPECT_EQ(HThumb(scroll)->GetCursorStyle(), 3);
    EXPECT_EQ(Part(scroll, 5)->GetCursorStyle(), 0);
    EXPECT_EQ(Part(scroll, 7)->GetCursorStyle(), 0);

    dPtr<dVector<String>> names = scroll->SplitList(scroll->GetDefaultImageList(), 65, false);
    EXPECT_STREQ(names->At(0).CStr(), "竖滚动条箭头正常上");
    EXPECT_STREQ(names->At(7).CStr(), "竖滚动条箭头无效下");
    EXPECT_STREQ(names->At(9).CStr(), "横滚动条箭头发亮上");
    EXPECT_STREQ(names->At(16).CStr(), "竖滚动条正常上");
    EXPECT_STREQ(names->At(21).CStr(), "竖滚动条发亮中");
    EXPECT_STREQ(names->At(39).CStr(), "竖滚动条按钮无效下");
    EXPECT_STREQ(names->At(42).CStr(), "横滚动条按下上");
    EXPECT_STREQ(names->At(63).CStr(), "横滚动条按钮无效下");
    EXPECT_STREQ(names->At(64).CStr(), "");
    // The vertical thumb's share: twelve names from entry 28 on.
    EXPECT_STREQ(VThumb(scroll)->GetImageList().CStr(),
                 "竖滚动条按钮正常上,竖滚动条按钮发亮上,竖滚动条按钮按下上,竖滚动条按钮无效上,"
                 "竖滚动条按钮正常中,竖滚动条按钮发亮中,竖滚动条按钮按下中,竖滚动条按钮无效中,"
                 "竖滚动条按钮正常下,竖滚动条按钮发亮下,竖滚动条按钮按下下,竖滚动条按钮无效下");
}

// Sizes near the limits of int: no wrap, the offset never positive nor past its bound, the
// thumbs inside their tracks.
TEST_F(ScrollFixture, HugeSizesStayOrdered) {
    dPtr<dUIScroll> scroll = MakeScroll(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    for (int target : {INT_MIN, -1, 0, INT_MAX}) {
        scroll->ScrollTo(target, target);
        EXPECT_LE(scroll->GetSelf()->GetX(), 0);
        EXPECT_LE(scroll->GetSelf()->GetY(), 0);
        for (bool vertical : {true, false}) {
            dPtr<dUIImage> thumb = vertical ? VThumb(scroll) : HThumb(scroll);
            dPtr<dUIImage> track = Part(scroll, vertical ? 5 : 7);
            const int at = vertical ? thumb->GetY() : thumb->GetX();
            const int64_t room = int64_t(vertical ? track->GetHeight() : track->GetWidth()) -
                                 (vertical ? thumb->GetHeight() : thumb->GetWidth());
            EXPECT_GE(at, 0);
            if (track->IsVisible())
                EXPECT_LE(at, std::max<int64_t>(room, 0));
        }
    }
    scroll->OnWheel(INT_MIN);
    scroll->OnWheel(INT_MAX);
    VThumb(scroll)->OnDrag(INT_MAX, INT_MAX);
    EXPECT_LE(scroll->GetSelf()->GetY(), 0);
    scroll->GetSelf()->SetSize(INT_MAX, 1);
    scroll->SetSize(1, INT_MAX);
    scroll->ScrollIntoView(0, INT_MIN, INT_MAX);
    scroll->ScrollToEnd();
    EXPECT_LE(scroll->GetSelf()->GetY(), 0);
}

// ---- Without a root -----------------------------------------------------------------------------

// Without a root the view still scrolls, and disposing lets go of its parts.
using ScrollViewWithoutRoot = UiFixture;

TEST_F(ScrollViewWithoutRoot, ScrollViewWorksAndLetsGoOfItsPartsWhenDisposed) {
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

} // namespace
