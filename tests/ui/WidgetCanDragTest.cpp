// The draggable base without a root: it moves by the drag's delta when its style says so, and
// reports every drag; under a root, the clamp that keeps it inside its parent.
#include "UiFixture.h"

#include "dUIImageCanDrag.h"

#include <vector>

namespace {

using CanDrag = UiFixture;

TEST_F(CanDrag, MovesByTheDeltaOnlyWithItsStyle) {
    struct Case {
        const char* what;
        bool style;
        bool parent;
        int x, y;
    };
    // Without a root there is no clamp, with or without a parent.
    const Case cases[] = {
        {"style, no parent", true, false, -45, 300},
        {"style, parent", true, true, -45, 300},
        {"no style", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> p = Make(nullptr, 0, 0, 300, 200);
        const dPtr<dUIImageCanDrag> w =
            Make<dUIImageCanDrag>(c.parent ? p : dPtr<dUIImage>(), 0, 0, 50, 20);
        w->SetStyle("CanDrag", c.style);
        w->SetHoverEvents(true);
        const dPtr<RecordingListener> events = Listen(w);
        w->OnDrag(-45, 300);
        EXPECT_EQ(w->GetX(), c.x);
        EXPECT_EQ(w->GetY(), c.y);
        // The drag is reported as moved, never as the base's UIEVENT_DRAG.
        ASSERT_EQ(events->Codes(), (std::vector<int>{UIEVENT_DRAG_MOVED}));
        EXPECT_EQ(events->records[0].a, -45);
        EXPECT_EQ(events->records[0].b, 300);
    }
}

// ---- Under a root -------------------------------------------------------------------------------

using CanDragUnderRoot = UiSystemFixture;

TEST_F(CanDragUnderRoot, TheDragClampKeepsTenPixelsInside) {
    const dPtr<dUIImage> parent = MouseWidget(0, 0, 300, 200);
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

} // namespace
