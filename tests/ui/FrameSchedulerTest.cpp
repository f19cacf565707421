#include "UiFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Frame work that records its runs and may do more (take time, queue, add loops).
class Work : public dUIImageRoot::FrameEventFun {
public:
    Work(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void Run() override {
        log->push_back(name);
        if (then)
            then();
    }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> then;
};

class Call : public dUIImage::ShowTooltipFun {
public:
    explicit Call(std::function<void()> run) : run(std::move(run)) {}
    void Run() override { run(); }
    std::function<void()> run;
};

// The scheduler's cases, each run with the clock starting at a plain value, just below the int
// sign change and just below the 32-bit wrap: frame times and the queue's budget are unsigned
// differences.
class FrameSchedulerTest : public UiSystemFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        UiSystemFixture::SetUp();
        SetClock(GetParam());
        Build(800, 600, "");
    }
    dPtr<Work> NewWork(const std::string& name) { return MakePtr<Work>(&log, name); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
    int LoopCount() { return root->GetFrameLoops()->Count(); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_P(FrameSchedulerTest, EntryQueuedTwiceRunsOnceAtItsNewPlace) {
    dPtr<Work> a = NewWork("a");
    dPtr<Work> b = NewWork("b");
    root->AddFrameEvent(a);
    root->AddFrameEvent(b);
    root->AddFrameEvent(a);
    Frame(16);
    EXPECT_EQ(Take(), (Log{"b", "a"}));
    Frame(16);
    EXPECT_EQ(Take(), Log{});
}

TEST_P(FrameSchedulerTest, QueueStopsOnceItsThirtyMillisecondsAreSpent) {
    std::vector<dPtr<Work>> works;
    for (const char* name : {"a", "b", "c"}) {
        works.push_back(NewWork(name));
        works.back()->then = [this] { Advance(20); };
        root->AddFrameEvent(works.back());
    }
    // After the second entry 40 ms are gone; the third waits, and runs once.
    Frame(16);
    EXPECT_EQ(Take(), (Log{"a", "b"}));
    Frame(16);
    EXPECT_EQ(Take(), Log{"c"});
    Frame(16);
    EXPECT_EQ(Take(), Log{});
}

TEST_P(FrameSchedulerTest, AtLeastOneEntryRunsHoweverLongItTakes) {
    dPtr<Work> slow = NewWork("slow");
    slow->then = [this] { Advance(1000); };
    root->AddFrameEvent(slow);
    root->AddFrameEvent(NewWork("next"));
    Frame(16);
    EXPECT_EQ(Take(), Log{"slow"});
    Frame(16);
    EXPECT_EQ(Take(), Log{"next"});
}

TEST_P(FrameSchedulerTest, EntryQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    dPtr<Work> again = NewWork("again");
    int runs = 0;
    again->then = [&] {
        if (++runs < 3)
            root->AddFrameEvent(again);
    };
    root->AddFrameEvent(again);
    Frame(16);
    EXPECT_EQ(Take(), Log{"again"});
    Frame(16);
    EXPECT_EQ(Take(), Log{"again"});
    Frame(16);
    EXPECT_EQ(Take(), Log{"again"});
    Frame(16);
    EXPECT_EQ(Take(), Log{});
}

TEST_P(FrameSchedulerTest, LoopsAreFoundByTheirObject) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<Work> loop = NewWork("loop");
    root->AddFrameLoop(loop, widget);
    root->AddFrameLoop(loop, widget);
    EXPECT_EQ(LoopCount(), 1);
    root->AddFrameLoop(NewWork("x"), widget);
    root->AddFrameLoop(NewWork("y"), widget);
    EXPECT_EQ(LoopCount(), 3);
    // A new object never matches, even with the same widget and name.
    root->RemoveFrameLoop(NewWork("loop"));
    EXPECT_EQ(LoopCount(), 3);
    Frame(16);
    EXPECT_EQ(Take(), (Log{"loop", "x", "y"}));
    Frame(16);
    EXPECT_EQ(Take(), (Log{"loop", "x", "y"}));
    root->RemoveFrameLoop(loop);
    Frame(16);
    EXPECT_EQ(Take(), (Log{"x", "y"}));
}

TEST_P(FrameSchedulerTest, LoopRemovedDuringTheStepBeforeItsTurnIsSkipped) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<Work> first = NewWork("first");
    dPtr<Work> second = NewWork("second");
    first->then = [&] { root->RemoveFrameLoop(second); };
    root->AddFrameLoop(first, widget);
    root->AddFrameLoop(second, widget);
    Frame(16);
    EXPECT_EQ(Take(), Log{"first"});
}

TEST_P(FrameSchedulerTest, LoopReaddedDuringTheStepIsANewRecordAndWaits) {
    // Removing and adding again makes a new record at the end: the old one is no longer listed,
    // so the function does not run twice or early.
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<Work> first = NewWork("first");
    dPtr<Work> second = NewWork("second");
    first->then = [&] { root->AddFrameLoop(second, widget); };
    root->AddFrameLoop(first, widget);
    root->AddFrameLoop(second, widget);
    Frame(16);
    EXPECT_EQ(Take(), Log{"first"});
    EXPECT_EQ(LoopCount(), 2);
}

TEST_P(FrameSchedulerTest, LoopAddedDuringAStepWaitsForTheNextStep) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<Work> adder = NewWork("adder");
    dPtr<Work> added = NewWork("added");
    adder->then = [&] { root->AddFrameLoop(added, widget); };
    root->AddFrameLoop(adder, widget);
    Frame(16);
    EXPECT_EQ(Take(), Log{"adder"});
    adder->then = nullptr;
    Frame(16);
    EXPECT_EQ(Take(), (Log{"adder", "added"}));
}

