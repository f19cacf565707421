#include "_dInterface.h"

#include "_dTimer.h"

dPtr<dObject> _dInterface::StartTimer(int milliseconds, dPtr<dTimerFunction> function) {
    return dInterface::StartTimer(milliseconds, function);
}

void _dInterface::StopTimer(dPtr<dObject> timer) {
    dInterface::StopTimer(timer);
}

int _dInterface::GetTimer() {
    return dInterface::GetTimer();
}
