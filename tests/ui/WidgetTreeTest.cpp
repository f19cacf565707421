// The widget tree: children and their sprites, hidden children, moving between parents,
// disposal, and the cycles and re-entrant disposals the tree refuses or survives; under a root,
// the root above a widget, and disposal into the recycling pool or the normal way.
#include "UiFixture.h"

#include "Integer.h"

#include <vector>

namespace {

using Tree = UiFixture;

TEST_F(Tree, AddingPlacesChildAndSpriteAtTheSameIndex) {
    struct Case {
        const char* what;
        int index;
        std::vector<int> order; // of a, b, c after adding c to [a, b]
    };
    const Case cases[] = {
        {"-1 appends", -1, {0, 1, 2}},
        {"0 inserts first", 0, {2, 0, 1}},
        {"1 inserts between", 1, {0, 2, 1}},
        {"past the end appends", 7, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImage> p = Make();
        const std::vector<dPtr<dUIImage>> w = {Make(p), Make(p), Make()};
        p->AddChildAt(w[2], c.index);
        std::vector<dUIImage*> expected;
        for (int i : c.order)
            expected.push_back(w[size_t(i)].Get());
        EXPECT_EQ(Children(p), expected);
        EXPECT_EQ(SpriteChildren(p, w), expected);
        // c's parent is not p: disposing p would leave it there, holding p through its sprite.
        p->RemoveChild(w[2]);
    }
}

TEST_F(Tree, AddingAChildAgainMovesIt) {
    const dPtr<dUIImage> p = Make();
    const std::vector<dPtr<dUIImage>> w = {Make(p), Make(p), Make(p)};
    p->AddChildAt(w[2], 0);
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[2].Get(), w[0].Get(), w[1].Get()}));
    EXPECT_EQ(SpriteChildren(p, w), Children(p));
    EXPECT_TRUE(p->HasChild(w[2]));
    EXPECT_FALSE(p->HasChild(p));
}

TEST_F(Tree, AddChildAfter) {
    const dPtr<dUIImage> p = Make();
    const dPtr<dUIImage> stranger = Make();
    const std::vector<dPtr<dUIImage>> w = {Make(p), Make(p), Make(p)};
    p->AddChildAfter(w[0], w[2]); // after the last child: appended
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[1].Get(), w[2].Get(), w[0].Get()}));
    EXPECT_EQ(SpriteChildren(p, w), Children(p));
    p->AddChildAfter(w[0], w[1]);
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[1].Get(), w[0].Get(), w[2].Get()}));
    EXPECT_EQ(SpriteChildren(p, w), Children(p));
    p->AddChildAfter(w[2], stranger); // not a child: nothing
    p->AddChildAfter(w[1], w[1]);     // after itself: nothing
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{w[1].Get(), w[0].Get(), w[2].Get()}));
}

TEST_F(Tree, HiddenChildrenLeaveTheSpriteTreeAndComeBackAtTheirPlace) {
    const dPtr<dUIImage> p = Make();
    const std::vector<dPtr<dUIImage>> w = {Make(p), Make(p), Make(p), Make(p)};
    w[0]->SetVisible(false);
    w[1]->SetVisible(false);
    EXPECT_EQ(Children(p).size(), 4u);
    EXPECT_EQ(SpriteChildren(p, w), (std::vector<dUIImage*>{w[2].Get(), w[3].Get()}));

    // Restacking w[3] alone counts only the visible children before it.
    p->RestackChild(w[3], false);
    EXPECT_EQ(SpriteChildren(p, w), (std::vector<dUIImage*>{w[2].Get(), w[3].Get()}));
    w[2]->RemoveFromParent();
    p->RestackChild(w[3], false);
    EXPECT_EQ(SpriteChildren(p, w), (std::vector<dUIImage*>{w[3].Get()}));
    p->RestackChild(w[2], true);
    EXPECT_EQ(SpriteChildren(p, w), (std::vector<dUIImage*>{w[2].Get(), w[3].Get()}));

    w[1]->SetVisible(true);
    EXPECT_EQ(SpriteChildren(p, w), (std::vector<dUIImage*>{w[1].Get(), w[2].Get(), w[3].Get()}));
    w[0]->SetVisible(true);
    EXPECT_EQ(SpriteChildren(p, w), Children(p));
}

