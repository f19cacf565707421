#include "PlatformFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

std::string CodeName(int code) {
    switch (code) {
    case kSpriteMouseLeftDown:
        return "down";
    case kSpriteMouseLeftUp:
        return "up";
    case kSpriteMouseRightDown:
        return "right-down";
    case kSpriteMouseRightUp:
        return "right-up";
    case kSpriteMouseOver:
        return "over";
    case kSpriteMouseOut:
        return "out";
    case kSpriteMouseMove:
        return "move";
    default:
        return std::to_string(code);
    }
}

// Records every call as "name code x,y", the code by name, and answers `answer`; `action` runs
// inside the call.
struct Recorder : dInterface::dSpriteFunction {
    Recorder(std::string recorderName, Log* target, int result)
        : name(std::move(recorderName)), log(target), answer(result) {}
    int OnMouse(dPtr<dObject> sprite, int code, int x, int y) override {
        EXPECT_FALSE(sprite);
        log->push_back(name + " " + CodeName(code) + " " + std::to_string(x) + "," +
                       std::to_string(y));
        if (action)
            action();
        return answer;
    }
    std::string name;
    Log* log;
    int answer;
    std::function<void()> action;
};

class MouseDispatch : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        platform.Resize(nullptr, 200, 100); // hit testing needs the size, not the pixels
    }
    dPtr<Recorder> Handler(const std::string& name, int answer = 1) {
        return MakePtr<Recorder>(name, &log, answer);
    }
    // A sprite with a mouse handler named after it.
    dPtr<dObject> Target(const dPtr<dObject>& parent, const std::string& name, int x, int y, int w,
                         int h, int answer = 1) {
        dPtr<dObject> sprite = Sprite(parent, x, y, w, h);
        platform.SetSpriteMouseHandler(sprite, Handler(name, answer));
        return sprite;
    }
    Log Take() {
        Log taken;
        taken.swap(log);
        return taken;
    }
    Log log;
};

TEST_F(MouseDispatch, HoverSequence) {
    dPtr<dObject> a = Target(nullptr, "A", 10, 10, 20, 20);
    dPtr<dObject> b = Target(nullptr, "B", 40, 10, 20, 20);
    platform.SetSpriteMoveHandler(b, Handler("B.move"));
    dPtr<dObject> plain = Sprite(nullptr, 100, 0, 50, 50); // no mouse handler: never hovered
    struct Step {
        int x, y;
        Log expected;
    } steps[] = {
        {15, 15, {"A over 5,5"}},
        {16, 17, {}}, // within the same sprite
        {45, 15, {"A out 35,5", "B over 5,5", "B.move move 5,5"}},
        {46, 15, {"B.move move 6,5"}},
        {120, 20, {"B out 80,10"}}, // onto a sprite without a handler
        {121, 20, {}},
        {30, 30, {"A over 20,20"}}, // right and bottom edges are inside
        {31, 30, {"A out 21,20"}},
    };
    for (const Step& step : steps) {
        platform.DispatchMouse(step.x, step.y, kSpriteMouseMove);
        EXPECT_EQ(Take(), step.expected) << step.x << ", " << step.y;
    }
    EXPECT_FALSE(platform.GetHover());
}

TEST_F(MouseDispatch, PointerOverBubblesToTheNearestAncestorWithAHandler) {
    dPtr<dObject> outer = Target(nullptr, "outer", 10, 10, 50, 50);
    dPtr<dObject> middle = Sprite(outer, 5, 5, 40, 40);
    dPtr<dObject> inner = Target(middle, "inner", 5, 5, 10, 10, 0);
    platform.DispatchMouse(22, 23, kSpriteMouseMove);
    // The hover target is the deepest sprite with a handler, whatever it answers; the
    // coordinates stay relative to it.
    EXPECT_EQ(Take(), (Log{"inner over 2,3", "outer over 2,3"}));
    EXPECT_EQ(platform.GetHover().Get(), S(inner));
}

