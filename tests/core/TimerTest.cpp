/*
 * Drives dTimer, GetTimer, dCompleteCallback and dTextFormat against a FakePlatform, so time moves
 * only when a test asks for it. A started timer gets a platform record; ticking that record goes
 * through a wrapper to the Recorder, which notes the count and may stop or restart the timer from
 * inside the call. The platform's log, stopped flags and reference counts then show what the timer
 * did and which objects it still holds. The counter tests follow the same pattern with a
 * LoadRecorder as the target that is told.
 */
#include "FakePlatform.h"

#include "GetTimer.h"
#include "dBitmapData.h"
#include "dCompleteCallback.h"
#include "dTextFormat.h"
#include "dTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class TimerTest : public ::testing::Test {
protected:
    FakePlatform platform;
    // Declared after platform, so it is destroyed first, while the platform it refers to still
    // exists.
    PlatformScope scope{platform};

    // Reads the record at each call, so ticks after a restart go to the new run's record and not
    // to the old one.
    void Tick(const dPtr<dTimer>& timer) { platform.Tick(timer->GetImpl()); }
};

// Records the counts it sees and runs an optional action inside the tick.
class Recorder : public dInterface::dTimerFunction {
public:
    void OnTimer(dPtr<dObject> timer, int count) override {
        // Recorded before the action runs, so a tick that stops or restarts the timer still leaves
        // its count.
        counts.push_back(count);
        if (action)
            action(timer.Cast<dTimer>());
    }
    std::vector<int> counts;
    std::function<void(dPtr<dTimer>)> action;
};

class WatchedTimer : public dTimer {
public:
    // The timer keeps only the address, so the int must outlive it; the tests declare it before
    // the pointers.
    explicit WatchedTimer(int* destroyed) : m_destroyed(destroyed) {}
    ~WatchedTimer() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

class LoadRecorder : public dInterface::dLoadFunction {
public:
    // Not held: the counter holds its target, so holding the counter here would be a ring.
    void OnComplete(dPtr<dObject> loaded) override { completions.push_back(loaded.Get()); }
    // Raw pointers, good for comparing identity while the test itself still holds the object.
    std::vector<dObject*> completions;
};

} // namespace

