// Effects without a root: opacity, grey and colour transforms, hover fade, flashing with its
// timer and suspension, and the tree-visibility events; under a root, hover fade and flashing
// by frames.
#include "UiFixture.h"

#include "dUIColorTransform.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Effects = UiFixture;
using Codes = std::vector<int>;

TEST_F(Effects, Opacity) {
    const dPtr<dUIImage> w = Make();
    EXPECT_EQ(w->GetAlpha(), 255);
    struct Case {
        float fraction;
        int alpha;
    };
    // The fraction is scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 127. Values
    // outside 0 to 1 are clamped, and a NaN, which fails every ordered comparison, must end as 0.
    const Case fractions[] = {{0.5f, 127}, {1.0f, 255}, {0.0f, 0},         {0.8f, 204},
                              {2.0f, 255}, {-1.0f, 0},  {std::nanf(""), 0}};
    for (const Case& c : fractions) {
        w->SetAlphaF(c.fraction);
        EXPECT_EQ(w->GetAlpha(), c.alpha) << c.fraction;
    }
    w->SetAlpha(300, 0);
    EXPECT_EQ(w->GetAlpha(), 255);
    w->SetAlpha(-1, 0);
    EXPECT_EQ(w->GetAlpha(), 0);
}

TEST_F(Effects, GreyIsOneColourTransform) {
    const dPtr<dUIImage> w = Make();
    EXPECT_FALSE(w->GetColorTransform());
    w->SetGray(true);
    const dPtr<dUIColorTransform> grey = w->GetColorTransform();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->saturation, -100);
    EXPECT_EQ(grey->brightness, 0);
    // Asking for grey twice keeps the same transform object instead of building a second one.
    w->SetGray(true);
    EXPECT_EQ(w->GetColorTransform().Get(), grey.Get());
    EXPECT_TRUE(w->IsGray());
    // Turning grey off removes whatever transform is there.
    w->SetColorTransform(MakePtr<dUIColorTransform>(10, 0, 0, 0));
    w->SetGray(false);
    EXPECT_FALSE(w->GetColorTransform());
    EXPECT_FALSE(w->IsGray());
}

// With no root there is no pointer position to be under, so the widget starts faded out. Turning
// the fade off clears the flag only; the opacity stays at 0 until someone sets it.
TEST_F(Effects, HoverFadeWithoutARootStartsInvisible) {
    const dPtr<dUIImage> w = Make();
    w->SetHoverFade(true);
    EXPECT_TRUE(w->GetHoverFade());
    EXPECT_EQ(w->GetAlpha(), 0);
    w->SetHoverFade(false);
    EXPECT_FALSE(w->GetHoverFade());
    EXPECT_EQ(w->GetAlpha(), 0);
}

// Exposes the flash counters.
class Flasher : public dUIImage {
public:
    explicit Flasher(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}
    int Remaining() const { return m_flashRemaining; }
    int Period() const { return m_flashPeriod; }
    int Elapsed() const { return m_flashElapsed; }
};

// A count of 0 means 4 cycles, while a negative or very large count becomes 0x3fffffff. A period
// of 0 or less becomes 500 ms. The period is half a cycle: opacity rises during the first half and
// falls during the second. Elapsed time starts at one full period, which is the top of the cycle,
// so a widget that was at opacity 0 is at 255 as soon as the flash starts.
TEST_F(Effects, StartFlashCountsCyclesAndPeriods) {
    struct Case {
        int count, period;
        int remaining, halfCycle;
    };
    const Case cases[] = {
        {0, 0, 4, 500},   {-1, 300, 0x3fffffff, 300},       {3, 20, 3, 20},
        {5, -20, 5, 500}, {0x7fffffff, 10, 0x3fffffff, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << ", " << c.period);
        const dPtr<Flasher> w = Make<Flasher>();
        w->SetAlpha(0, 0);
        w->StartFlash(c.count, c.period, 0, 0);
        EXPECT_EQ(w->Remaining(), c.remaining);
        EXPECT_EQ(w->Period(), c.halfCycle);
        EXPECT_EQ(w->Elapsed(), c.halfCycle);
        EXPECT_TRUE(w->HasFlashTimer());
        EXPECT_EQ(w->GetAlpha(), 255);
        w->StopFlash(0, 0);
    }
}

