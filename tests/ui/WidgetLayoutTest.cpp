// Layout: sizes, automatic layout with its carried half pixels, filling the parent, fitting the
// children, alignment, edge distances, padding and restacking.
#include "UiFixture.h"

#include <climits>
#include <vector>

namespace {

using Layout = UiFixture;
using Codes = std::vector<int>;

// A negative extent becomes 0 before it is compared with the current size, so SetSize(-5, 10)
// stores 0 by 10 and the event carries the stored values, not the requested ones. The widget needs
// an id of its own for the event to be sent at all.
TEST_F(Layout, SizeIsNeverNegativeAndAnUnchangedSizeDoesNothing) {
    const dPtr<dUIImage> w = Make();
    w->SetEventId(3);
    const dPtr<RecordingListener> events = Listen(w);
    w->SetSize(-5, 10);
    EXPECT_EQ(w->GetWidth(), 0);
    EXPECT_EQ(w->GetHeight(), 10);
    // Both calls come to 0 by 10, the size already held: the clamp runs first, so -1 is no change
    // either and the first event stays the only one.
    w->SetSize(0, 10);
    w->SetSize(-1, 10);
    ASSERT_EQ(events->Codes(), (Codes{UIEVENT_RESIZED}));
    EXPECT_EQ(events->records[0].a, 0);
    EXPECT_EQ(events->records[0].b, 10);
}

// The parent has id 7 while the child has none yet. Its first resize is silent, so the id of an
// ancestor does not stand in for a missing one.
TEST_F(Layout, OnlyAnIdOfItsOwnReportsTheSize) {
    const dPtr<dUIImage> p = Make();
    p->SetEventId(7);
    const dPtr<dUIImage> w = Make(p);
    const dPtr<RecordingListener> events = Listen(w);
    w->SetSize(10, 10);
    EXPECT_TRUE(events->records.empty());
    w->SetEventId(8);
    w->SetSize(20, 10);
    ASSERT_EQ(events->Codes(), (Codes{UIEVENT_RESIZED}));
    EXPECT_EQ(events->records[0].id, 8);
}

// Anchor 0 moves a child by half of the parent's change, 2 by all of it, and 1 or an unknown value
// not at all.
TEST_F(Layout, AutomaticLayoutMovesChildrenByTheirAnchors) {
    struct Case {
        const char* what;
        std::vector<int> widths; // the parent's widths after 100
        int anchor;
        std::vector<int> xs; // the child's x after each
    };
    // Centred steps keep the half pixel that integer division drops. From x 20, width 101 gives
    // half a pixel, so x stays; 102 completes it and gives 21; 103 waits again; 104 gives 22.
    // Shrinking is symmetric: 99 leaves 20 and 98 gives 19.
    const Case cases[] = {
        {"centred, odd steps carry", {101, 102, 103, 104}, 0, {20, 21, 21, 22}},
        {"centred, by 10", {110}, 0, {25}},
        {"right", {110, 101}, 2, {30, 21}},
        {"left", {110}, 1, {20}},
        {"unknown anchor is left", {110}, 5, {20}},
        {"centred, shrinking", {99, 98}, 0, {20, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> p = Make(nullptr, 0, 0, 100, 100);
        p->SetAutoLayoutChildren(true);
        const dPtr<dUIImage> child = Make(p, 20, 30, 10, 10);
        child->SetAnchor(c.anchor, c.anchor);
        for (size_t i = 0; i < c.widths.size(); ++i) {
            // The height expression comes to the same number as the width, so both axes change
            // alike. The child starts at (20, 30), which is why y is expected to stay 10 above x
            // throughout.
            p->SetSize(c.widths[i], 100 + c.widths[i] - 100);
            EXPECT_EQ(child->GetX(), c.xs[i]) << "after width " << c.widths[i];
            EXPECT_EQ(child->GetY(), c.xs[i] + 10);
        }
    }
}

TEST_F(Layout, WithoutAutomaticLayoutChildrenStay) {
    const dPtr<dUIImage> p = Make(nullptr, 0, 0, 100, 100);
    const dPtr<dUIImage> child = Make(p, 20, 30, 10, 10);
    p->SetSize(110, 110);
    EXPECT_EQ(child->GetX(), 20);
    EXPECT_EQ(p->GetAutoLayoutChildren(), false);
}

// Switching filling on takes the parent's size at once and switches fitting off on the same
// widget. Only the size follows the parent: the child stays at (5, 6) and so reaches past the
// parent's far edges.
TEST_F(Layout, AFillingChildFollowsEveryResizeAndKeepsItsPlace) {
    const dPtr<dUIImage> p = Make(nullptr, 0, 0, 100, 80);
    const dPtr<dUIImage> child = Make(p, 5, 6, 1, 1);
    child->SetAutoFitChildren(true);
    child->SetFillParent(true);
    EXPECT_FALSE(child->GetAutoFitChildren());
    EXPECT_EQ(child->GetWidth(), 100);
    EXPECT_EQ(child->GetHeight(), 80);
    p->SetSize(300, 200);
    EXPECT_EQ(child->GetWidth(), 300);
    EXPECT_EQ(child->GetHeight(), 200);
    EXPECT_EQ(child->GetX(), 5);
    EXPECT_EQ(child->GetY(), 6);
}

// Without a parent the request is dropped, not remembered. A parent given later neither resizes
// the widget when it is attached nor when it changes size itself.
TEST_F(Layout, FillingNeedsAParentAtTheTime) {
    const dPtr<dUIImage> w = Make(nullptr, 0, 0, 10, 10);
    w->SetFillParent(true);
    EXPECT_FALSE(w->GetFillParent());
    const dPtr<dUIImage> p = Make(nullptr, 0, 0, 100, 100);
    w->SetParentImage(p);
    p->SetSize(200, 200);
    EXPECT_EQ(w->GetWidth(), 10);
}

// The fitted size is the largest far edge among the children, position plus size on each axis: a
// at (50, 40) with 10 by 10 gives 60 by 50.
TEST_F(Layout, FittingTheChildren) {
    const dPtr<dUIImage> p = Make(nullptr, 0, 0, 1, 1);
    p->SetFillParent(true); // no parent: stays off
    p->SetAutoFitChildren(true);
    const dPtr<dUIImage> a = Make(p, 0, 0, 10, 10);
    a->SetPosition(50, 40);
    EXPECT_EQ(p->GetWidth(), 60);
    EXPECT_EQ(p->GetHeight(), 50);
    const dPtr<dUIImage> b = Make(p, -30, -30, 10, 10);
    b->SetPosition(-40, -40); // far edges below zero shrink nothing
    EXPECT_EQ(p->GetWidth(), 60);
    b->SetVisible(false);
    b->SetSize(100, 5); // hidden children count
    EXPECT_EQ(p->GetWidth(), 60);
    // Until this move b ended at -40 + 100 = 60, the same as a's 50 + 10, so the width could not
    // tell them apart. At x 0 it ends at 100, which shows that the hidden child is counted.
    b->SetPosition(0, 0);
    EXPECT_EQ(p->GetWidth(), 100);
    a->Dispose(); // disposed ones do not
    // With a disposed, b alone sets the size: 0 + 100 wide and 0 + 5 high, so the height falls
    // from 50 to 5.
    p->FitToChildren();
    EXPECT_EQ(p->GetWidth(), 100);
    EXPECT_EQ(p->GetHeight(), 5);
}

TEST_F(Layout, FittingStopsAtItsOwnResize) {
    struct Case {
        const char* what;
        bool fill;
        int anchor;
    };
    // Each child would grow the parent again from inside the parent's own resize.
    const Case cases[] = {{"a filling child at x > 0", true, 1},
                          {"a right-anchored child", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> p = Make(nullptr, 0, 0, 10, 10);
        p->SetAutoLayoutChildren(true);
        const dPtr<dUIImage> child = Make(p, 5, 0, 10, 10);
        child->SetAnchor(c.anchor, 1);
        if (c.fill)
            child->SetFillParent(true);
        p->SetAutoFitChildren(true);
        // The move puts the child's far edge at 6 + 10 = 16, the least width the parent must
        // reach. If resizing the parent fitted it again, the child would grow or shift with it and
        // push the edge out further each time; the bound of 100 catches that without fixing the
        // exact width.
        child->SetPosition(6, 0);
        EXPECT_LT(p->GetWidth(), 100);
        EXPECT_GE(p->GetWidth(), 16);
    }
}

// Without flags the widget is centred in the area, (25 - 10) / 2 = 7, and x and y are added as the
// area's origin. Left wins over right and top over bottom when both are set. Division truncates
// toward zero, so an area of 5 gives -2, not -3.
TEST_F(Layout, AlignIn) {
    struct Case {
        int flags, w, h, x, y;
        int ex, ey;
    };
    const Case cases[] = {
        {0, 25, 25, 0, 0, 7, 7},
        {UIALIGN_RIGHT | UIALIGN_BOTTOM, 25, 25, 0, 0, 15, 15},
        {UIALIGN_LEFT | UIALIGN_RIGHT, 25, 25, 0, 0, 0, 7},
        {UIALIGN_TOP | UIALIGN_BOTTOM, 25, 25, 0, 0, 7, 0},
        {0, 5, 5, 0, 0, -2, -2},
        {UIALIGN_LEFT | UIALIGN_TOP, 25, 25, 30, 40, 30, 40},
        {0, 26, 27, 100, 100, 108, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " area " << c.w << "x" << c.h);
        const dPtr<dUIImage> w = Make(nullptr, 1, 1, 10, 10);
        w->AlignIn(c.flags, c.w, c.h, c.x, c.y);
        EXPECT_EQ(w->GetX(), c.ex);
        EXPECT_EQ(w->GetY(), c.ey);
    }
}

// Edges 0 to 3 are left, top, right and bottom, and each changes one axis only. Right and bottom
// measure from the parent's size, 300 - 50 - 10 = 240 and 200 - 20 - 10 = 170, so without a parent
// they do nothing. Left works without one and accepts a negative distance; edge 4 is ignored.
TEST_F(Layout, EdgeDistance) {
    struct Case {
        int edge, distance;
        bool parent;
        int ex, ey;
    };
    const Case cases[] = {
        {0, 10, true, 10, 7}, {1, 10, true, 3, 10}, {2, 10, true, 240, 7}, {3, 10, true, 3, 170},
        {4, 10, true, 3, 7},  {2, 10, false, 3, 7}, {3, 10, false, 3, 7},  {0, -4, false, -4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.edge << (c.parent ? "" : " no parent"));
        const dPtr<dUIImage> p = Make(nullptr, 0, 0, 300, 200);
        const dPtr<dUIImage> w = Make(c.parent ? p : dPtr<dUIImage>(), 3, 7, 50, 20);
        w->SetEdgeDistance(c.edge, c.distance);
        EXPECT_EQ(w->GetX(), c.ex);
        EXPECT_EQ(w->GetY(), c.ey);
    }
}

// Positions add up along the ancestors, 1000 + 10 + 3 = 1013. Once top has the root type its own
// position is left out, giving 10 + 3 = 13. The type alone decides this, whatever the widget's
// class.
TEST_F(Layout, GlobalPositionStopsBelowARootTypedAncestor) {
    const dPtr<dUIImage> top = Make(nullptr, 1000, 1000, 10, 10);
    const dPtr<dUIImage> a = Make(top, 10, 20, 10, 10);
    const dPtr<dUIImage> b = Make(a, 3, 4, 10, 10);
    EXPECT_EQ(b->GetGlobalX(), 1013);
    EXPECT_EQ(b->GetGlobalY(), 1024);
    top->SetType(UITYPE_ROOT);
    EXPECT_EQ(b->GetGlobalX(), 13);
    EXPECT_EQ(b->GetGlobalY(), 24);
}

// The arguments run left, top, right, bottom, so PadH is 1 + 3 and PadV is 2 + 4.
TEST_F(Layout, PaddingAndAlignmentAreStored) {
    const dPtr<dUIImage> w = Make();
    w->SetPadding(1, 2, 3, 4);
    EXPECT_EQ(w->PadH(), 4);
    EXPECT_EQ(w->PadV(), 6);
    EXPECT_EQ(w->PadLeft(), 1);
    EXPECT_EQ(w->PadTop(), 2);
    // Margins read from the skin atlas may be any numbers: their sums end at the int range.
    w->SetPadding(INT_MAX, INT_MIN, 1, -1);
    // INT_MAX + 1 and INT_MIN - 1 would overflow a plain int sum, which is undefined in C++; the
    // sums stop at the limits instead.
    EXPECT_EQ(w->PadH(), INT_MAX);
    EXPECT_EQ(w->PadV(), INT_MIN);
    w->SetAlign(UIALIGN_RIGHT, 3);
    EXPECT_EQ(w->GetAlign(0), UIALIGN_RIGHT);
}

// The last child is the front one. MoveToFront(nullptr) puts the widget last, while MoveToFront
// with a sibling puts it directly after that sibling. Unlike a resize, these moves are reported
// without an event id.
TEST_F(Layout, RaisingAndLowering) {
    const dPtr<dUIImage> p = Make();
    const std::vector<dPtr<dUIImage>> w = {Make(p), Make(p), Make(p)};
    const dPtr<RecordingListener> events = Listen(w[0]);
    w[0]->MoveToFront(nullptr);
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[1].Get(), w[2].Get(), w[0].Get()}));
    w[0]->MoveToFront(w[1]);
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[1].Get(), w[0].Get(), w[2].Get()}));
    w[0]->MoveToBack();
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[0].Get(), w[1].Get(), w[2].Get()}));
    EXPECT_EQ(SpriteChildren(p, w), Children(p));
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_RAISED, UIEVENT_RAISED, UIEVENT_LOWERED}));
    // Without a parent only the events.
    const dPtr<dUIImage> lone = Make();
    const dPtr<RecordingListener> loneEvents = Listen(lone);
    lone->MoveToFront(nullptr);
    lone->MoveToBack();
    EXPECT_EQ(loneEvents->Codes(), (Codes{UIEVENT_RAISED, UIEVENT_LOWERED}));
}

// Switching fitting on does not fit by itself, and setting the same position triggers nothing, so
// the width is still 0. The first real move fits the parent to 11 + 5 = 16.
TEST_F(Layout, AnUnchangedPositionDoesNotRefitTheParent) {
    const dPtr<dUIImage> p = Make(nullptr, 0, 0, 0, 0);
    const dPtr<dUIImage> child = Make(p, 10, 10, 5, 5);
    p->SetAutoFitChildren(true);
    child->SetPosition(10, 10);
    EXPECT_EQ(p->GetWidth(), 0);
    child->SetPosition(11, 10);
    EXPECT_EQ(p->GetWidth(), 16);
}

} // namespace