TEST_P(FrameSchedulerTest, DisposedWidgetsLoopsStopAndItsFadingEntryGoes) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<dUIImage> other = MakePtr<dUIImage>(MainLayer());
    root->AddFrameLoop(NewWork("a"), widget);
    root->AddFrameLoop(NewWork("kept"), other);
    root->AddFrameLoop(NewWork("b"), widget);
    widget->SetHoverFade(true);
    ASSERT_EQ(root->GetFadingRects()->Count(), 1);
    other->SetHoverFade(true);
    widget->Dispose();
    Frame(16);
    EXPECT_EQ(Take(), Log{"kept"});
    // The entry held the disposed widget for good; the other widget's stays.
    ASSERT_EQ(root->GetFadingRects()->Count(), 1);
    EXPECT_EQ(root->GetFadingRects()->At(0)->widget, other);
}

TEST_P(FrameSchedulerTest, FrameDeltaIsTheTimeBetweenSteps) {
    EXPECT_EQ(root->GetFrameDelta(), 0);
    // The queue and the loops read the previous frame's delta.
    std::vector<int> seen;
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    dPtr<Work> reader = NewWork("r");
    reader->then = [&] { seen.push_back(root->GetFrameDelta()); };
    root->AddFrameLoop(reader, widget);
    Frame(40);
    EXPECT_EQ(root->GetFrameDelta(), 40);
    Frame(25);
    EXPECT_EQ(root->GetFrameDelta(), 25);
    EXPECT_EQ(seen, (std::vector<int>{0, 40}));
}

TEST_P(FrameSchedulerTest, HoverFadeStepsTwentyPerFortyMillisecondFrame) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    widget->SetPosition(100, 100);
    widget->SetSize(50, 50);
    Move(10, 10);
    widget->SetHoverFade(true);
    ASSERT_EQ(widget->GetAlpha(), 0);
    Move(120, 120);
    std::vector<int> alphas;
    for (int i = 0; i < 14; ++i) {
        Frame(40);
        alphas.push_back(widget->GetAlpha());
    }
    EXPECT_EQ(alphas,
              (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255, 255}));
    Move(10, 10);
    alphas.clear();
    for (int i = 0; i < 3; ++i) {
        Frame(40);
        alphas.push_back(widget->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{235, 215, 195}));
    // Right and bottom edges are outside.
    Move(150, 120);
    Frame(40);
    EXPECT_EQ(widget->GetAlpha(), 175);
    Move(149, 149);
    Frame(40);
    EXPECT_EQ(widget->GetAlpha(), 195);
    // Off again: the entry goes.
    widget->SetHoverFade(false);
    EXPECT_EQ(root->GetFadingRects()->Count(), 0);
}

TEST_P(FrameSchedulerTest, HoverFadeOnAgainResetsTheEntryInsteadOfAddingOne) {
    dPtr<dUIImage> widget = MakePtr<dUIImage>(MainLayer());
    widget->SetSize(50, 50);
    widget->SetHoverFade(true);
    Move(10, 10);
    EXPECT_TRUE(root->GetFadingRects()->At(0)->inside);
    widget->SetHoverFade(true);
    ASSERT_EQ(root->GetFadingRects()->Count(), 1);
    EXPECT_FALSE(root->GetFadingRects()->At(0)->inside);
}

TEST_P(FrameSchedulerTest, PendingCallRunsInTheSixthStepUnlessReplaced) {
    int first = 0;
    int second = 0;
    root->SetPendingCall(MakePtr<Call>([&] { ++first; }));
    for (int i = 0; i < 3; ++i)
        Frame(16);
    root->SetPendingCall(MakePtr<Call>([&] { ++second; }));
    for (int i = 0; i < 5; ++i)
        Frame(16);
    EXPECT_EQ(second, 0);
    Frame(16);
    EXPECT_EQ(second, 1);
    for (int i = 0; i < 10; ++i)
        Frame(16);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(root->GetPendingCall(), nullptr);
}

TEST_P(FrameSchedulerTest, PendingCallThatSetsAnotherKeepsIt) {
    int runs = 0;
    dPtr<Call> chain = MakePtr<Call>(nullptr);
    chain->run = [&] {
        if (++runs < 2)
            root->SetPendingCall(chain);
    };
    root->SetPendingCall(chain);
    for (int i = 0; i < 6; ++i)
        Frame(16);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(root->GetPendingCall(), chain);
    for (int i = 0; i < 6; ++i)
        Frame(16);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(root->GetPendingCall(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClockStarts, FrameSchedulerTest,
                         ::testing::Values(1000u, 0x7FFFFFF0u, 0xFFFFFFF0u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "At%08X", info.param);
                             return std::string(name);
                         });

// The int reading of the clock changes sign inside this frame: each entry's time is still 5 ms,
// so the budget holds all three.
class FrameSchedulerAtSignChangeTest : public UiSystemFixture {};

TEST_F(FrameSchedulerAtSignChangeTest, ThreeFiveMillisecondEntriesAllRun) {
    SetClock(0x7FFFFFE0u);
    Build(800, 600, "");
    std::vector<std::string> log;
    std::vector<dPtr<Work>> works;
    for (const char* name : {"a", "b", "c"}) {
        works.push_back(MakePtr<Work>(&log, name));
        works.back()->then = [this] { Advance(5); };
        root->AddFrameEvent(works.back());
    }
    Frame(0x15); // the frame starts at 0x7FFFFFF5
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(root->GetFrameDelta(), 0x15 + 15);
}

} // namespace
