// Event ids and delivery without a root: a widget's own listener, inherited ids, the event
// record; under a root, events with an id of their own relayed to the root's listener.
#include "UiFixture.h"

#include "dUIEvent.h"

namespace {

using Events = UiFixture;

// The search goes upwards from the widget and stops at the first id that is not zero, so with 3,
// 0, 0 the grandparent's 3 is used. Inheriting does not write anything back: GetEventId still
// returns the widget's own 0, while the event record carries the inherited id.
TEST_F(Events, EffectiveIdIsTheNearestNonZeroOne) {
    struct Case {
        const char* what;
        int grandparent, parent, own, expected;
    };
    const Case cases[] = {
        {"own id", 3, 7, 5, 5},
        {"parent's", 3, 7, 0, 7},
        {"grandparent's", 3, 0, 0, 3},
        {"none", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> g = Make();
        const dPtr<dUIImage> p = Make(g);
        const dPtr<dUIImage> w = Make(p);
        g->SetEventId(c.grandparent);
        p->SetEventId(c.parent);
        w->SetEventId(c.own);
        EXPECT_EQ(w->GetEffectiveEventId(), c.expected);
        EXPECT_EQ(w->GetEventId(), c.own);

        const dPtr<RecordingListener> listener = Listen(w);
        w->FireEvent(UIEVENT_KEY, 4, 6, "text", nullptr);
        ASSERT_EQ(listener->records.size(), 1u);
        const RecordingListener::Record& r = listener->records[0];
        EXPECT_EQ(r.id, c.expected);
        EXPECT_EQ(r.code, UIEVENT_KEY);
        EXPECT_EQ(r.a, 4);
        EXPECT_EQ(r.b, 6);
        EXPECT_EQ(r.text, "text");
        EXPECT_EQ(r.sender, w.Get());
    }
}

// Keeps the record itself, to look at the extra object.
class KeepingListener : public dUIImage::dUIEventFun {
public:
    // Holding the event keeps its sender alive as well, so a test that uses this listener has to
    // let go of the record when it is done.
    void OnEvent(dPtr<dUIEvent> event) override { last = event; }
    dPtr<dUIEvent> last;
};

TEST_F(Events, FirePassesAnEmptyTextAndNoExtra) {
    const dPtr<dUIImage> w = Make();
    const dPtr<KeepingListener> listener = MakePtr<KeepingListener>();
    w->SetEventListener(listener);
    EXPECT_EQ(w->GetEventListener().Get(), listener.Get());
    const dPtr<String> extra = MakePtr<String>("x");
    w->FireEvent(UIEVENT_TOOLTIP, 1, 2, "show", extra);
    ASSERT_TRUE(listener->last);
    EXPECT_EQ(listener->last->extra.Get(), extra.Get());
    // Fire takes only the code and the two numbers. The new record must have empty text and no
    // extra object, with nothing left over from the tooltip event before it.
    w->Fire(UIEVENT_CLICK, 3, 4);
    EXPECT_TRUE(listener->last->text.Equals(""));
    EXPECT_FALSE(listener->last->extra);
    EXPECT_EQ(listener->last->a, 3);
    // Without this the widget would hold the listener, the listener the record and the record the
    // widget, a ring of references that would keep all three alive.
    listener->last = nullptr; // the record holds the sender
}

TEST_F(Events, WithoutListenerOrRootTheEventIsDropped) {
    const dPtr<dUIImage> p = Make();
    const dPtr<RecordingListener> parentListener = Listen(p);
    const dPtr<dUIImage> w = Make(p);
    w->SetEventId(5);
    // The id of 5 makes the event eligible for relaying, but there is no root to relay it to, and
    // events do not climb to a parent's listener.
    w->Fire(UIEVENT_CLICK, 0, 0); // a parent's listener is not the widget's
    EXPECT_TRUE(parentListener->records.empty());
}

TEST_F(Events, AWidgetOfTheRootsTypeFiresNothing) {
    const dPtr<dUIImage> w = Make();
    const dPtr<RecordingListener> listener = Listen(w);
    // The type value alone decides this: the widget is an ordinary one with a listener attached,
    // yet once it carries the root's type nothing is delivered.
    w->SetType(UITYPE_ROOT);
    w->Fire(UIEVENT_CLICK, 0, 0);
    EXPECT_TRUE(listener->records.empty());
}

TEST_F(Events, ListenerReplacingItselfAndDisposingTheWidget) {
    const dPtr<dUIImage> w = Make();
    const dPtr<RecordingListener> listener = Listen(w);
    dUIImage* widget = w.Get();
    // The callback captures a raw pointer, since an owning one would make the widget and its
    // listener hold each other. Inside the callback the widget drops the listener that is being
    // called and then disposes itself; the test's own references keep both objects valid until
    // Fire returns.
    listener->onEvent = [widget](dPtr<dUIEvent>) {
        widget->SetEventListener(nullptr);
        widget->Dispose();
    };
    w->Fire(UIEVENT_CLICK, 0, 0);
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_CLICK}));
    EXPECT_TRUE(w->IsDisposed());
}