TEST_F(Tree, RemoveChildDetachesTheSpriteEvenOfAStranger) {
    const dPtr<dUIImage> p = Make();
    const dPtr<dUIImage> c = Make(p);
    const dPtr<dUIImage> other = Make();
    const dPtr<dUIImage> underOther = Make(other);
    p->RemoveChild(c);
    EXPECT_TRUE(Children(p).empty());
    EXPECT_TRUE(SpriteOf(p)->GetChildren().empty());
    p->RemoveChild(underOther);
    EXPECT_EQ(Children(other), (std::vector<dUIImage*>{underOther.Get()}));
    EXPECT_TRUE(SpriteOf(other)->GetChildren().empty());
    p->RemoveChild(nullptr);
}

TEST_F(Tree, SetParentImageMovesTheWidget) {
    const dPtr<dUIImage> a = Make(nullptr, 0, 0, 100, 50);
    const dPtr<dUIImage> b = Make(nullptr, 0, 0, 300, 200);
    const dPtr<dUIImage> c = Make(a);
    c->SetFillParent(true);
    EXPECT_EQ(c->GetWidth(), 100);
    c->SetParentImage(b);
    EXPECT_EQ(c->GetParentImage().Get(), b.Get());
    EXPECT_TRUE(Children(a).empty());
    EXPECT_EQ(Children(b), (std::vector<dUIImage*>{c.Get()}));
    // The fill option goes along and takes the new parent's size.
    EXPECT_TRUE(c->GetFillParent());
    EXPECT_EQ(c->GetWidth(), 300);
    EXPECT_EQ(c->GetHeight(), 200);

    c->SetParentImage(nullptr); // detaches
    EXPECT_TRUE(Children(b).empty());
    EXPECT_FALSE(c->GetParentImage());
}

TEST_F(Tree, NoWidgetBecomesItsOwnAncestor) {
    const dPtr<dUIImage> a = Make();
    const dPtr<dUIImage> b = Make(a);
    const dPtr<dUIImage> c = Make(b);
    b->AddChild(a);
    b->AddChildAt(b, 0);
    c->AddChildAt(a, 0);
    b->AddChild(nullptr);
    b->AddChildAt(nullptr, 0);
    b->AddChildAfter(nullptr, c);
    b->AddChildAfter(b, c);
    a->SetParentImage(c);
    b->SetParentImage(b);
    EXPECT_EQ(Children(a), (std::vector<dUIImage*>{b.Get()}));
    EXPECT_EQ(Children(b), (std::vector<dUIImage*>{c.Get()}));
    EXPECT_TRUE(Children(c).empty());
    EXPECT_FALSE(a->GetParentImage());
    // Walks up the tree end.
    EXPECT_FALSE(c->GetRoot());
    EXPECT_EQ(c->GetGlobalX(), 0);
}

TEST_F(Tree, DisposeTakesTheSubtreeOutOnce) {
    const dPtr<dUIImage> p = Make();
    const dPtr<dUIImage> w = Make(p);
    const std::vector<dPtr<dUIImage>> kids = {Make(w), Make(w), Make(w)};
    w->SetImageList("color^-1");
    w->Dispose();
    EXPECT_TRUE(w->IsDisposed());
    EXPECT_FALSE(w->HasBitmap());
    EXPECT_FALSE(w->GetParentImage());
    EXPECT_EQ(w->GetImageList().CStr(), std::string(""));
    EXPECT_TRUE(Children(p).empty());
    EXPECT_TRUE(Children(w).empty());
    for (const dPtr<dUIImage>& k : kids)
        EXPECT_TRUE(k->IsDisposed());
    w->Dispose(); // a second time: nothing
    EXPECT_TRUE(w->IsDisposed());
}

