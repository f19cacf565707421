/*
 * Tests how the UI root finds the widget at a point. Small trees of plain widgets are built on the
 * main layer, then the pointer is moved or FindImageAt is asked, and the answer is compared with
 * the expected widget, the root or null. Positions are relative to the parent, whose area clips
 * its children, and the top-most match wins. The mode decides what matches: a non-zero event id
 * for 0, an enabled mouse for 1, taking the wheel for 3.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

class RootHitTestTest : public UiSystemFixture {
protected:
    // Build runs after the base set-up and gives the root a size of 400 x 300, on which the points
    // below depend: (300, 250) is empty space and (500, 20) is outside.
    void SetUp() override {
        UiSystemFixture::SetUp();
        Build(400, 300, "");
    }
    // Every widget has an event id of its own, so the drop search (mode 0) counts it; the top
    // layer, full-size and above the main layer, passes mode 2 wherever nothing above it does.
    dPtr<dUIImage> Make(const dPtr<dUIImage>& parent, int x, int y, int w, int h) {
        dPtr<dUIImage> widget = MakePtr<dUIImage>(parent);
        widget->SetPosition(x, y);
        widget->SetSize(w, h);
        widget->SetEventId(++lastId);
        return widget;
    }
    // Gives a bare pointer for comparing only; it holds no reference.
    dUIImage* At(int x, int y, int mode = 0) { return root->FindImageAt(x, y, mode).Get(); }

    // Raised before use, so the first widget of a test gets 101. That keeps clear of the small
    // ids, such as 5 and 7, that tests set by hand.
    int lastId{100};
};

TEST_F(RootHitTestTest, MouseOverCountsBothFarEdges) {
    dPtr<dUIImage> button = Make(MainLayer(), 10, 10, 100, 50);
    // The button starts at (10, 10) and its far edges lie at 10 + 100 = 110 and 10 + 50 = 60. Both
    // edges still count as inside, and one pixel further does not.
    const struct {
        int x, y;
        bool over;
    } cases[] = {
        {10, 10, true},   {110, 60, true}, {111, 60, false},
        {110, 61, false}, {9, 10, false},  {60, 35, true},
    };
    for (const auto& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(root->IsImageUnderMouse(button), c.over) << c.x << ", " << c.y;
        EXPECT_EQ(button->IsMouseOver(), c.over) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(root->IsImageUnderMouse(nullptr));
}

TEST_F(RootHitTestTest, CoveredWidgetIsStillUnderTheMouse) {
    dPtr<dUIImage> below = Make(MainLayer(), 0, 0, 100, 100);
    dPtr<dUIImage> above = Make(MainLayer(), 0, 0, 100, 100);
    above->SetMouseEnabled(true);
    Move(50, 50);
    // Being under the mouse depends on the area alone, not on what lies on top, so both widgets
    // answer true.
    EXPECT_TRUE(below->IsMouseOver());
    EXPECT_TRUE(above->IsMouseOver());
    // The top-most one wins where both pass.
    EXPECT_EQ(At(50, 50), above.Get());
    EXPECT_EQ(At(50, 50, 2), root->GetTopLayer().Get());
}

TEST_F(RootHitTestTest, ParentsAreaClipsItsChildren) {
    dPtr<dUIImage> parent = Make(MainLayer(), 10, 10, 100, 100);
    // Starts at 10 + 50 = 60 and would reach 260, but the parent ends at 110. So x = 100 hits it,
    // while x = 115 is cut off and falls through to the root.
    dPtr<dUIImage> wide = Make(parent, 50, 0, 200, 20);
    Move(100, 15);
    EXPECT_TRUE(wide->IsMouseOver());
    Move(115, 15);
    EXPECT_FALSE(wide->IsMouseOver());
    EXPECT_EQ(At(100, 15), wide.Get());
    EXPECT_EQ(At(115, 15), root.Get());
}

TEST_F(RootHitTestTest, ZeroSizedParentHidesItsSubtree) {
    dPtr<dUIImage> parent = Make(MainLayer(), 10, 10, 0, 0);
    // By its own size the child would reach from 10 to 60 and hold (20, 20). The parent's empty
    // area clips it away.
    dPtr<dUIImage> child = Make(parent, 0, 0, 50, 50);
    Move(20, 20);
    EXPECT_FALSE(child->IsMouseOver());
    EXPECT_EQ(At(20, 20), root.Get());
}

TEST_F(RootHitTestTest, HiddenBranchesAreNeverEntered) {
    dPtr<dUIImage> parent = Make(MainLayer(), 0, 0, 100, 100);
    // Without an id the parent does not count in mode 0, so a miss on the child falls through to
    // the root and does not stop at the parent.
    parent->SetEventId(0);
    dPtr<dUIImage> child = Make(parent, 0, 0, 50, 50);
    EXPECT_EQ(At(10, 10, 0), child.Get());
    parent->SetVisible(false);
    EXPECT_EQ(At(10, 10, 0), root.Get());
    parent->SetVisible(true);
    child->SetVisible(false);
    EXPECT_EQ(At(10, 10, 0), root.Get());
}

TEST_F(RootHitTestTest, GrandchildOfAChildStartingLeftOfItsParent) {
    // The child's own position is its children's origin, not the clip's left edge.
    dPtr<dUIImage> parent = Make(MainLayer(), 100, 100, 100, 100);
    dPtr<dUIImage> child = Make(parent, -50, 0, 100, 100);
    // The child starts at 100 - 50 = 50, so this one spans 110 to 130 across and holds x = 115.
    // Measured from the clip's left edge, 100, it would start at 160 and wrongly take the point
    // (165, 115).
    dPtr<dUIImage> grandchild = Make(child, 60, 10, 20, 20);
    EXPECT_EQ(At(115, 115), grandchild.Get());
    EXPECT_EQ(At(165, 115), parent.Get());
    EXPECT_EQ(At(75, 115), root.Get());
}

TEST_F(RootHitTestTest, ModesDecideWhatCounts) {
    dPtr<dUIImage> panel = Make(MainLayer(), 0, 0, 200, 200);
    panel->SetEventId(5);
    panel->SetMouseEnabled(true);
    dPtr<dUIImage> plain = Make(panel, 10, 10, 50, 50);
    plain->SetEventId(0);
    dPtr<dUIImage> withId = Make(panel, 100, 10, 50, 50);
    withId->SetEventId(7);
    dPtr<dUIImage> wheel = Make(panel, 10, 100, 50, 50);
    wheel->SetWheelEnabled(true);
    dPtr<dUIImage> scroll = Make(panel, 100, 100, 50, 50);
    scroll->SetType(UITYPE_SCROLL);
    // A scroll view counts for the wheel by its type together with this style; SetWheelEnabled is
    // not called on it.
    scroll->SetStyle("ShowVScroll", true);
    dPtr<dUIImage> hiddenBar = Make(panel, 150, 150, 40, 40);
    hiddenBar->SetType(UITYPE_SCROLL);
    const struct {
        int x, y, mode;
        dUIImage* found;
    } cases[] = {
        {20, 20, 0, panel.Get()},               // id 0 on a panel with id 5
        {110, 20, 0, withId.Get()},             //
        {110, 20, 1, panel.Get()},              // not mouse-enabled itself
        {20, 20, 2, root->GetTopLayer().Get()}, // always: the top layer covers the main one
        {20, 20, 3, nullptr},                   // no wheel anywhere under the point
        {20, 110, 3, wheel.Get()},              //
        {110, 110, 3, scroll.Get()},            // a scroll view showing its vertical bar
        {160, 160, 3, nullptr},                 // a scroll view without it
        {300, 250, 0, root.Get()},              // empty space: the root's own id
        {300, 250, 1, nullptr},                 //
        {20, 20, 5, nullptr},                   // unknown modes never count
        {20, 20, -1, nullptr},                  //
        {500, 20, 2, nullptr},                  // outside the root
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.x, c.y, c.mode), c.found) << c.x << ", " << c.y << " mode " << c.mode;
}

TEST_F(RootHitTestTest, WidgetInsideAScrollViewThatTakesTheWheelWins) {
    dPtr<dUIImage> scroll = Make(MainLayer(), 0, 0, 200, 200);
    scroll->SetType(UITYPE_SCROLL);
    scroll->SetStyle("ShowVScroll", true);
    dPtr<dUIImage> inner = Make(scroll, 10, 10, 50, 50);
    // Both widgets take the wheel at (20, 20), and the inner one is found because it lies on top
    // of its parent.
    inner->SetWheelEnabled(true);
    EXPECT_EQ(At(20, 20, 3), inner.Get());
    EXPECT_EQ(At(100, 100, 3), scroll.Get());
}

TEST_F(RootHitTestTest, WheelGoesToTheWidgetFoundAndUpItsParents) {
    dPtr<dUIImage> outer = Make(MainLayer(), 0, 0, 200, 200);
    outer->SetWheelEnabled(true);
    outer->SetHoverEvents(true);
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    outer->SetEventListener(listener);
    dPtr<dUIImage> inner = Make(outer, 10, 10, 50, 50);
    // Over the wheel widget itself: it scrolls by the negated delta.
    root->RouteWheel(120, 100, 100);
    // Over nothing that takes the wheel: dropped.
    root->RouteWheel(7, 300, 250);
    ASSERT_EQ(listener->records.size(), 1u);
    EXPECT_EQ(listener->records[0].code, UIEVENT_WHEEL);
    EXPECT_EQ(listener->records[0].a, -120);
    // The root's own wheel uses the pointer.
    Move(20, 20);
    // The pointer is over inner, which does not take the wheel, so outer gets the event. The delta
    // is negated again, from -4 to 4.
    root->OnWheel(-4);
    ASSERT_EQ(listener->records.size(), 2u);
    EXPECT_EQ(listener->records[1].a, 4);
}

TEST_F(RootHitTestTest, FarAwayPositionsAreHeldAtTheIntRange) {
    // Adding up these positions in plain int would overflow, which is undefined for signed values,
    // and a wrapped result could land on the screen. The child lies INT_MAX beyond a parent that
    // is itself near INT_MAX, and inside lies INT_MIN from a parent at -100. Held at the range's
    // ends, both stay out of reach, while negative covers the whole root.
    dPtr<dUIImage> far = Make(MainLayer(), INT_MAX - 10, INT_MAX - 10, 100, 100);
    dPtr<dUIImage> child = Make(far, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    dPtr<dUIImage> negative = Make(MainLayer(), -100, -100, INT_MAX, INT_MAX);
    dPtr<dUIImage> inside = Make(negative, INT_MIN, 0, 10, 10);
    EXPECT_EQ(At(20, 20), negative.Get());
    Move(399, 299);
    EXPECT_FALSE(child->IsMouseOver());
    EXPECT_FALSE(inside->IsMouseOver());
    EXPECT_TRUE(negative->IsMouseOver());
}

TEST_F(RootHitTestTest, EmptyClipAnswersNothing) {
    // The first clip has its left and right edges both at 10, the second its top and bottom. The
    // third clip is a proper one, but there is no widget to search.
    EXPECT_EQ(root->HitTest(5, 5, 0, 0, 10, 0, 10, 10, root, 2, nullptr), nullptr);
    EXPECT_EQ(root->HitTest(5, 5, 0, 0, 0, 10, 10, 10, root, 2, nullptr), nullptr);
    EXPECT_EQ(root->HitTest(5, 5, 0, 0, 0, 0, 10, 10, nullptr, 2, nullptr), nullptr);
}

} // namespace