TEST_F(MouseDispatch, PressesGoTopMostFirstAndFallThrough) {
    struct Case {
        int upper, lower, parent;
        Log expected;
        bool taken;
    } cases[] = {
        {1, 1, 1, {"upper down 5,5"}, true},
        {0, 1, 1, {"upper down 5,5", "lower down 5,5"}, true},
        {0, 0, 1, {"upper down 5,5", "lower down 5,5", "parent down 15,15"}, true},
        {0, 0, 0, {"upper down 5,5", "lower down 5,5", "parent down 15,15"}, false},
    };
    for (const Case& c : cases) {
        dPtr<dObject> parent = Target(nullptr, "parent", 10, 10, 50, 50, c.parent);
        dPtr<dObject> lower = Target(parent, "lower", 10, 10, 20, 20, c.lower);
        dPtr<dObject> upper = Target(parent, "upper", 10, 10, 20, 20, c.upper);
        EXPECT_EQ(platform.DispatchMouse(25, 25, kSpriteMouseLeftDown), c.taken);
        EXPECT_EQ(Take(), c.expected);
        platform.SetSpriteVisible(parent, false); // out of the way of the next case
    }
}

TEST_F(MouseDispatch, WhatCannotBeHit) {
    // A visible child of an invisible parent.
    dPtr<dObject> hidden = Target(nullptr, "hidden", 0, 0, 50, 50);
    Target(hidden, "child", 0, 0, 10, 10);
    platform.SetSpriteVisible(hidden, false);
    // A child outside its parent's rectangle, and the child of a sprite of zero width.
    dPtr<dObject> small = Target(nullptr, "small", 60, 0, 10, 10);
    Target(small, "outside", 20, 0, 10, 10);
    dPtr<dObject> flat = Sprite(nullptr, 100, 0, 0, 40);
    platform.SetSpriteMouseHandler(flat, Handler("flat"));
    Target(flat, "under flat", 0, 0, 10, 10);
    for (int x : {5, 85, 100, 105}) {
        EXPECT_FALSE(platform.DispatchMouse(x, 5, kSpriteMouseLeftDown)) << x;
        platform.DispatchMouse(x, 5, kSpriteMouseMove);
    }
    EXPECT_EQ(Take(), Log{});
    // Outside the root's rectangle nothing is hit.
    Target(nullptr, "wide", 150, 0, 100, 10);
    EXPECT_FALSE(platform.DispatchMouse(210, 5, kSpriteMouseLeftDown));
    EXPECT_TRUE(platform.DispatchMouse(200, 5, kSpriteMouseLeftDown));
    EXPECT_EQ(Take(), Log{"wide down 50,5"});
}

TEST_F(MouseDispatch, CodesOtherThanPressReleaseAndMoveReachNobody) {
    dPtr<dObject> a = Target(nullptr, "A", 0, 0, 50, 50);
    const int others[] = {0, kSpriteMouseRightDown, kSpriteMouseRightUp, kSpriteMouseOut, 19};
    for (int code : others)
        EXPECT_FALSE(platform.DispatchMouse(5, 5, code)) << code;
    // The pointer-over code is the hover search: it finds the sprite without calling its
    // handler.
    EXPECT_TRUE(platform.DispatchMouse(5, 5, kSpriteMouseOver));
    EXPECT_EQ(Take(), Log{});
    EXPECT_TRUE(platform.DispatchMouse(5, 5, kSpriteMouseLeftUp));
    EXPECT_EQ(Take(), Log{"A up 5,5"});
    // A move without a move handler is not taken, though it hovers.
    EXPECT_FALSE(platform.DispatchMouse(6, 6, kSpriteMouseMove));
    EXPECT_EQ(Take(), Log{"A over 6,6"});
}

