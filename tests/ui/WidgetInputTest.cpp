// Mouse and key input through the platform's dispatch and the handlers a widget installs:
// press, release, click, double click, drags, hover, the wheel and keys; under a root, the
// over-widget test.
#include "UiFixture.h"

#include "dUIImageCanDrag.h"

#include <vector>

namespace {

// Each test starts with a parentless, mouse-enabled widget at window (100, 100), 50 by 40, and a
// listener recording its events. Press, Move and Release take window points while MoveHandlerMove
// and DispatchMouse take widget-relative ones, so window (110, 120) and widget (10, 20) are the
// same spot throughout.
class Input : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        w = Make(nullptr, 100, 100, 50, 40);
        w->SetMouseEnabled(true);
        events = Listen(w);
    }
    dPtr<dUIImage> w;
    dPtr<RecordingListener> events;
};

using Codes = std::vector<int>;

TEST_F(Input, PressAndReleaseClick) {
    EXPECT_TRUE(Press(110, 120));
    // A press takes the platform's capture and installs a move handler; the release has to undo
    // both, or later moves would still go to this widget.
    EXPECT_EQ(platform.GetCapture().Get(), SpriteOf(w));
    EXPECT_TRUE(SpriteOf(w)->GetMoveHandler());
    EXPECT_TRUE(Release(112, 121));
    EXPECT_FALSE(platform.GetCapture());
    EXPECT_FALSE(SpriteOf(w)->GetMoveHandler());
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP, UIEVENT_CLICK}));
    // Events carry widget-relative positions: 110 - 100 = 10 and 120 - 100 = 20. The click, in
    // record 2, carries the point of the release (12, 21), not that of the press.
    EXPECT_EQ(events->records[0].a, 10);
    EXPECT_EQ(events->records[0].b, 20);
    EXPECT_EQ(events->records[2].a, 12);
    EXPECT_EQ(events->records[2].b, 21);
}

TEST_F(Input, AReleaseFarAwayAfterTheWidgetsOwnPressIsStillAClick) {
    Press(110, 120);
    // The point is far outside the widget's 100..150 by 100..140 area. The release still arrives
    // because of the capture, and the click depends on the earlier press, not on where the button
    // comes up.
    Release(700, 500);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP, UIEVENT_CLICK}));
}

TEST_F(Input, UnderCaptureMovesReachTheMouseHandlerAndDragNothing) {
    w->SetHoverEvents(true);
    Press(110, 120);
    // The captured sprite takes the move, hence true, but a drag comes only through the move
    // handler. No hover event is recorded either, although hover events are on.
    EXPECT_TRUE(Move(130, 125));
    Release(130, 125);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP, UIEVENT_CLICK}));
}

TEST_F(Input, AMoveThroughTheMoveHandlerIsADragAndNoClick) {
    w->SetHoverEvents(true);
    Press(110, 120);
    // Calls the move handler directly with the very point of the press. Even this drag of no
    // distance turns the coming release into one without a click.
    EXPECT_EQ(MoveHandlerMove(w, 10, 20), 1); // no threshold: 0 pixels is a drag
    EXPECT_EQ(MoveHandlerMove(w, 13, 18), 1);
    Release(113, 118);
    EXPECT_EQ(events->Codes(),
              (Codes{UIEVENT_LEFT_DOWN, UIEVENT_DRAG, UIEVENT_DRAG, UIEVENT_LEFT_UP}));
    // Drag events carry the movement, not the position: from (10, 20) to (13, 18) is 3 and -2.
    EXPECT_EQ(events->records[2].a, 3);
    EXPECT_EQ(events->records[2].b, -2);
}

