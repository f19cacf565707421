// The image box: sizing on arrival of its image, readiness, styles, the move event, and
// snapshots of widget trees by their pixels.
#include "UiFixture.h"

#include "_dBitmapData.h"
#include "dUIImageBitmapData.h"
#include "dUIImageBox.h"

namespace {

class ImageBox : public UiSystemFixture {
protected:
    dPtr<dUIImageBox> Box() {
        dPtr<dUIImageBox> box = MakePtr<dUIImageBox>(MainLayer());
        box->SetEventListener(listener);
        return box;
    }
    // A plain widget showing w x h of one colour, under parent at (x, y).
    static dPtr<dUIImage> Solid(dPtr<dUIImage> parent, int x, int y, int w, int h,
                                uint32_t colour) {
        dPtr<dUIImage> widget = MakePtr<dUIImage>(parent);
        widget->CreateBitmap(w, h, int(colour));
        widget->SetPosition(x, y);
        return widget;
    }
    static uint32_t At(const dPtr<dUIImage>& box, int x, int y) {
        _dBitmapData* b = _dBitmapData::From(box->GetDisplayBitmap()->GetImpl());
        return b->GetPixels()[size_t(y) * b->GetWidth() + x];
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

struct Arrival {
    const char* label;
    const char* list;
    int startW, startH; // the box's size before the list
    int w, h;           // its size after
    int a, b;           // the readiness event's values
};
std::ostream& operator<<(std::ostream& os, const Arrival& c) {
    return os << c.label;
}

class ImageBoxArrival : public ImageBox, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ImageBoxArrival, SizesAndReports) {
    const Arrival& c = GetParam();
    dPtr<dUIImageBox> box = Box();
    box->SetSize(c.startW, c.startH);
    box->SetImageList(c.list);
    EXPECT_EQ(box->GetWidth(), c.w);
    EXPECT_EQ(box->GetHeight(), c.h);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, c.a);
    EXPECT_EQ(listener->records[0].b, c.b);
    EXPECT_EQ(listener->records[0].text, c.list);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ImageBoxArrival,
    ::testing::Values(Arrival{"new_box_takes_the_size", "btnmin.png", 0, 0, 27, 30, 27, 30},
                      Arrival{"sized_box_keeps_its_size", "btnmin.png", 100, 100, 100, 100, 27, 30},
                      // A failed load leaves a transparent 1 x 1 bitmap, which arrives too.
                      Arrival{"missing_file_gives_one_pixel", "nothere.png", 0, 0, 1, 1, 1, 1}),
    ::testing::PrintToStringParamName());

TEST_F(ImageBox, ALateCompletionIsDropped) {
    dPtr<dUIImageBox> box = Box();
    box->SetImageList("a");
    const String old = box->GetImageList();
    box->SetImageList("b");
    listener->Clear();
    auto bitmaps = MakePtr<dVector<dPtr<dUIImageBitmapData>>>();
    auto bitmap = MakePtr<dUIImageBitmapData>();
    bitmap->Create(5, 5, 0);
    bitmaps->Push(bitmap);
    box->ApplyLoadedImages(old, bitmaps);
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(box->GetWidth(), 0);
    EXPECT_NE(box->GetDisplayBitmap(), bitmap);
}

TEST_F(ImageBox, KeepsOnlyItsStylesAndTheDragStyleGivesTheMouse) {
    dPtr<dUIImageBox> box = Box();
    EXPECT_EQ(box->GetType(), UITYPE_IMAGE_BOX);
    box->SetStyle("AutoSetSize", true);
    EXPECT_FALSE(box->GetStyle("AutoSetSize"));
    box->SetStyle(String(), true);
    EXPECT_FALSE(box->IsMouseEnabled());

    box->SetStyle("CanDrag", true);
    EXPECT_TRUE(box->IsMouseEnabled());
    EXPECT_TRUE(box->GetHoverEvents());
    dPtr<dInterface::dSpriteFunction> handler = _dSprite::From(box->GetImpl())->GetMouseHandler();
    box->SetStyle("CanDrag", true);
    EXPECT_EQ(_dSprite::From(box->GetImpl())->GetMouseHandler(), handler);
    box->SetStyle("CanDrag", false);
    EXPECT_FALSE(box->IsMouseEnabled());
    EXPECT_FALSE(box->GetHoverEvents());
    EXPECT_FALSE(_dSprite::From(box->GetImpl())->GetMouseHandler());
}

TEST_F(ImageBox, MovesAreReportedUnlessTheButtonIsHeld) {
    dPtr<dUIImageBox> box = Box();
    box->SetImageList("btns.png");
    box->SetPosition(100, 50);
    box->SetMouseEnabled(true);
    box->SetTrackMouseAlways(true);
    listener->Clear();
    Move(110, 57);
    ASSERT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_MOUSE_OVER, UIEVENT_MOUSE_MOVE}));
    EXPECT_EQ(listener->records[1].a, 10);
    EXPECT_EQ(listener->records[1].b, 7);
    Press(110, 57);
    listener->Clear();
    box->ProcessMouseMove(12, 8);
    EXPECT_TRUE(listener->records.empty());
}

// A 50 x 20 widget of one colour with a hidden child and a child that reaches past its right
// edge: the snapshot shows the widget and the visible child cut at the edge.
TEST_F(ImageBox, CopyFromDrawsTheVisibleTreeIntoANewClearBitmap) {
    constexpr uint32_t kBack = 0xFF112233u, kHidden = 0xFF00FF00u, kChild = 0xFFFF0000u;
    dPtr<dUIImage> source = Solid(MainLayer(), 300, 300, 50, 20, kBack);
    Solid(source, 5, 5, 10, 10, kHidden)->SetVisible(false);
    Solid(source, 40, 10, 20, 20, kChild);

    dPtr<dUIImageBox> box = Box();
    // The box first shows a bitmap it shares with another widget.
    dPtr<dUIImage> other = Solid(MainLayer(), 0, 0, 50, 20, 0xFF0000FFu);
    box->LoadBitmapFrom(other->GetDisplayBitmap());
    box->CopyFrom(source);
    EXPECT_EQ(box->GetWidth(), 50);
    EXPECT_EQ(box->GetHeight(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(At(box, x, y), x >= 40 && y >= 10 ? kChild : kBack) << x << ", " << y;
    EXPECT_EQ(At(other, 0, 0), 0xFF0000FFu);

    // A second snapshot of a tree with clear areas keeps nothing of the first.
    dPtr<dUIImage> sparse = MakePtr<dUIImage>(MainLayer());
    sparse->SetSize(50, 20);
    Solid(sparse, 0, 0, 10, 10, 0xFF0000FFu);
    box->CopyFrom(sparse);
    EXPECT_EQ(At(box, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(At(box, 45, 15), 0u);
    EXPECT_EQ(At(box, 20, 5), 0u);

    box->CopyFrom(nullptr);
    EXPECT_EQ(At(box, 0, 0), 0xFF0000FFu);
}

} // namespace