TEST_F(MouseDispatch, CaptureTakesEverything) {
    dPtr<dObject> a = Target(nullptr, "A", 10, 10, 20, 20);
    dPtr<dObject> b = Target(nullptr, "B", 40, 10, 20, 20);
    platform.SetSpriteMoveHandler(b, Handler("B.move"));
    platform.DispatchMouse(15, 15, kSpriteMouseMove);
    Take();
    EXPECT_TRUE(platform.SetSpriteCapture(a, true));
    for (int code :
         {kSpriteMouseMove, kSpriteMouseLeftDown, kSpriteMouseLeftUp, kSpriteMouseRightDown}) {
        EXPECT_TRUE(platform.DispatchMouse(45, 15, code));
        EXPECT_EQ(Take(), Log{"A " + CodeName(code) + " 35,5"});
    }
    EXPECT_EQ(platform.GetHover().Get(), S(a));

    // Releasing through another sprite changes nothing; through the holder it ends.
    EXPECT_TRUE(platform.SetSpriteCapture(b, false));
    EXPECT_EQ(platform.GetCapture().Get(), S(a));
    EXPECT_TRUE(platform.SetSpriteCapture(b, true));
    EXPECT_EQ(platform.GetCapture().Get(), S(b));
    EXPECT_TRUE(platform.SetSpriteCapture(b, false));
    EXPECT_FALSE(platform.GetCapture());

    platform.DispatchMouse(45, 15, kSpriteMouseMove);
    EXPECT_EQ(Take(), (Log{"A out 35,5", "B over 5,5", "B.move move 5,5"}));

    // A holder without a mouse handler swallows every event.
    dPtr<dObject> mute = Sprite(nullptr, 0, 0, 5, 5);
    platform.SetSpriteCapture(mute, true);
    for (int code : {kSpriteMouseMove, kSpriteMouseLeftDown, kSpriteMouseLeftUp})
        EXPECT_TRUE(platform.DispatchMouse(15, 15, code));
    EXPECT_EQ(Take(), Log{});
}

TEST_F(MouseDispatch, SpriteMousePositionIsRelative) {
    dPtr<dObject> parent = Sprite(nullptr, 10, 20, 50, 50);
    dPtr<dObject> child = Sprite(parent, 3, 4, 5, 5);
    platform.DispatchMouse(100, 90, kSpriteMouseRightDown);
    EXPECT_EQ(platform.GetSpriteMouseX(child), 87);
    EXPECT_EQ(platform.GetSpriteMouseY(child), 66);
    EXPECT_EQ(platform.GetSpriteMouseX(parent), 90);
}

// Handlers may take the tree apart under the dispatch; run under the sanitizers this shows
// that nothing is touched after it is freed.
TEST_F(MouseDispatch, HandlersMayDetachTheirSpritesAndThemselves) {
    dPtr<dObject> victim = Target(nullptr, "victim", 0, 0, 50, 50, 0);
    dPtr<dObject> below = Target(nullptr, "below", 0, 0, 10, 10, 0);
    platform.AddSpriteChild(below, nullptr, 0);
    Recorder* handler = static_cast<Recorder*>(S(victim)->GetMouseHandler().Get());
    _dSprite* raw = S(victim);
    handler->action = [this, raw] {
        dPtr<dObject> self(raw);
        platform.SetSpriteCapture(self, false);
        platform.SetSpriteMouseHandler(self, nullptr);
        platform.RemoveSpriteFromParent(self);
    };
    victim.Release(); // only the tree and the dispatch hold it now
    EXPECT_FALSE(platform.DispatchMouse(5, 5, kSpriteMouseLeftDown));
    EXPECT_EQ(Take(), (Log{"victim down 5,5", "below down 5,5"}));
    EXPECT_EQ(platform.GetRoot()->GetChildren().size(), 1u);

    // The same while holding the capture, and on the hover's pointer-out.
    dPtr<dObject> captured = Target(nullptr, "captured", 0, 0, 50, 50);
    raw = S(captured);
    static_cast<Recorder*>(raw->GetMouseHandler().Get())->action = [this, raw] {
        dPtr<dObject> self(raw);
        platform.SetSpriteCapture(self, false);
        platform.SetSpriteMouseHandler(self, nullptr);
        platform.RemoveSpriteFromParent(self);
    };
    platform.SetSpriteCapture(captured, true);
    captured.Release();
    EXPECT_TRUE(platform.DispatchMouse(5, 5, kSpriteMouseLeftUp));
    EXPECT_FALSE(platform.GetCapture());

    dPtr<dObject> hovered = Target(nullptr, "hovered", 0, 0, 50, 50);
    platform.DispatchMouse(5, 5, kSpriteMouseMove);
    raw = S(hovered);
    static_cast<Recorder*>(raw->GetMouseHandler().Get())->action = [this, raw] {
        dPtr<dObject> self(raw);
        platform.SetSpriteMouseHandler(self, nullptr);
        platform.RemoveSpriteFromParent(self);
    };
    hovered.Release();
    Take();
    platform.DispatchMouse(150, 50, kSpriteMouseMove);
    EXPECT_EQ(Take(), Log{"hovered out 150,50"});
    EXPECT_FALSE(platform.GetHover());
}

} // namespace