TEST_F(Input, DragDeltasAreThePointersMovementSinceTheLastMove) {
    const dPtr<dUIImageCanDrag> d = Make<dUIImageCanDrag>(nullptr, 100, 300, 50, 40);
    d->SetMouseEnabled(true);
    const dPtr<RecordingListener> moved = Listen(d);
    struct Case {
        const char* what;
        bool canDrag;
        std::vector<int> relativeX; // pointer x relative to the widget at each move
        std::vector<int> widgetX;   // the widget's x after each move
    };
    // The pointer goes from window x 105 to 115 to 125. A widget that follows it keeps the
    // grab point; one that stays sees the pointer move away.
    const Case cases[] = {
        {"follows", true, {15, 15}, {110, 120}},
        {"stays", false, {15, 25}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "follows" case leaves the widget at x 120, so each case has to put it back before
        // pressing at window x 105.
        d->SetPosition(100, 300);
        d->SetStyle("CanDrag", c.canDrag);
        moved->Clear();
        Press(105, 310);
        for (size_t i = 0; i < c.relativeX.size(); ++i) {
            // When following, the first move has the pointer at 115 - 100 = 15 and takes the
            // widget to 110; the second is again 125 - 110 = 15. When staying, the second is 125 -
            // 100 = 25. Comparing relative positions alone would give 0 for the second move of a
            // following widget, yet both cases must report 10 twice.
            MoveHandlerMove(d, c.relativeX[i], 10);
            EXPECT_EQ(d->GetX(), c.widgetX[i]);
        }
        Release(125, 310);
        std::vector<int> deltas;
        for (const RecordingListener::Record& r : moved->records)
            if (r.code == UIEVENT_DRAG_MOVED)
                deltas.push_back(r.a);
        EXPECT_EQ(deltas, (std::vector<int>{10, 10}));
    }
}

TEST_F(Input, DoubleClick) {
    w->SetDoubleClickEnabled(true);
    constexpr uint32_t kWindow = dUIImage::kDoubleClickWindowMs;
    struct Case {
        const char* what;
        uint32_t first, second; // clock at the two presses
        int dx;                 // the second press this far from the first
        bool moveBetween;
        int secondCode;
    };
    // The window excludes its end: kWindow - 1 ms still counts, kWindow does not. The clock is an
    // unsigned 32-bit count, so elapsed time has to survive overflow: 0x80000010 - 0x7FFFFF00 is
    // 272 ms and 0x00000050 - 0xFFFFFF00 wraps to 336 ms. Going back from 5000 to 4990 wraps to a
    // huge difference, which is no double click.
    const Case cases[] = {
        {"just inside the window", 5000, 5000 + kWindow - 1, 0, false, UIEVENT_DOUBLE_CLICK},
        {"at the window's end", 5000, 5000 + kWindow, 0, false, UIEVENT_LEFT_DOWN},
        {"one pixel off", 5000, 5000 + kWindow / 2, 1, false, UIEVENT_LEFT_DOWN},
        {"a move between", 5000, 5000 + kWindow / 2, 0, true, UIEVENT_LEFT_DOWN},
        {"across the sign change", 0x7FFFFF00u, 0x80000010u, 0, false, UIEVENT_DOUBLE_CLICK},
        {"across the wrap", 0xFFFFFF00u, 0x00000050u, 0, false, UIEVENT_DOUBLE_CLICK},
        {"backwards", 5000, 4990, 0, false, UIEVENT_LEFT_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock = c.first;
        Press(110, 120);
        // The move goes to the press point itself, so it is the move as such, not a distance, that
        // rules out the double click.
        if (c.moveBetween)
            MoveHandlerMove(w, 10, 20);
        Release(110, 120);
        // Dropping the first click's events makes record 0 the outcome of the second press.
        events->Clear();
        clock = c.second;
        Press(110 + c.dx, 120);
        Release(110 + c.dx, 120);
        ASSERT_FALSE(events->records.empty());
        EXPECT_EQ(events->records[0].code, c.secondCode);
        // A third press at once starts anew.
        events->Clear();
        if (c.secondCode == UIEVENT_DOUBLE_CLICK) {
            // Clock and point are the same as for the second press, so only the double click
            // having used up the earlier press makes this one plain.
            Press(110, 120);
            Release(110, 120);
            EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP, UIEVENT_CLICK}));
        }
        // Far apart in time before the next case.
        clock += 100000;
        // This click replaces the remembered press with one far from any case's first time, so
        // that the next case's first press cannot pair with it. That holds even when the clock
        // then steps back to 5000.
        Press(110, 120);
        Release(110, 120);
    }
}

TEST_F(Input, TheSecondPressOfADoubleClickIsNoPressInside) {
    w->SetDoubleClickEnabled(true);
    Press(110, 120);
    Release(110, 120);
    events->Clear();
    clock += dUIImage::kDoubleClickWindowMs / 2;
    Press(110, 120);
    Release(110, 120);
    // The double click stands in place of the left-down event, and its release finds no press to
    // complete, so no second click follows.
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_DOUBLE_CLICK, UIEVENT_LEFT_UP}));
}

