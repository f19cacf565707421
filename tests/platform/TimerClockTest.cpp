/*
 * Checks that the platform records started timers without running them, and that a test can
 * replace its clock. Timers are read back from the platform's list, which keeps stopped ones, so
 * an index there follows the order of starting. The callback counts its ticks and its own
 * destruction, which shows that nothing fires and when the objects are let go. The clock source is
 * set through a free function, not on the platform object, so it has to be put back after use.
 */
#include "ServicesFixture.h"
#include "SystemClock.h"
#include "_dTimer.h"

#include "GetTimer.h"
#include "dTimer.h"

#include <climits>
#include <cstdint>

namespace {

class CountingFunction : public dInterface::dTimerFunction {
public:
    // The counter belongs to the test and must outlive this object, since the destructor writes to
    // it; null means that destruction is not counted.
    explicit CountingFunction(int* destroyed = nullptr) : destroyed(destroyed) {}
    ~CountingFunction() override {
        if (destroyed)
            ++*destroyed;
    }
    void OnTimer(dPtr<dObject>, int) override { ++ticks; }
    int ticks{0};
    int* destroyed;
};

using Timers = ServicesTest;

class Clock : public ServicesTest {
protected:
    // Runs even when a test ends early, so that a source referring to the test's locals is not
    // left for later tests.
    void TearDown() override {
        SetPlatformClockSource(nullptr);
        ServicesTest::TearDown();
    }
};

} // namespace

TEST_F(Timers, StartedTimersAreRecordedAndNeverFire) {
    dPtr<CountingFunction> function = MakePtr<CountingFunction>();
    dPtr<dObject> first = platform.StartTimer(100, function);
    dPtr<dObject> second = platform.StartTimer(0, nullptr);

    ASSERT_EQ(platform.GetTimers().size(), 2u);
    const _dTimer& timer = *platform.GetTimers()[0];
    // The handle from StartTimer and the list entry are the same object, so stopping through the
    // one shows in the other.
    EXPECT_EQ(platform.GetTimers()[0], first.Cast<_dTimer>());
    EXPECT_EQ(timer.GetInterval(), 100);
    EXPECT_EQ(timer.GetCallback(), function);
    EXPECT_FALSE(timer.IsStopped());

    platform.StopTimer(first);
    EXPECT_TRUE(timer.IsStopped());
    EXPECT_EQ(platform.GetTimers().size(), 2u); // stopped timers stay
    EXPECT_EQ(timer.GetCallback(), function);   // and keep their callback
    EXPECT_FALSE(platform.GetTimers()[1]->IsStopped());
    EXPECT_EQ(function->ticks, 0);
}

TEST_F(Timers, ADTimerRunsOnThePlatformWithoutTicks) {
    dPtr<CountingFunction> function = MakePtr<CountingFunction>();
    dPtr<dTimer> timer = MakePtr<dTimer>();
    timer->Start(100, 3, function);
    ASSERT_EQ(platform.GetTimers().size(), 1u);
    EXPECT_EQ(platform.GetTimers()[0], timer->GetImpl().Cast<_dTimer>());
    EXPECT_EQ(platform.GetTimers()[0]->GetInterval(), 100);

    // A restart stops the old platform timer and records a new one; the old one stays listed.
    timer->Start(50, 0, function);
    ASSERT_EQ(platform.GetTimers().size(), 2u);
    EXPECT_TRUE(platform.GetTimers()[0]->IsStopped());
    EXPECT_FALSE(platform.GetTimers()[1]->IsStopped());
    timer->Stop();
    EXPECT_TRUE(platform.GetTimers()[1]->IsStopped());
    EXPECT_EQ(function->ticks, 0);
    EXPECT_EQ(timer->GetCurrentCount(), 0);
}

TEST(TimersOfAPlatformThatGoes, AreFreedWithIt) {
    // Timer, tick wrapper and platform timer hold each other; the platform breaks the ring.
    int destroyed = 0;
    {
        _dInterface platform;
        dInterface* previous = g_interface;
        g_interface = &platform;
        {
            dPtr<dTimer> timer = MakePtr<dTimer>();
            timer->Start(10, 0, MakePtr<CountingFunction>(&destroyed));
        }
        // The test's own handle is gone by now, yet the callback lives on, because the ring keeps
        // it.
        EXPECT_EQ(destroyed, 0);
        // Put back before the scope ends, so that g_interface does not point at a destroyed
        // platform.
        g_interface = previous;
    }
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Clock, TestsCanSetTheClock) {
    struct Case {
        uint32_t ticks;
        int expected;
    } cases[] = {
        {0, 0},
        {1234, 1234},
        {0x7FFFFFFF, INT_MAX},
        {0x80000000u, INT_MIN}, // past 24.8 days the pattern reads negative
        {0xFFFFFFFFu, -1},
    };
    for (const Case& c : cases) {
        // The lambda refers to this pass's c; the next pass, or the reset after the loop, replaces
        // it before the clock is read again.
        SetPlatformClockSource([&] { return c.ticks; });
        EXPECT_EQ(platform.GetTimer(), c.expected) << c.ticks;
        EXPECT_EQ(GetTimer(), c.expected) << c.ticks;
    }
    SetPlatformClockSource(nullptr);
    EXPECT_NE(ReadPlatformClock(), 0xFFFFFFFFu); // the system's own again
}
