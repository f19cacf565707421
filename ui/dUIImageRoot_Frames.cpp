#include "dUIImageRoot.h"

#include "ClampToInt.h"
#include "GetTimer.h"

#include <cstdint>

// The clock is 32 bits and wraps (its int reading changes sign at 2^31), so every interval is an
// unsigned difference.
namespace {

uint32_t Elapsed(int now, int since) {
    return static_cast<uint32_t>(now) - static_cast<uint32_t>(since);
}

template <class T> int IndexOf(const dVector<dPtr<T>>& list, const T* item) {
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i).Get() == item)
            return i;
    return -1;
}

// The queue's share of a frame.
constexpr uint32_t kQueueBudgetMs = 30;
// The delayed call runs in the frame step after this many.
constexpr int kPendingCallFrames = 5;

} // namespace

dUIImageRoot::FadingRect::FadingRect(dPtr<dUIImage> widget)
    : widget(std::move(widget)), rect(MakePtr<dRect>()) {}

// ---- Registration -------------------------------------------------------------------------------

void dUIImageRoot::AddFrameEvent(dPtr<FrameEventFun> fun) {
    if (!fun)
        return;
    const int queued = IndexOf(*m_frameEvents, fun.Get());
    if (queued >= 0)
        m_frameEvents->RemoveAt(queued);
    m_frameEvents->Push(std::move(fun));
}

void dUIImageRoot::AddFrameLoop(dPtr<FrameEventFun> fun, dPtr<dUIImage> owner) {
    if (!fun)
        return;
    RemoveFrameLoop(fun);
    m_frameLoops->Push(MakePtr<FrameMoveObj>(std::move(fun), std::move(owner)));
}

void dUIImageRoot::RemoveFrameLoop(dPtr<FrameEventFun> fun) {
    for (int i = 0; i < m_frameLoops->Count(); ++i) {
        dPtr<FrameMoveObj> loop = m_frameLoops->At(i);
        if (loop && loop->fun == fun) {
            m_frameLoops->RemoveAt(i);
            return;
        }
    }
}

void dUIImageRoot::DropFrameEvents(const dUIImage* widget) {
    for (int i = m_frameEvents->Count() - 1; i >= 0; --i) {
        const dPtr<FrameEventFun> fun = m_frameEvents->At(i);
        if (!fun || fun->GetWidget() != widget)
            continue;
        // Emptied in place while the step runs the queue, so later work still waits its turn.
        if (m_runningQueue)
            m_frameEvents->Set(i, nullptr);
        else
            m_frameEvents->RemoveAt(i);
    }
}

void dUIImageRoot::SetPendingCall(dPtr<dUIImage::ShowTooltipFun> call) {
    m_pendingCall = std::move(call);
    m_pendingFrames = 0;
}

void dUIImageRoot::UpdateHoverFade(dPtr<dUIImage> widget) {
    if (!widget)
        return;
    int found = -1;
    for (int i = 0; i < m_fadingRects->Count() && found < 0; ++i) {
        dPtr<FadingRect> entry = m_fadingRects->At(i);
        if (entry && entry->widget == widget)
            found = i;
    }
    if (widget->GetHoverFade()) {
        if (found >= 0)
            m_fadingRects->At(found)->inside = false;
        else
            m_fadingRects->Push(MakePtr<FadingRect>(widget));
    } else if (found >= 0) {
        m_fadingRects->RemoveAt(found);
    }
}

int dUIImageRoot::GetFrameDelta() {
    return m_frameDelta;
}

// ---- Mouse moves: where the fading widgets are --------------------------------------------------

int dUIImageRoot::ProcessMouseMove(int x, int y) {
    dPtr<dUIImageRoot> self(this);
    const int result = dUIImage::ProcessMouseMove(x, y);
    const dVector<dPtr<FadingRect>> entries = *m_fadingRects;
    for (int i = 0; i < entries.Count(); ++i) {
        dPtr<FadingRect> entry = entries.At(i);
        if (!entry || !entry->widget)
            continue;
        dPtr<dUIImage> widget = entry->widget;
        const int left = widget->GetGlobalX();
        const int top = widget->GetGlobalY();
        const int right = ClampToInt(int64_t{left} + widget->GetWidth());
        const int bottom = ClampToInt(int64_t{top} + widget->GetHeight());
        entry->rect = MakePtr<dRect>(left, top, right, bottom);
        entry->inside = left <= x && x < right && top <= y && y < bottom;
    }
    return result;
}

// ---- The frame step -----------------------------------------------------------------------------

void dUIImageRoot::OnFrame() {
    dPtr<dUIImageRoot> self(this);

    // Next-frame queue: what is queued now, within the budget; at least one entry.
    const int t0 = GetTimer();
    const int queued = m_frameEvents->Count();
    const bool outerStep = m_runningQueue;
    m_runningQueue = true;
    for (int ran = 0; ran < queued && m_frameEvents->Count() > 0;) {
        dPtr<FrameEventFun> fun = m_frameEvents->At(0);
        m_frameEvents->RemoveAt(0);
        if (fun)
            fun->Run();
        ++ran;
        if (Elapsed(GetTimer(), t0) > kQueueBudgetMs)
            break;
    }
    m_runningQueue = outerStep;

    // Frame loops present when the step began; one removed before its turn is skipped.
    const dVector<dPtr<FrameMoveObj>> loops = *m_frameLoops;
    for (int i = 0; i < loops.Count(); ++i) {
        dPtr<FrameMoveObj> loop = loops.At(i);
        if (loop && loop->fun && IndexOf(*m_frameLoops, loop.Get()) >= 0)
            loop->fun->Run();
    }

    const int now = GetTimer();
    m_frameDelta = static_cast<int>(Elapsed(now, m_lastFrameTime));
    m_lastFrameTime = now;

    // Hover fade: toward 255 inside, toward 0 outside, half a unit per millisecond.
    const int step = m_frameDelta / 2;
    const dVector<dPtr<FadingRect>> fading = *m_fadingRects;
    for (int i = 0; i < fading.Count(); ++i) {
        dPtr<FadingRect> entry = fading.At(i);
        if (!entry || !entry->widget)
            continue;
        dPtr<dUIImage> widget = entry->widget;
        const int alpha = widget->GetAlpha();
        if (entry->inside && alpha < 255)
            widget->SetAlpha(ClampToInt(int64_t{alpha} + step), 0);
        else if (!entry->inside && alpha > 0)
            widget->SetAlpha(ClampToInt(int64_t{alpha} - step), 0);
    }

    // The delayed call is taken out first: one that sets a new call keeps it.
    if (m_pendingCall && ++m_pendingFrames > kPendingCallFrames) {
        dPtr<dUIImage::ShowTooltipFun> call = std::move(m_pendingCall);
        call->Run();
    }
}