TEST_F(Input, ADisabledWidgetTakesPressesAndIgnoresThem) {
    w->SetEnabled(false);
    w->SetHoverEvents(true);
    Move(110, 120);
    EXPECT_TRUE(w->IsHovered());
    // A disabled widget still takes the press, but neither it nor the drag or the hover-over is
    // reported.
    EXPECT_TRUE(Press(110, 120));
    MoveHandlerMove(w, 20, 20);
    Release(110, 120);
    w->DispatchMouse(nullptr, kSpriteMouseRightDown, 1, 2);
    w->DispatchMouse(nullptr, kSpriteMouseRightUp, 1, 2);
    Move(700, 500);
    // The releases and the mouse-out do come through. The buttons differ: the right release is
    // followed by a click, the left one is not.
    EXPECT_EQ(events->Codes(),
              (Codes{UIEVENT_LEFT_UP, UIEVENT_RIGHT_UP, UIEVENT_RIGHT_CLICK, UIEVENT_MOUSE_OUT}));
}

TEST_F(Input, AReleaseWithoutThePressIsNoClick) {
    // Dispatched straight to the widget, with no press before it: the release is reported, the
    // click withheld.
    EXPECT_EQ(w->DispatchMouse(nullptr, kSpriteMouseLeftUp, 3, 4), 0);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_UP}));
}

TEST_F(Input, RightButton) {
    struct Case {
        const char* what;
        bool move;
        Codes codes;
    };
    const Case cases[] = {
        {"click", false, {UIEVENT_RIGHT_DOWN, UIEVENT_RIGHT_UP, UIEVENT_RIGHT_CLICK}},
        {"drag", true, {UIEVENT_RIGHT_DOWN, UIEVENT_RIGHT_DRAG, UIEVENT_RIGHT_UP}},
    };
    w->SetHoverEvents(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->Clear();
        // The right button follows the left one's pattern: the press returns 1 and takes the
        // capture, the release returns 0 and gives it up, and a drag in between suppresses the
        // click.
        EXPECT_EQ(w->DispatchMouse(nullptr, kSpriteMouseRightDown, 4, 4), 1);
        EXPECT_EQ(platform.GetCapture().Get(), SpriteOf(w));
        if (c.move)
            MoveHandlerMove(w, 9, 4);
        EXPECT_EQ(w->DispatchMouse(nullptr, kSpriteMouseRightUp, 9, 4), 0);
        EXPECT_FALSE(platform.GetCapture());
        EXPECT_FALSE(SpriteOf(w)->GetMoveHandler());
        EXPECT_EQ(events->Codes(), c.codes);
    }
}

TEST_F(Input, ReleasingOneButtonKeepsTheCaptureWhileTheOtherIsHeld) {
    Press(110, 120);
    w->DispatchMouse(nullptr, kSpriteMouseRightDown, 10, 20);
    w->DispatchMouse(nullptr, kSpriteMouseRightUp, 10, 20);
    // Both buttons share one capture and one move handler, which last until no button is down.
    // Dropping them at the right release would cut off the left button's drag.
    EXPECT_EQ(platform.GetCapture().Get(), SpriteOf(w));
    EXPECT_TRUE(SpriteOf(w)->GetMoveHandler());
    Release(110, 120);
    EXPECT_FALSE(platform.GetCapture());
}

TEST_F(Input, HoverOverAndOut) {
    w->SetHoverEvents(true);
    Move(110, 120);
    EXPECT_TRUE(w->IsHovered());
    // Moving within the widget sends nothing new; over and out are reported only on entering and
    // leaving.
    Move(111, 120);
    Move(10, 10);
    EXPECT_FALSE(w->IsHovered());
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_MOUSE_OVER, UIEVENT_MOUSE_OUT}));
    // Without the option the widget is still hovered, silently.
    w->SetHoverEvents(false);
    events->Clear();
    Move(110, 120);
    EXPECT_TRUE(w->IsHovered());
    EXPECT_TRUE(events->records.empty());
}

