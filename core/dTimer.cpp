#include "dTimer.h"

#include <cassert>

void dTimer::Start(int milliseconds, int repeatCount, dPtr<dInterface::dTimerFunction> function) {
    // The tick wrapper holds this timer; unheld, the wrapper's release would delete it.
    assert(RefCount() > 0 && "hold the timer in a dPtr before starting it");
    Stop();
    m_repeatCount = repeatCount;
    m_step = 1;
    m_impl =
        g_interface->StartTimer(milliseconds, MakePtr<U1>(dPtr<dTimer>(this), std::move(function)));
}

void dTimer::Stop() {
    // The platform timer stays referenced until the next start replaces it.
    if (m_impl)
        g_interface->StopTimer(m_impl);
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

void dTimer::U1::OnTimer(dPtr<dObject>, int) {
    // Held locally: the function may stop or restart the timer, which can drop the platform's
    // last reference to this wrapper.
    dPtr<dTimer> timer = m_timer;
    dPtr<dInterface::dTimerFunction> function = m_function;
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