TEST_F(Effects, AHiddenWidgetSuspendsItsFlash) {
    const dPtr<dUIImage> parent = Make();
    const dPtr<Flasher> w = Make<Flasher>(parent);
    parent->SetVisible(false);
    // Starting under a hidden parent stores the flash without a timer. Toggling the widget's own
    // visibility once the parent is shown then starts it.
    w->StartFlash(2, 100, 0, 0);
    EXPECT_FALSE(w->HasFlashTimer()); // not visible in the tree
    EXPECT_EQ(RunningTimers(), 0);
    parent->SetVisible(true);
    w->SetVisible(false);
    w->SetVisible(true);
    EXPECT_TRUE(w->HasFlashTimer());
    EXPECT_EQ(RunningTimers(), 1);
    w->SetAlpha(10, 0);
    w->SetVisible(false);
    EXPECT_FALSE(w->HasFlashTimer());
    EXPECT_EQ(RunningTimers(), 0);
    // Suspending drops the timer but keeps the cycles still to run, so the flash can be resumed
    // later.
    EXPECT_EQ(w->Remaining(), 2);
    w->SetVisible(true);
    EXPECT_TRUE(w->HasFlashTimer());
    EXPECT_EQ(w->GetAlpha(), 255); // resumed at full opacity
}

TEST_F(Effects, StopFlashEndsARunningOrSuspendedFlash) {
    struct Case {
        const char* what;
        bool hide;
    };
    const Case cases[] = {{"running", false}, {"suspended", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<Flasher> w = Make<Flasher>();
        w->StartFlash(3, 100, 0, 0);
        if (c.hide)
            w->SetVisible(false);
        w->StopFlash(0, 0);
        EXPECT_EQ(w->Remaining(), 0);
        EXPECT_EQ(w->GetAlpha(), 0); // left invisible
        // Showing the widget is what resumes a suspended flash, so this proves that StopFlash
        // discarded the stored cycles and did not merely stop a timer.
        w->SetVisible(true);
        EXPECT_FALSE(w->HasFlashTimer());
        EXPECT_EQ(RunningTimers(), 0);
    }
    // Without a flash it does nothing.
    const dPtr<Flasher> idle = Make<Flasher>();
    idle->StopFlash(0, 0);
    EXPECT_EQ(idle->GetAlpha(), 255);
}

// Ticks alone do not move a flash on. Elapsed time stays at its starting value of one period, 100,
// however often the timer fires; in the tests under a root, Frame supplies the time and the tick
// that follows applies it.
TEST_F(Effects, WithoutARootAFlashDoesNotAdvance) {
    const dPtr<Flasher> w = Make<Flasher>();
    w->StartFlash(1, 100, 0, 0);
    for (int i = 0; i < 5; ++i)
        TickTimers();
    EXPECT_EQ(w->Elapsed(), 100);
    EXPECT_EQ(w->Remaining(), 1);
    EXPECT_EQ(w->GetAlpha(), 255);
}

TEST_F(Effects, DisposalStopsTheFlashTimer) {
    const dPtr<Flasher> w = Make<Flasher>();
    w->StartFlash(0, 0, 0, 0);
    w->Dispose();
    EXPECT_FALSE(w->HasFlashTimer());
    EXPECT_EQ(RunningTimers(), 0);
    // Hiding and showing would restart a suspended flash; on a disposed widget it must start no
    // timer.
    w->SetVisible(false);
    w->SetVisible(true);
    EXPECT_EQ(RunningTimers(), 0);
}

// Asking for these events also marks the ancestors, which get them too. The tree under p has a
// child of its own that is hidden, one that is disposed and one that never asked, so each reason
// for being left out is tested separately.
TEST_F(Effects, TreeVisibilityEvents) {
    const dPtr<dUIImage> top = Make();
    const dPtr<dUIImage> p = Make(top);
    const dPtr<dUIImage> shown = Make(p);
    const dPtr<dUIImage> hidden = Make(p);
    const dPtr<dUIImage> disposed = Make(p);
    const dPtr<dUIImage> deep = Make(shown);
    const dPtr<dUIImage> quiet = Make(p); // never asked
    for (const dPtr<dUIImage>& w : {hidden, disposed, deep})
        w->SetTreeVisibilityEvents(true);
    // Every ancestor asks as well.
    EXPECT_TRUE(shown->GetTreeVisibilityEvents());
    EXPECT_TRUE(p->GetTreeVisibilityEvents());
    EXPECT_TRUE(top->GetTreeVisibilityEvents());
    EXPECT_FALSE(quiet->GetTreeVisibilityEvents());
    // Both states are set before the listeners are attached, so these changes do not show up in
    // the recorded order.
    hidden->SetVisible(false);
    disposed->SetDisposed(true);

    std::vector<std::pair<dUIImage*, int>> order;
    std::vector<dPtr<RecordingListener>> listeners;
    for (const dPtr<dUIImage>& w : {p, shown, hidden, disposed, deep, quiet}) {
        const dPtr<RecordingListener> l = Listen(w);
        dUIImage* widget = w.Get();
        l->onEvent = [&order, widget](dPtr<dUIEvent> e) {
            if (e->code == UIEVENT_TREE_VISIBILITY)
                order.push_back({widget, e->a});
        };
        listeners.push_back(l);
    }
    // Delivery is depth first, a parent before its children: p, shown, then deep below shown, then
    // hidden.
    p->SetVisible(false);
    using Seen = std::vector<std::pair<dUIImage*, int>>;
    // Hiding reaches the hidden child too, the disposed one never.
    EXPECT_EQ(order, (Seen{{p.Get(), 0}, {shown.Get(), 0}, {deep.Get(), 0}, {hidden.Get(), 0}}));
    order.clear();
    p->SetVisible(true);
    // The hidden child is missing this time because its own flag still hides it, so showing p does
    // not make it visible.
    EXPECT_EQ(order, (Seen{{p.Get(), 1}, {shown.Get(), 1}, {deep.Get(), 1}}));

    // Off clears only the widget's own events.
    order.clear();
    shown->SetTreeVisibilityEvents(false);
    p->SetVisible(false);
    // The event still passes through the widget that opted out and reaches deep below it.
    EXPECT_EQ(order, (Seen{{p.Get(), 0}, {deep.Get(), 0}, {hidden.Get(), 0}}));
    // The callbacks refer to a local vector, while the widgets and their listeners live on until
    // TearDown disposes them. Clearing the callbacks keeps a late event from writing to a vector
    // that is gone.
    for (const dPtr<RecordingListener>& l : listeners)
        l->onEvent = nullptr;
    // Disposal passes over a disposed child, which would keep holding p.
    p->RemoveChild(disposed);
}

TEST_F(Effects, VisibleInTreeNeedsEveryAncestor) {
    const dPtr<dUIImage> a = Make();
    const dPtr<dUIImage> b = Make(a);
    const dPtr<dUIImage> c = Make(b);
    EXPECT_TRUE(c->IsVisibleInTree());
    a->SetVisible(false);
    EXPECT_FALSE(c->IsVisibleInTree());
    // IsVisible reports the widget's own flag, which hiding an ancestor leaves alone.
    EXPECT_TRUE(c->IsVisible());
}

// ---- Hover fade and flashing by frames, under a root --------------------------------------------

using EffectsUnderRoot = UiSystemFixture;

TEST_F(EffectsUnderRoot, HoverFade) {
    const dPtr<dUIImage> w = MouseWidget(10, 10, 100, 50);
    Move(20, 20);
    w->SetHoverFade(true);
    EXPECT_EQ(w->GetAlpha(), 255); // under the pointer
    Move(300, 300);
    int previous = 255;
    // Each 40 ms frame away from the pointer takes 20 off the opacity: 255, 235, 215, 195.
    for (int i = 0; i < 3; ++i) {
        Frame(40);
        EXPECT_EQ(w->GetAlpha(), previous - 20);
        previous = w->GetAlpha();
    }
    w->SetHoverFade(false);
    Frame(40);
    EXPECT_EQ(w->GetAlpha(), previous); // the root forgot it

    w->SetAlpha(255, 0);
    w->SetHoverFade(true);
    EXPECT_EQ(w->GetAlpha(), 0); // away from the pointer
    Move(20, 20);
    Frame(40);
    // Fading in uses the same step, so one frame under the pointer goes from 0 to 20.
    EXPECT_EQ(w->GetAlpha(), 20);
}

TEST_F(EffectsUnderRoot, FlashOpacitiesWithHundredMillisecondFrames) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 10, 10);
    w->StartFlash(0, 500, 0, 0);
    EXPECT_EQ(w->GetAlpha(), 255);
    std::vector<int> alphas;
    // Frame must come before TickTimers, as the tick works with the time that the frame brought.
    // Elapsed time starts at 500 in a 1000 ms cycle. At 600 the opacity is 255 * (1000 - 600) /
    // 500 = 204, and at 1000 it is 0. The sixth frame reaches 1100, which wraps to 100 in the
    // rising half: 255 * 100 / 500 = 51.
    for (int i = 0; i < 6; ++i) {
        Frame(100);
        TickTimers();
        alphas.push_back(w->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{204, 153, 102, 51, 0, 51}));
}