TEST_F(Input, TurningTheMouseOffLeavesTheHover) {
    w->SetHoverEvents(true);
    Move(110, 120);
    Press(110, 120);
    w->SetMouseEnabled(false);
    EXPECT_FALSE(w->IsMouseEnabled());
    // Switching the mouse off ends the hover with a mouse-out event and drops the capture, but the
    // interrupted press gets neither a release nor a click event.
    EXPECT_FALSE(w->IsHovered());
    EXPECT_FALSE(platform.GetCapture());
    EXPECT_FALSE(SpriteOf(w)->GetMouseHandler());
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_MOUSE_OVER, UIEVENT_LEFT_DOWN, UIEVENT_MOUSE_OUT}));
    // Transparent to the mouse now.
    EXPECT_FALSE(Press(110, 120));
}

TEST_F(Input, HidingDuringAPressReleasesItAndItsMoveHandler) {
    w->SetHoverEvents(true);
    Press(110, 120);
    w->SetVisible(false);
    EXPECT_FALSE(platform.GetCapture());
    EXPECT_FALSE(SpriteOf(w)->GetMoveHandler());
    w->SetVisible(true);
    // The move no longer reaches the widget (only its hover does), and a drag would not start
    // anyway.
    EXPECT_FALSE(Move(120, 120));
    // Hands the widget a move past its handler, 10 pixels from the press. No drag results because
    // hiding also made it forget the held button.
    w->ProcessTrackedMove(nullptr, kSpriteMouseMove, 20, 20);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN, UIEVENT_MOUSE_OVER}));
}

TEST_F(Input, TrackingTheMouseAlwaysKeepsItsMoveHandler) {
    w->SetTrackMouseAlways(true);
    EXPECT_TRUE(w->GetTrackMouseAlways());
    const dPtr<dInterface::dSpriteFunction> handler = SpriteOf(w)->GetMoveHandler();
    // Needed for the comparison below: two null handlers would compare equal and prove nothing.
    ASSERT_TRUE(handler);
    Press(110, 120);
    Release(110, 120);
    w->SetVisible(false);
    w->SetVisible(true);
    // Press, release, hiding and showing must leave the same handler object in place, not merely
    // some handler.
    EXPECT_EQ(SpriteOf(w)->GetMoveHandler().Get(), handler.Get());
    EXPECT_TRUE(Move(120, 120));
    w->SetTrackMouseAlways(false);
    EXPECT_FALSE(SpriteOf(w)->GetMoveHandler());
}

TEST_F(Input, APressRaisesTheFirstMouseEnabledAncestorUnderARaisingParent) {
    const dPtr<dUIImage> layer = Make(nullptr, 0, 300, 400, 200);
    layer->SetRaiseChildrenOnPress(true);
    const dPtr<dUIImage> back = Make(layer, 0, 0, 100, 100);
    const dPtr<dUIImage> front = Make(layer, 200, 0, 100, 100);
    const dPtr<dUIImage> inner = Make(back, 0, 0, 50, 50);
    inner->SetMouseEnabled(true);
    const dPtr<RecordingListener> raised = Listen(back);
    // Window (10, 310) is (10, 10) in the layer, which starts at y 300, so the press lands on
    // inner, inside back.
    Press(10, 310);
    Release(10, 310);
    // inner's parent does not raise; back is not mouse-enabled: nothing moves.
    EXPECT_EQ(Children(layer), (std::vector<dUIImage*>{back.Get(), front.Get()}));
    back->SetMouseEnabled(true);
    Press(10, 310);
    Release(10, 310);
    // Now the walk up from inner finds back, whose parent raises: back moves to the end of the
    // layer's children and is told so once, though the press itself went to inner.
    EXPECT_EQ(Children(layer), (std::vector<dUIImage*>{front.Get(), back.Get()}));
    EXPECT_EQ(raised->Codes(), (Codes{UIEVENT_RAISED}));
}

TEST_F(Input, TheWheelBubblesToTheNearestWidgetThatTakesIt) {
    const dPtr<dUIImage> grand = Make();
    const dPtr<dUIImage> parent = Make(grand);
    const dPtr<dUIImage> child = Make(parent);
    const dPtr<RecordingListener> wheel = Listen(grand);
    EXPECT_EQ(child->BubbleWheel(3), 0);
    grand->SetWheelEnabled(true);
    EXPECT_TRUE(grand->GetWheelEnabled());
    EXPECT_EQ(child->BubbleWheel(3), 1);
    // The return value says that a widget took the wheel, not that its listener heard of it.
    EXPECT_TRUE(wheel->records.empty()); // hover events off
    grand->SetHoverEvents(true);
    EXPECT_EQ(child->BubbleWheel(3), 1);
    ASSERT_EQ(wheel->Codes(), (Codes{UIEVENT_WHEEL}));
    // The event carries the wheel amount with its sign turned: 3 arrives as -3.
    EXPECT_EQ(wheel->records[0].a, -3);
}