TEST_F(Tree, DisposeVisitsEachLiveChildOnceAndLeavesDisposedOnes) {
    const dPtr<dUIImage> p = Make();
    const dPtr<dUIImage> parked = Make(p);
    const dPtr<dUIImage> live = Make(p);
    // A disposed child still in the list (as a pooled widget is, hidden under the main layer).
    parked->SetDisposed(true);
    // A child whose own parent is another widget does not remove itself from p.
    const dPtr<dUIImage> borrowed = Make();
    p->AddChild(borrowed);
    p->DisposeChildren();
    EXPECT_TRUE(live->IsDisposed());
    EXPECT_TRUE(borrowed->IsDisposed());
    EXPECT_EQ(Children(p), (std::vector<dUIImage*>{parked.Get(), borrowed.Get()}));
    p->Dispose();
    EXPECT_TRUE(p->IsDisposed());
    EXPECT_EQ(Children(p).size(), 2u);
    // They and p hold each other; the test lets them go.
    p->RemoveChild(parked);
    p->RemoveChild(borrowed);
}

TEST_F(Tree, ListenerDisposingTheTreeInsideAnEvent) {
    const dPtr<dUIImage> p = Make();
    const std::vector<dPtr<dUIImage>> kids = {Make(p), Make(p), Make(p)};
    // The second child's listener disposes its siblings and the parent while disposal runs.
    kids[1]->SetTooltip("tip");
    g_tooltipOwner = kids[1];
    const dPtr<RecordingListener> listener = Listen(kids[1]);
    dUIImage* parent = p.Get();
    dUIImage* first = kids[0].Get();
    dUIImage* last = kids[2].Get();
    listener->onEvent = [&](dPtr<dUIEvent>) {
        last->Dispose();
        first->Dispose();
        parent->Dispose();
    };
    p->Dispose();
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_TOOLTIP}));
    for (const dPtr<dUIImage>& k : kids)
        EXPECT_TRUE(k->IsDisposed());
    EXPECT_TRUE(Children(p).empty());
    EXPECT_FALSE(g_tooltipOwner);
}

// A widget's handlers hold it; a normal disposal removes them, so the widget is freed.
class Counted : public dUIImage {
public:
    explicit Counted(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) { ++alive; }
    ~Counted() override { --alive; }
    static int alive;
};
int Counted::alive = 0;

