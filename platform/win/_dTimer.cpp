/*
 * Keeps the interval and moves the callback reference in, starting nothing.
 */
#include "_dTimer.h"

#include <utility>

_dTimer::_dTimer(int interval, dPtr<dInterface::dTimerFunction> callback)
    : interval(interval), callback(std::move(callback)) {}