TEST_F(Events, InitFillsTheRecord) {
    const dPtr<dUIImage> w = Make();
    const dPtr<dUIEvent> e = MakePtr<dUIEvent>();
    EXPECT_EQ(e->id, 0);
    EXPECT_TRUE(e->text.Equals(""));
    EXPECT_FALSE(e->sender);
    // Init returns the record it was called on, so creating and filling one can be written as a
    // single expression.
    EXPECT_EQ(e->Init(1, 2, 3, 4, "t", w, nullptr).Get(), e.Get());
    EXPECT_EQ(e->id, 1);
    EXPECT_EQ(e->code, 2);
    EXPECT_EQ(e->a, 3);
    EXPECT_EQ(e->b, 4);
    EXPECT_TRUE(e->text.Equals("t"));
    EXPECT_EQ(e->sender.Get(), w.Get());
}

// ---- Under a root -------------------------------------------------------------------------------

using EventsUnderRoot = UiSystemFixture;

TEST_F(EventsUnderRoot, EventsWithAnIdOfTheirOwnReachTheRootsListener) {
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    const dPtr<dUIImage> group = MouseWidget(0, 0, 10, 10);
    const dPtr<dUIImage> w = MakePtr<dUIImage>(group);
    // Neither the widget nor its group has an id, so the search runs up to the root and returns
    // the root's own. An event with that id is not relayed, which keeps widgets without an id from
    // flooding the root's listener.
    EXPECT_EQ(w->GetEffectiveEventId(), UI_ROOT_EVENT_ID);
    w->Fire(UIEVENT_CLICK, 1, 2); // only the root's id: dropped
    EXPECT_TRUE(rootEvents->records.empty());

    // An id on the group is enough: the child inherits 5 and its events are now relayed.
    group->SetEventId(5);
    w->FireEvent(UIEVENT_KEY, 3, 4, "k", nullptr);
    ASSERT_EQ(rootEvents->records.size(), 1u);
    const RecordingListener::Record& r = rootEvents->records[0];
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.code, UIEVENT_KEY);
    EXPECT_EQ(r.a, 3);
    EXPECT_EQ(r.b, 4);
    EXPECT_EQ(r.text, "k");
    // A relayed record names no sender, so the root's listener has to tell widgets apart by id.
    EXPECT_EQ(r.sender, nullptr);

    // A listener of its own gets the widget as sender, whatever the ids.
    const dPtr<RecordingListener> own = MakePtr<RecordingListener>();
    w->SetEventListener(own);
    w->Fire(UIEVENT_CLICK, 0, 0);
    ASSERT_EQ(own->records.size(), 1u);
    EXPECT_EQ(own->records[0].sender, w.Get());
    // The widget's own listener replaces the relay: the effective id is still 5, yet the root's
    // count stays at 1.
    EXPECT_EQ(rootEvents->records.size(), 1u);

    // The root never fires, not even to its own listener.
    root->Fire(UIEVENT_CLICK, 0, 0);
    EXPECT_EQ(rootEvents->records.size(), 1u);
}

} // namespace
