#pragma once

#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"

// Waits for a number of loads: Add once per load started, pass the counter as each load's
// completion callback, then SetTarget. The target hears (with this counter) once the last load
// has completed, at SetTarget when none is pending. Failed loads never count down.
// The counter must be held by a dPtr before it is handed to anyone.
class dCompleteCallback : public dInterface::dLoadFunction {
public:
    dCompleteCallback() = default;
    ~dCompleteCallback() override = default;

    void OnComplete(dPtr<dObject> loaded) override;

    void Add();
    void Done();
    void SetTarget(dPtr<dInterface::dLoadFunction> target);
    int GetPending() const { return m_pending; }

private:
    void CountDown();
    void TellTarget();

    int m_pending{0};
    dPtr<dInterface::dLoadFunction> m_target;
};
