#include "_dInterface.h"

#include "SystemClock.h"
#include "_dTimer.h"

// Timers are kept for the life of the platform and never fire: nothing reads the list.
dPtr<dObject> _dInterface::StartTimer(int milliseconds, dPtr<dTimerFunction> function) {
    dPtr<_dTimer> timer = MakePtr<_dTimer>(milliseconds, std::move(function));
    timers.push_back(timer);
    return timer;
}

void _dInterface::StopTimer(dPtr<dObject> timer) {
    if (timer)
        timer.Cast<_dTimer>()->Stop();
}

int _dInterface::GetTimer() {
    // The 32-bit pattern as it is: past 2^31 ms it reads negative, and callers take differences.
    return static_cast<int>(ReadPlatformClock());
}
