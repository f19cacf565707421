#include "dCompleteCallback.h"

#include <cassert>

void dCompleteCallback::OnComplete(dPtr<dObject>) {
    CountDown();
}

void dCompleteCallback::Add() {
    ++m_pending;
}

void dCompleteCallback::Done() {
    CountDown();
}

void dCompleteCallback::SetTarget(dPtr<dInterface::dLoadFunction> target) {
    m_target = std::move(target);
    if (m_pending == 0 && m_target)
        TellTarget();
}

void dCompleteCallback::CountDown() {
    // Only the step from 1 to 0 tells; surplus completions go below 0 and tell nobody.
    if (--m_pending == 0 && m_target)
        TellTarget();
}

void dCompleteCallback::TellTarget() {
    // The target gets a reference to this counter; unheld, its release would delete it.
    assert(RefCount() > 0 && "hold the counter in a dPtr before it can complete");
    dPtr<dInterface::dLoadFunction> target = m_target;
    target->OnComplete(dPtr<dObject>(this));
}
