// Effects without a root: opacity, grey and colour transforms, hover fade, flashing with its
// timer and suspension, and the tree-visibility events.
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
    w->SetGray(true);
    EXPECT_EQ(w->GetColorTransform().Get(), grey.Get());
    EXPECT_TRUE(w->IsGray());
    // Turning grey off removes whatever transform is there.
    w->SetColorTransform(MakePtr<dUIColorTransform>(10, 0, 0, 0));
    w->SetGray(false);
    EXPECT_FALSE(w->GetColorTransform());
    EXPECT_FALSE(w->IsGray());
}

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
        w->SetVisible(true);
        EXPECT_FALSE(w->HasFlashTimer());
        EXPECT_EQ(RunningTimers(), 0);
    }
    // Without a flash it does nothing.
    const dPtr<Flasher> idle = Make<Flasher>();
    idle->StopFlash(0, 0);
    EXPECT_EQ(idle->GetAlpha(), 255);
}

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
    w->SetVisible(false);
    w->SetVisible(true);
    EXPECT_EQ(RunningTimers(), 0);
}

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
    p->SetVisible(false);
    using Seen = std::vector<std::pair<dUIImage*, int>>;
    // Hiding reaches the hidden child too, the disposed one never.
    EXPECT_EQ(order, (Seen{{p.Get(), 0}, {shown.Get(), 0}, {deep.Get(), 0}, {hidden.Get(), 0}}));
    order.clear();
    p->SetVisible(true);
    EXPECT_EQ(order, (Seen{{p.Get(), 1}, {shown.Get(), 1}, {deep.Get(), 1}}));

    // Off clears only the widget's own events.
    order.clear();
    shown->SetTreeVisibilityEvents(false);
    p->SetVisible(false);
    EXPECT_EQ(order, (Seen{{p.Get(), 0}, {deep.Get(), 0}, {hidden.Get(), 0}}));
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
    EXPECT_TRUE(c->IsVisible());
}

} // namespace