TEST_F(Input, Keys) {
    struct Case {
        int code;
        int result;
        Codes codes;
    };
    // For text input the result is whatever the listener sets during the event, here 5. Codes 16
    // and 17 are reported but return 0, and their events leave out the text passed in.
    const Case cases[] = {
        {kSpriteKey, 1, {UIEVENT_KEY}},
        {kSpriteKey11, 1, {UIEVENT_KEY_11}},
        {kSpriteTextInput, 5, {UIEVENT_TEXT_INPUT}},
        {kSpriteKey16, 0, {UIEVENT_KEY_16}},
        {kSpriteKey17, 0, {UIEVENT_KEY_17}},
        {12, 0, {}}, // any other code
    };
    dUIImage* widget = w.Get();
    events->onEvent = [widget](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_TEXT_INPUT)
            widget->SetInputResult(5);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        events->Clear();
        EXPECT_EQ(w->DispatchKey(nullptr, c.code, 65, "A"), c.result);
        EXPECT_EQ(events->Codes(), c.codes);
        if (!events->records.empty())
            EXPECT_EQ(events->records[0].text,
                      c.code == kSpriteKey16 || c.code == kSpriteKey17 ? "" : "A");
    }
    w->SetEventListener(nullptr);
    // With no listener to set a result the answer is 0; the 5 set during the loop must not linger.
    EXPECT_EQ(w->DispatchKey(nullptr, kSpriteTextInput, 0, "x"), 0);
}

TEST_F(Input, TheKeyHandlerForwardsToDispatchKey) {
    w->SetKeyEnabled(true);
    const dPtr<dInterface::dSpriteFunction> handler = SpriteOf(w)->GetKeyHandler();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->OnKey(nullptr, kSpriteKey, 66, "B"), 1);
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_KEY}));
    w->SetKeyEnabled(false);
    EXPECT_FALSE(SpriteOf(w)->GetKeyHandler());
}

TEST_F(Input, ListenerDisposingTheWidgetOnPress) {
    dUIImage* widget = w.Get();
    events->onEvent = [widget](dPtr<dUIEvent> e) {
        if (e->code == UIEVENT_LEFT_DOWN)
            widget->Dispose();
    };
    // The widget is disposed in the middle of its own press dispatch. The press still counts as
    // taken, but the capture must not outlive the widget, and the later release finds nothing to
    // take it.
    EXPECT_TRUE(Press(110, 120));
    EXPECT_TRUE(w->IsDisposed());
    EXPECT_FALSE(platform.GetCapture());
    EXPECT_FALSE(Release(110, 120));
    EXPECT_EQ(events->Codes(), (Codes{UIEVENT_LEFT_DOWN}));
}

TEST_F(Input, WithoutARootTheMouseIsNeverOver) {
    Move(110, 120);
    // The pointer is inside the widget, yet without a root the test answers false. The relative
    // mouse position works regardless: 110 - 100 = 10.
    EXPECT_FALSE(w->IsMouseOver());
    EXPECT_EQ(w->GetImageMouseX(), 10);
    EXPECT_EQ(w->GetImageMouseY(), 20);
}

// ---- Under a root -------------------------------------------------------------------------------

using InputUnderRoot = UiSystemFixture;

TEST_F(InputUnderRoot, IsMouseOverCountsBothEdges) {
    const dPtr<dUIImage> w = MouseWidget(10, 10, 100, 50);
    struct Case {
        int x, y;
        bool over;
    };
    // Left and right edges both count: 10 and 10 + 100 = 110 are over, 9 and 111 are not. Likewise
    // the bottom edge at 10 + 50 = 60 is still over.
    const Case cases[] = {{10, 10, true}, {110, 60, true}, {111, 60, false}, {9, 30, false}};
    for (const Case& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(w->IsMouseOver(), c.over) << c.x << "," << c.y;
    }
}

} // namespace