TEST_F(TimerTest, RepeatCountLimitsTheCalls) {
    dPtr<dTimer> timer = MakePtr<dTimer>();
    dPtr<Recorder> f = MakePtr<Recorder>();
    timer->Start(100, 3, f);
    EXPECT_EQ(platform.LastCall(), "StartTimer(100, obj) -> t1");
    EXPECT_EQ(f->RefCount(), 2); // ours and the tick wrapper's
    // One tick more than the limit of 3: the run ends with the third call, and the fourth must add
    // nothing.
    for (int i = 0; i < 4; ++i)
        Tick(timer);
    EXPECT_EQ(f->counts, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(platform.LastCall(), "StopTimer(t1)");
    EXPECT_EQ(timer->GetRepeatCount(), 0);
    EXPECT_EQ(timer->GetStep(), 0);
}

TEST_F(TimerTest, UnlimitedTimerTicksUntilStoppedInside) {
    dPtr<dTimer> timer = MakePtr<dTimer>();
    dPtr<Recorder> f = MakePtr<Recorder>();
    // A repeat count of 0 sets no limit.
    timer->Start(0, 0, f);
    for (int i = 0; i < 5; ++i)
        Tick(timer);
    EXPECT_EQ(f->counts, (std::vector<int>{0, 1, 2, 3, 4}));
    // The function is given the number of ticks before its own, so after five ticks it last saw 4
    // while the timer stands at 5.
    EXPECT_EQ(timer->GetCurrentCount(), 5);

    f->action = [](dPtr<dTimer> t) { t->Stop(); };
    Tick(timer);
    // The tick must not count itself after its function stopped the timer, or this would not be 0.
    EXPECT_EQ(timer->GetCurrentCount(), 0);
    EXPECT_TRUE(platform.timers[0]->stopped);
}

TEST_F(TimerTest, RestartInsideTheTickBeginsTheNewRunAtZero) {
    dPtr<dTimer> timer = MakePtr<dTimer>();
    dPtr<Recorder> f = MakePtr<Recorder>();
    timer->Start(10, 0, f);
    Tick(timer);
    f->action = [f](dPtr<dTimer> t) {
        t->Start(20, 2, f);
        // Only once: the recorder must not keep itself alive through its own action.
        f->action = nullptr;
    };
    // This tick still belongs to the first run and passes 1. The new run starts inside it, so
    // finishing the old tick must not advance the new count.
    Tick(timer);
    EXPECT_EQ(timer->GetCurrentCount(), 0);
    EXPECT_EQ(timer->GetRepeatCount(), 2);
    EXPECT_EQ(timer->GetStep(), 1);
    EXPECT_EQ(FakePlatform::Name(timer->GetImpl()), "t2");
    EXPECT_TRUE(platform.timers[0]->stopped);

    for (int i = 0; i < 3; ++i)
        Tick(timer);
    // The first run gave 0 and 1, the second 0 and 1 again; the third tick of the loop falls
    // beyond its limit of 2.
    EXPECT_EQ(f->counts, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(TimerTest, TickSurvivesDroppingEveryOtherReference) {
    // The platform forgets a stopped timer's function, and nothing but the platform holds the
    // timer: the tick must keep both alive until it is done with them.
    platform.dropCallbackOnStop = true;
    int destroyed = 0;
    dPtr<dTimer> timer = MakePtr<WatchedTimer>(&destroyed);
    dPtr<Recorder> f = MakePtr<Recorder>();
    f->action = [](dPtr<dTimer> t) { t->Stop(); };
    timer->Start(10, 0, f);
    // Taken before the release, since afterwards the test has no timer to ask for its record.
    const dPtr<dObject> impl = timer->GetImpl();
    timer.Release();
    // The started record alone keeps the timer alive.
    EXPECT_EQ(destroyed, 0);
    platform.Tick(impl);
    EXPECT_EQ(f->counts, std::vector<int>{0});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(f->RefCount(), 1);
}

TEST_F(TimerTest, StopEndsAChainedRing) {
    // With the platform letting go of stopped timers, only the ring could keep them alive.
    platform.dropCallbackOnStop = true;
    int destroyed = 0;
    {
        dPtr<dTimer> a = MakePtr<WatchedTimer>(&destroyed);
        dPtr<dTimer> b = MakePtr<WatchedTimer>(&destroyed);
        dPtr<Recorder> f = MakePtr<Recorder>();
        a->Start(10, 0, f);
        b->Start(10, 0, f);
        a->SetChainedTimer(b);
        b->SetChainedTimer(a);
        // Stopping one timer must stop the timer chained to it and also cut the links. Since b
        // leads back to a, the walk has to end although the chain is circular.
        a->Stop();
        EXPECT_TRUE(platform.timers[0]->stopped);
        EXPECT_TRUE(platform.timers[1]->stopped);
    }
    // Both are destroyed once the local pointers go; a link left uncut would keep the pair holding
    // each other.
    EXPECT_EQ(destroyed, 2);
}

TEST_F(TimerTest, APlatformKeepingAStoppedTimerKeepsNeitherTheTimerNorItsFunction) {
    // The platform's record holds the tick wrapper for good, and the wrapper held the timer
    // and the function (a widget's flash tick holds its widget).
    int destroyed = 0;
    dPtr<Recorder> f = MakePtr<Recorder>();
    dPtr<dTimer> timer = MakePtr<WatchedTimer>(&destroyed);
    timer->Start(10, 0, f);
    const dPtr<dObject> impl = timer->GetImpl();
    // dropCallbackOnStop is left unset here, so Stop itself has to make the wrapper let go of the
    // timer and the function.
    timer->Stop();
    timer.Release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(f->RefCount(), 1);
    // A late tick of the kept record reaches nothing.
    platform.Tick(impl);
    EXPECT_TRUE(f->counts.empty());
}

TEST_F(TimerTest, StartStopsTheEarlierRun) {
    dPtr<dTimer> timer = MakePtr<dTimer>();
    dPtr<Recorder> f = MakePtr<Recorder>();
    timer->Start(10, 0, f);
    Tick(timer);
    timer->Start(30, 5, f);
    // Entry 0 is the first start, so entries 1 and 2 show that the old record is stopped before
    // the new one is made.
    EXPECT_EQ(platform.log[1], "StopTimer(t1)");
    EXPECT_EQ(platform.log[2], "StartTimer(30, obj) -> t2");
    EXPECT_EQ(timer->GetCurrentCount(), 0);
}

TEST_F(TimerTest, ClockComesFromThePlatform) {
    platform.clock = 123456;
    EXPECT_EQ(GetTimer(), 123456);
}

TEST_F(TimerTest, CounterTellsItsTargetOnceAfterTheLastLoad) {
    dPtr<LoadRecorder> target = MakePtr<LoadRecorder>();
    dPtr<dCompleteCallback> counter = MakePtr<dCompleteCallback>();
    counter->Add();
    counter->Add();
    // Two loads are pending, so setting the target tells nobody yet. OnComplete and Done each take
    // one off: 2, 1, then 0, where the target is told.
    counter->SetTarget(target);
    counter->OnComplete(nullptr);
    EXPECT_TRUE(target->completions.empty());
    counter->Done();
    ASSERT_EQ(target->completions.size(), 1u);
    // The target receives the counter itself, not the object that was loaded.
    EXPECT_EQ(target->completions[0], counter.Get());
    counter->OnComplete(nullptr); // a surplus completion tells nobody
    EXPECT_EQ(counter->GetPending(), -1);
    EXPECT_EQ(target->completions.size(), 1u);
}

TEST_F(TimerTest, CounterWithAllLoadsDoneTellsAtSetTarget) {
    dPtr<LoadRecorder> target = MakePtr<LoadRecorder>();
    dPtr<dCompleteCallback> done = MakePtr<dCompleteCallback>();
    done->Add();
    done->Add();
    done->Done();
    done->Done();
    EXPECT_TRUE(target->completions.empty());
    // Nothing is pending any more, so the target is told during this call instead of at a
    // completion.
    done->SetTarget(target);
    EXPECT_EQ(target->completions.size(), 1u);

    dPtr<dCompleteCallback> none = MakePtr<dCompleteCallback>();
    // A null target with nothing pending must not use up the notification: the real target set
    // next is still told.
    none->SetTarget(nullptr);
    none->SetTarget(target);
    EXPECT_EQ(target->completions.size(), 2u);
}

TEST_F(TimerTest, CounterWaitsForBitmapLoadsAndIgnoresFailures) {
    platform.images.insert("a.png");
    dPtr<LoadRecorder> target = MakePtr<LoadRecorder>();
    dPtr<dCompleteCallback> counter = MakePtr<dCompleteCallback>();
    dPtr<dBitmapData> a = MakePtr<dBitmapData>();
    dPtr<dBitmapData> missing = MakePtr<dBitmapData>();
    counter->Add();
    // This load completes within the call, taking the count from 1 back to 0. The target is set
    // only after both loads, as it would otherwise be told here, before the second one is added.
    a->Load(String("a.png"), counter, nullptr, nullptr);
    counter->Add();
    missing->Load(String("missing.png"), counter, nullptr, nullptr);
    counter->SetTarget(target);
    // The failed load reports no completion, so its Add stays outstanding and the target is not
    // told.
    EXPECT_EQ(counter->GetPending(), 1);
    EXPECT_TRUE(target->completions.empty());
}

TEST_F(TimerTest, TextFormatCopiesEveryField) {
    dPtr<dTextFormat> source = MakePtr<dTextFormat>();
    // The numbers differ from one another, so a field copied from the wrong source shows up below.
    source->first = 1;
    source->end = 4;
    source->fontName = "Sans";
    source->linkText = "go";
    source->textColor = 0xFFFF0000u;
    source->thirdColor = 0x80000000u;
    source->size = 12;
    source->edgeColor = 0xFF00FF00u;
    source->runOption = 2;
    source->reserved = 3;
    source->styleB = true;
    source->styleT = true;
    source->link = true;
    source->objectWidth = 20;
    source->objectHeight = 10;

    dTextFormat copy;
    EXPECT_TRUE(copy.fontName.IsNull());
    copy.CopyFrom(source);
    // The copy keeps no reference to its source.
    EXPECT_EQ(source->RefCount(), 1);
    EXPECT_EQ(copy.first, 1);
    EXPECT_EQ(copy.end, 4);
    EXPECT_TRUE(copy.fontName.Equals("Sans"));
    EXPECT_TRUE(copy.linkText.Equals("go"));
    EXPECT_EQ(copy.textColor, 0xFFFF0000u);
    EXPECT_EQ(copy.thirdColor, 0x80000000u);
    EXPECT_EQ(copy.size, 12);
    EXPECT_EQ(copy.edgeColor, 0xFF00FF00u);
    EXPECT_EQ(copy.runOption, 2);
    EXPECT_EQ(copy.reserved, 3);
    EXPECT_TRUE(copy.styleB && copy.styleT && copy.link);
    EXPECT_EQ(copy.objectWidth, 20);
    EXPECT_EQ(copy.objectHeight, 10);
    // Changing the copy's text must leave the source's text as it was.
    copy.fontName.Append("!");
    EXPECT_TRUE(source->fontName.Equals("Sans"));
}
