#pragma once

#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"

// A repeating timer over a platform timer that does its own counting: a run started with a
// repeat count n > 0 calls its function with the counts 0 .. n-1 and stops at the tick after;
// n <= 0 ticks until stopped. The function may stop or restart the timer from inside its tick.
class dTimer : public dObject {
public:
    // Delivers the platform's ticks to the timer; the platform's own count is not used.
    class U1 : public dInterface::dTimerFunction {
    public:
        U1(dPtr<dTimer> timer, dPtr<dInterface::dTimerFunction> function);
        ~U1() override;
        void OnTimer(dPtr<dObject> timer, int count) override;
        // The platform keeps a stopped timer's callback: letting go of the timer and its
        // function there is what frees them (and whatever the function holds).
        void LetGo();

    private:
        dPtr<dTimer> m_timer;
        dPtr<dInterface::dTimerFunction> m_function;
    };

    dTimer() = default;
    ~dTimer() override = default;

    // The timer must already be held by a dPtr: the platform keeps a reference to it.
    void Start(int milliseconds, int repeatCount, dPtr<dInterface::dTimerFunction> function);
    // Also stops and drops the chained timer, and the tick wrapper lets go of this timer and
    // its function.
    void Stop();

    int GetRepeatCount() const { return m_repeatCount; }
    int GetCurrentCount() const { return m_currentCount; }
    int GetStep() const { return m_step; }
    dPtr<dObject> GetImpl() const { return m_impl; }
    // A timer stopped together with this one.
    void SetChainedTimer(dPtr<dTimer> timer) { m_chained = std::move(timer); }

private:
    dPtr<dObject> m_impl;
    // The tick wrapper of the current run, told to let go of this timer on stop. Not counted:
    // the platform's timer owns it (a counted link would make a ring that a platform going away
    // could not break), and the wrapper clears this when it goes first.
    U1* m_tick{nullptr};
    int m_repeatCount{0};
    int m_currentCount{0};
    int m_step{0};
    dPtr<dTimer> m_chained;
    int m_number{0};
    bool m_flag{false};
    dPtr<dObject> m_attached;
    // Changes with every start and stop, so a tick can tell that its function began a new run.
    unsigned m_run{0};
};