TEST_F(EffectsUnderRoot, AFlashEndsAfterItsCycles) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 10, 10);
    w->StartFlash(2, 100, 0, 0);
    std::vector<int> alphas;
    for (int i = 0; i < 4; ++i) {
        // Checked before each frame, so the timer must outlast the third one, where opacity is
        // already 0. Only the fourth frame carries the time past the end of the second cycle and
        // stops the flash.
        EXPECT_TRUE(w->HasFlashTimer());
        Frame(100);
        TickTimers();
        alphas.push_back(w->GetAlpha());
    }
    // Out, in, out, and the second cycle is over: left invisible.
    EXPECT_EQ(alphas, (std::vector<int>{0, 255, 0, 0}));
    EXPECT_FALSE(w->HasFlashTimer());
}

TEST_F(EffectsUnderRoot, FlashArithmeticHoldsForAnyPeriod) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 10, 10);
    // Two periods exceed 32 bits.
    w->StartFlash(3, 0x7FFFFFFF, 0, 0);
    Frame(100);
    TickTimers();
    EXPECT_TRUE(w->HasFlashTimer());
    // 100 ms out of a period of about 2147 million takes off far less than one step, but cutting
    // the fraction turns 254.99 into 254.
    EXPECT_EQ(w->GetAlpha(), 254); // just past the top, fading out
    // A period below zero flashes with the default one instead of never finishing a tick.
    w->StartFlash(1, -5, 0, 0);
    Frame(400);
    TickTimers();
    EXPECT_TRUE(w->HasFlashTimer());
    // StartFlash on a widget that is already flashing begins again at the top, so the time is 500
    // + 400 = 900 and the opacity 255 * 100 / 500 = 51.
    EXPECT_EQ(w->GetAlpha(), 51); // 900 of a 1000 ms cycle
    // Many cycles in one frame end the flash at once.
    w->StartFlash(5, 1, 0, 0);
    // With a period of 1 ms a cycle lasts 2 ms, so this frame spans a thousand million cycles
    // against the 5 asked for.
    Frame(2000000000u);
    TickTimers();
    EXPECT_FALSE(w->HasFlashTimer());
}

TEST_F(EffectsUnderRoot, AFlashWaitsWhileItsWidgetIsHidden) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 10, 10);
    w->StartFlash(0, 500, 0, 0);
    Frame(100);
    TickTimers();
    EXPECT_EQ(w->GetAlpha(), 204);
    w->SetVisible(false);
    EXPECT_FALSE(w->HasFlashTimer());
    Frame(100);
    TickTimers();
    w->SetVisible(true);
    // Only the opacity jumps to full here; the stored time is still 600. The frame that passed
    // while hidden did not count, so the next one reaches 700 and gives 255 * 300 / 500 = 153.
    EXPECT_EQ(w->GetAlpha(), 255);
    Frame(100);
    TickTimers();
    EXPECT_EQ(w->GetAlpha(), 153); // it goes on from where it stopped
}

} // namespace