TEST_F(Tree, DisposedWidgetsWithHandlersAreFreed) {
    {
        const dPtr<Counted> w = MakePtr<Counted>(nullptr);
        w->SetParent(nullptr, -1);
        w->SetSize(10, 10);
        w->SetMouseEnabled(true);
        w->SetTrackMouseAlways(true);
        w->SetKeyEnabled(true);
        const dPtr<Counted> pressed = MakePtr<Counted>(dPtr<dUIImage>(w));
        pressed->SetSize(10, 10);
        pressed->SetMouseEnabled(true);
        ASSERT_TRUE(Press(5, 5)); // capture and a move handler on the child
        EXPECT_EQ(Counted::alive, 2);
        w->Dispose();
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Tree, PlainFields) {
    const dPtr<dUIImage> w = Make();
    EXPECT_EQ(w->GetSelf().Get(), w.Get());
    EXPECT_EQ(w->GetType(), UITYPE_IMAGE);
    w->SetType(UITYPE_BUTTON);
    EXPECT_EQ(w->GetType(), UITYPE_BUTTON);
    EXPECT_TRUE(w->IsContentShown());
    w->SetContentShown(false, true);
    EXPECT_FALSE(w->IsContentShown());
    EXPECT_FALSE(w->IsWaiting());
    w->SetWaiting(true, false);
    EXPECT_TRUE(w->IsWaiting());
    const dPtr<Integer> data = MakePtr<Integer>(5);
    w->SetUserData(data);
    EXPECT_EQ(w->GetUserData().Get(), data.Get());
    EXPECT_EQ(w->Min(-3, 2), -3);
    EXPECT_EQ(w->Max(-3, 2), 2);
    EXPECT_FALSE(w->GetRoot());
}

// ---- Under a root -------------------------------------------------------------------------------

using TreeUnderRoot = UiSystemFixture;
using Codes = std::vector<int>;

TEST_F(TreeUnderRoot, GetRootFindsAndKeepsTheRoot) {
    const dPtr<dUIImage> loose = MakePtr<dUIImage>(nullptr);
    const dPtr<dUIImage> child = MakePtr<dUIImage>(loose);
    EXPECT_FALSE(child->GetRoot());
    loose->SetParentImage(MainLayer());
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
    // Never cleared: taken out of the tree it still answers the root.
    loose->SetParentImage(nullptr);
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
    // Parent and child hold each other until they are disposed.
    loose->Dispose();
}

TEST_F(TreeUnderRoot, AWidgetOfTheRootsTypeIsNoRoot) {
    const dPtr<dUIImage> impostor = MakePtr<dUIImage>(nullptr);
    impostor->SetType(UITYPE_ROOT);
    const dPtr<dUIImage> child = MakePtr<dUIImage>(impostor);
    EXPECT_FALSE(child->GetRoot());
    impostor->SetParentImage(MainLayer());
    EXPECT_EQ(child->GetRoot().Get(), root.Get());
}

TEST_F(TreeUnderRoot, ARecyclableWidgetGoesToThePoolWithItsChildrenAndHandlers) {
    const dPtr<dUIImage> parent = MouseWidget(0, 0, 100, 100);
    const dPtr<dUIImage> w = root->CreateImage(UITYPE_IMAGE, parent, true, 0);
    ASSERT_TRUE(w);
    w->SetMouseEnabled(true);
    w->SetEventId(8);
    const dPtr<dUIImage> kid = MakePtr<dUIImage>(w);
    w->Dispose();
    EXPECT_TRUE(w->IsDisposed());
    EXPECT_EQ(w->GetEventId(), 0);
    EXPECT_EQ(w->GetParentImage().Get(), MainLayer().Get());
    EXPECT_FALSE(w->IsVisible());
    EXPECT_FALSE(kid->IsDisposed());
    EXPECT_TRUE(w->HasChild(kid));
    EXPECT_TRUE(_dSprite::From(w->GetImpl())->GetMouseHandler());
    // Handed out again.
    EXPECT_EQ(root->CreateImage(UITYPE_IMAGE, parent, true, 0).Get(), w.Get());
    EXPECT_FALSE(w->IsDisposed());
}

TEST_F(TreeUnderRoot, NormalDisposalUnderTheRoot) {
    const dPtr<dUIImage> w = MouseWidget(0, 0, 10, 10);
    w->SetEventId(4);
    w->SetTooltip("tip");
    const dPtr<RecordingListener> rootEvents = ListenToRoot();
    Move(5, 5);
    for (int i = 0; i < 6; ++i)
        Frame(10);
    ASSERT_EQ(g_tooltipOwner.Get(), w.Get());
    w->Dispose();
    EXPECT_EQ(rootEvents->Codes(), (Codes{UIEVENT_TOOLTIP, UIEVENT_TOOLTIP}));
    EXPECT_EQ(rootEvents->records[1].text, "hide");
    EXPECT_FALSE(g_tooltipOwner);
    EXPECT_FALSE(MainLayer()->HasChild(w));
    EXPECT_FALSE(_dSprite::From(w->GetImpl())->GetMouseHandler());
    // The delayed call that might still be pending finds it disposed.
    Move(300, 300);
    for (int i = 0; i < 6; ++i)
        Frame(10);
    EXPECT_EQ(rootEvents->records.size(), 2u);
}

} // namespace
