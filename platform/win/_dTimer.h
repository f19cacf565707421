#pragma once

#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"

// A timer started through the platform. This platform delivers no ticks: the timer only
// records what it was started with and whether it was stopped.
class _dTimer : public dObject {
public:
    _dTimer(int interval, dPtr<dInterface::dTimerFunction> callback);
    ~_dTimer() override = default;

    void Stop() { stopped = true; }
    // The callback usually holds the dTimer that holds this timer; dropping it breaks that ring
    // when the platform itself goes (tests make and drop their own).
    void ReleaseCallback() { callback.Release(); }

    int GetInterval() const { return interval; }
    const dPtr<dInterface::dTimerFunction>& GetCallback() const { return callback; }
    bool IsStopped() const { return stopped; }

private:
    int interval{0};
    dPtr<dInterface::dTimerFunction> callback;
    bool stopped{false};
};
