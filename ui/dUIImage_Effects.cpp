// Effects: opacity, grey and colour transforms, hover fade, flashing and the tree-visibility
// events.
#include "dUIImage.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIColorTransform.h"
#include "dUIImageRoot.h"

#include <cstdint>

// One flash tick per timer tick.
class dUIImage::U8 : public TimerRelay<dUIImage, &dUIImage::OnFlashTick> {
public:
    using TimerRelay::TimerRelay;
};

// ---- Opacity and colour -------------------------------------------------------------------------

void dUIImage::SetAlpha(int alpha, int) {
    const int clamped = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    if (clamped == m_alpha)
        return;
    m_alpha = clamped;
    SetSpriteAlpha(clamped);
}

int dUIImage::GetAlpha() {
    return m_alpha;
}

void dUIImage::SetAlphaF(float fraction) {
    // Truncated; anything outside 0..1 (or not a number) ends at an end of the range.
    const double value = double(fraction) * 255.0;
    SetAlpha(value >= 255.0 ? 255 : value > 0.0 ? int(value) : 0, 1);
}

void dUIImage::SetColorTransform(dPtr<dUIColorTransform> transform) {
    m_colorTransform = transform;
    if (transform)
        SetSpriteColorTransform(transform->brightness, transform->contrast, transform->saturation,
                                transform->hue);
    else
        SetSpriteColorTransform(0, 0, 0, 0);
}

dPtr<dUIColorTransform> dUIImage::GetColorTransform() {
    return m_colorTransform;
}

void dUIImage::SetGray(bool on) {
    if (on == m_gray)
        return;
    m_gray = on;
    // Grey is one colour transform: turning it off removes whatever transform there is.
    SetColorTransform(on ? MakePtr<dUIColorTransform>(0, 0, -100, 0) : nullptr);
}

bool dUIImage::IsGray() {
    return m_gray;
}

// ---- Hover fade ---------------------------------------------------------------------------------

void dUIImage::SetHoverFade(bool on) {
    const dPtr<dUIImage> self(this);
    m_hoverFade = on;
    if (on)
        SetAlpha(IsMouseOver() ? 255 : 0, 0);
    if (const dPtr<dUIImageRoot> root = GetRoot())
        root->UpdateHoverFade(self);
}

bool dUIImage::GetHoverFade() {
    return m_hoverFade;
}

// ---- Flashing -----------------------------------------------------------------------------------

void dUIImage::StartFlash(int count, int period, int, int) {
    int cycles = count < 0 ? 0x3fffffff : count == 0 ? 4 : count;
    if (cycles > 0x3fffffff)
        cycles = 0x3fffffff;
    // A period of 0 or below is the default: a negative one would make the tick loop forever.
    const int halfCycle = period <= 0 ? 500 : period;
    m_flashRemaining = cycles;
    m_flashPeriod = halfCycle;
    // A flash starts at full opacity.
    m_flashElapsed = halfCycle;
    if (IsVisibleInTree())
        StartFlashTimer();
}

void dUIImage::StartFlashTimer() {
    SetAlphaF(1.0f);
    if (m_flashTimer)
        return;
    m_flashTimer = MakePtr<dTimer>();
    m_flashTimer->Start(0, 0, MakePtr<U8>(dPtr<dUIImage>(this)));
}

void dUIImage::StopFlashTimer() {
    if (const dPtr<dTimer> timer = std::move(m_flashTimer))
        timer->Stop();
}

void dUIImage::StopFlash(int, int) {
    // A suspended flash (hidden widget: no timer, counters kept) ends too; showing the widget
    // would restart it otherwise.
    if (!m_flashTimer && m_flashRemaining <= 0)
        return;
    StopFlashTimer();
    m_flashRemaining = 0;
    m_flashPeriod = 0;
    m_flashElapsed = 0;
    // Flashing overlays are invisible when they do not flash.
    SetAlphaF(0.0f);
}

bool dUIImage::HasFlashTimer() {
    return bool(m_flashTimer);
}

void dUIImage::OnFlashTick(dPtr<dObject>, int) {
    if (m_flashPeriod <= 0)
        return;
    const dPtr<dUIImage> self(this);
    // Without a root there is no frame time: the flash does not advance.
    const dPtr<dUIImageRoot> root = GetRoot();
    const int64_t period = m_flashPeriod;
    const int64_t cycle = 2 * period;
    int64_t elapsed = int64_t(m_flashElapsed) + (root ? root->GetFrameDelta() : 0);
    if (elapsed > cycle) {
        // The whole cycles that passed, at once rather than one at a time.
        const int64_t passed = (elapsed - 1) / cycle;
        if (passed >= m_flashRemaining) {
            StopFlash(0, 0);
            return;
        }
        m_flashRemaining -= int(passed);
        elapsed -= passed * cycle;
    }
    m_flashElapsed = ClampToInt(elapsed);
    // Fading in up to the period, out over the second half of the cycle.
    const int64_t rising = elapsed <= period ? elapsed : cycle - elapsed;
    SetAlphaF(float(rising) / float(period));
}

// ---- Tree visibility ----------------------------------------------------------------------------

void dUIImage::SetTreeVisibilityEvents(bool on) {
    m_treeVisibilityEvents = on;
    if (!on)
        return;
    // Every ancestor fires the event as well, so the walk from a shown parent reaches here.
    m_treeVisibilityWanted = true;
    if (const dPtr<dUIImage> parent = m_parent) {
        parent->m_treeVisibilityWanted = true;
        parent->SetTreeVisibilityEvents(true);
    }
}

bool dUIImage::GetTreeVisibilityEvents() {
    return m_treeVisibilityEvents;
}

bool dUIImage::IsVisibleInTree() {
    for (dUIImage* node = this; node; node = node->m_parent.Get())
        if (!node->IsVisible())
            return false;
    return true;
}

void dUIImage::ApplyTreeVisibility(dPtr<dUIImage> widget, bool show) {
    if (!widget || !widget->m_treeVisibilityWanted)
        return;
    const dPtr<dUIImage> self(this);
    widget->NotifyTreeVisibility(show);
    const dPtr<dVector<dPtr<dUIImage>>> children = widget->SnapshotChildren();
    for (int i = 0; i < children->Count(); ++i) {
        const dPtr<dUIImage> child = children->At(i);
        // A hidden child's subtree stays hidden when an ancestor is shown.
        if ((show && !child->IsVisible()) || child->IsDisposed())
            continue;
        ApplyTreeVisibility(child, show);
    }
}

void dUIImage::NotifyTreeVisibility(bool show) {
    if (m_treeVisibilityEvents)
        Fire(UIEVENT_TREE_VISIBILITY, show ? 1 : 0, 0);
}
