#include "dTimer.h"

#include <cassert>

void dTimer::Start(int milliseconds, int repeatCount, dPtr<dInterface::dTimerFunction> function) {
    // The tick wrapper holds this timer; unheld, the wrapper's release would delete it.
    assert(RefCount() > 0 && "hold the timer in a dPtr before starting it");
    Stop();
    m_repeatCount = repeatCount;
    m_step = 1;
    dPtr<U1> tick = MakePtr<U1>(dPtr<dTimer>(this), std::move(function));
    m_tick = tick.Get();
    m_impl = g_interface->StartTimer(milliseconds, std::move(tick));
}

void dTimer::Stop() {
    // The platform timer stays referenced until the next start replaces it.
    if (m_impl)
        g_interface->StopTimer(m_impl);
    // The platform may keep the stopped timer and its wrapper; the wrapper holds this timer,
    // which is held here to the end in case that was its last reference.
    dPtr<dTimer> self;
    if (U1* tick = m_tick) {
        self = this;
        m_tick = nullptr;
        tick->LetGo();
    }
    ++m_run;
    m_repeatCount = 0;
    m_currentCount = 0;
    m_step = 0;
    // Taken out before it is stopped, so timers chained in a ring stop once each.
    dPtr<dTimer> chained = std::move(m_chained);
    if (chained)
        chained->Stop();
    m_number = 0;
    m_flag = false;
    dPtr<dObject> attached = std::move(m_attached);
}

dTimer::U1::U1(dPtr<dTimer> timer, dPtr<dInterface::dTimerFunction> function)
    : m_timer(std::move(timer)), m_function(std::move(function)) {}

dTimer::U1::~U1() {
    if (m_timer && m_timer->m_tick == this)
        m_timer->m_tick = nullptr;
}

void dTimer::U1::LetGo() {
    m_timer.Release();
    m_function.Release();
}

void dTimer::U1::OnTimer(dPtr<dObject>, int) {
    // Held locally: the function may stop or restart the timer, which can drop the platform's
    // last reference to this wrapper.
    dPtr<dTimer> timer = m_timer;
    dPtr<dInterface::dTimerFunction> function = m_function;
    // A tick of a stopped run (a platform that calls late) finds nothing to do.
    if (!timer)
        return;
    if (timer->m_repeatCount > 0 && timer->m_currentCount >= timer->m_repeatCount) {
        timer->Stop();
        return;
    }
    const unsigned run = timer->m_run;
    if (function)
        function->OnTimer(timer, timer->m_currentCount);
    // A stop or restart inside the function began a new run, which counts from 0.
    if (timer->m_run == run)
        timer->m_currentCount += timer->m_step;
}
