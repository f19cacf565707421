// Mouse and key input: the handler objects installed on the sprite, the dispatch of the
// platform's codes, the press, drag and hover state machine, and the event operations that
// widget classes replace.
#include "ClampToInt.h"
#include "EventRelay.h"
#include "GetTimer.h"
#include "dUIImage.h"
#include "dUIImageRoot.h"

#include <cstdint>

// ---- Handler objects ----------------------------------------------------------------------------

// The mouse handler (the button, over and out codes).
class dUIImage::U15 : public SpriteMouseRelay<dUIImage, &dUIImage::DispatchMouse> {
public:
    using SpriteMouseRelay::SpriteMouseRelay;
};

// The move handlers, installed while the left button is held (U10), the right (U9), and for
// good (U12, trackMouseAlways).
class dUIImage::U10 : public SpriteMouseRelay<dUIImage, &dUIImage::ProcessTrackedMove> {
public:
    using SpriteMouseRelay::SpriteMouseRelay;
};
class dUIImage::U9 : public SpriteMouseRelay<dUIImage, &dUIImage::ProcessTrackedMove> {
public:
    using SpriteMouseRelay::SpriteMouseRelay;
};
class dUIImage::U12 : public SpriteMouseRelay<dUIImage, &dUIImage::ProcessTrackedMove> {
public:
    using SpriteMouseRelay::SpriteMouseRelay;
};

// Installed and removed by SetKeyEnabled; key and text codes of the sprite end up in DispatchKey.
class dUIImage::U11 : public SpriteKeyRelay<dUIImage, &dUIImage::DispatchKey> {
public:
    using SpriteKeyRelay::SpriteKeyRelay;
};

// ---- Options ------------------------------------------------------------------------------------

void dUIImage::SetMouseEnabled(bool on) {
    // Held because ProcessMouseOut below can run a listener that lets go of the widget.
    const dPtr<dUIImage> self(this);
    m_mouseEnabled = on;
    if (on) {
        SetMouseHandler(MakePtr<U15>(self));
        return;
    }
    // The handler goes before the leave is processed. Without a handler the sprite's own out code
    // no longer reaches DispatchMouse, so a hovered widget is given its leave here; otherwise
    // m_hovered would stay true and its tooltip could stay up.
    SetCapture(false);
    SetMouseHandler(nullptr);
    if (m_hovered)
        ProcessMouseOut(0, 0);
}

bool dUIImage::IsMouseEnabled() {
    return m_mouseEnabled;
}

// Just a flag, read when input arrives: presses are swallowed, and drags and OnMouseOver are
// skipped. Releases and leaves are still processed, so a widget disabled in mid-press gets its
// press state cleared.
void dUIImage::SetEnabled(bool on) {
    m_enabled = on;
}

bool dUIImage::IsEnabled() {
    return m_enabled;
}

// Gates the over, out, wheel and both drag events. Press, release, click and key events fire
// regardless.
void dUIImage::SetHoverEvents(bool on) {
    m_hoverEvents = on;
}

bool dUIImage::GetHoverEvents() {
    return m_hoverEvents;
}

void dUIImage::SetDoubleClickEnabled(bool on) {
    m_doubleClickEnabled = on;
}

void dUIImage::SetRaiseChildrenOnPress(bool on) {
    m_raiseChildrenOnPress = on;
}

bool dUIImage::GetRaiseChildrenOnPress() {
    return m_raiseChildrenOnPress;
}

// While this is on, DispatchMouse leaves the move handler alone on press and release, so U12 stays
// installed.
void dUIImage::SetTrackMouseAlways(bool on) {
    m_trackMouseAlways = on;
    SetMoveHandler(on ? dPtr<dInterface::dSpriteFunction>(MakePtr<U12>(dPtr<dUIImage>(this)))
                      : nullptr);
}

bool dUIImage::GetTrackMouseAlways() {
    return m_trackMouseAlways;
}

void dUIImage::SetWheelEnabled(bool on) {
    m_wheelEnabled = on;
}

bool dUIImage::GetWheelEnabled() {
    return m_wheelEnabled;
}

void dUIImage::SetKeyEnabled(bool on) {
    SetKeyHandler(on ? dPtr<dInterface::dSpriteFunction>(MakePtr<U11>(dPtr<dUIImage>(this)))
                     : nullptr);
}

// Meant to be called from within a text input event: DispatchKey zeroes the value before firing
// and returns it afterwards, so a value set earlier is lost.
void dUIImage::SetInputResult(int value) {
    m_inputResult = value;
}

bool dUIImage::SetCapture(bool on) {
    return dSprite::SetCapture(on);
}

int dUIImage::GetImageMouseX() {
    return GetMouseX();
}

int dUIImage::GetImageMouseY() {
    return GetMouseY();
}

bool dUIImage::IsMouseOver() {
    const dPtr<dUIImageRoot> root = GetRoot();
    return root && root->IsImageUnderMouse(dPtr<dUIImage>(this));
}

void dUIImage::OnPressConsumed() {}

// ---- Dispatch -----------------------------------------------------------------------------------

int dUIImage::DispatchMouse(dPtr<dObject>, int code, int x, int y) {
    const dPtr<dUIImage> self(this);
    switch (code) {
    case kSpriteMouseLeftDown:
        m_leftHeld = true;
        SetCapture(true);
        if (!m_trackMouseAlways)
            SetMoveHandler(MakePtr<U10>(self));
        return ProcessLeftDown(x, y);
    case kSpriteMouseLeftUp:
        m_leftHeld = false;
        // Capture and the move handler serve both buttons, so they go with the last release. Left
        // down, right down, left up keeps both; the right up that follows drops them.
        if (!m_rightHeld) {
            SetCapture(false);
            if (!m_trackMouseAlways)
                SetMoveHandler(nullptr);
        }
        return ProcessLeftUp(x, y);
    case kSpriteMouseRightDown:
        m_rightHeld = true;
        SetCapture(true);
        // This may replace the U10 of a left button still held. Nothing is lost: both relays call
        // ProcessTrackedMove, which looks at the pressed flags of both buttons.
        if (!m_trackMouseAlways)
            SetMoveHandler(MakePtr<U9>(self));
        return ProcessRightDown(x, y);
    case kSpriteMouseRightUp:
        m_rightHeld = false;
        if (!m_leftHeld) {
            SetCapture(false);
            if (!m_trackMouseAlways)
                SetMoveHandler(nullptr);
        }
        return ProcessRightUp(x, y);
    case kSpriteMouseOver:
        return ProcessMouseOver(x, y);
    case kSpriteMouseOut:
        return ProcessMouseOut(x, y);
    default:
        // Moves reach the move handler instead; under capture this platform sends them
        // here, so a held button drags nothing.
        return 0;
    }
}

int dUIImage::DispatchKey(dPtr<dObject>, int code, int key, String text) {
    const dPtr<dUIImage> self(this);
    switch (code) {
    case kSpriteKey:
        FireEvent(UIEVENT_KEY, key, 0, std::move(text), nullptr);
        return 1;
    case kSpriteKey11:
        FireEvent(UIEVENT_KEY_11, key, 0, std::move(text), nullptr);
        return 1;
    case kSpriteTextInput:
        // The listener answers through SetInputResult.
        m_inputResult = 0;
        FireEvent(UIEVENT_TEXT_INPUT, 0, 0, std::move(text), nullptr);
        return m_inputResult;
    case kSpriteKey16:
        Fire(UIEVENT_KEY_16, 0, 0);
        return 0;
    case kSpriteKey17:
        Fire(UIEVENT_KEY_17, 0, 0);
        return 0;
    default:
        return 0;
    }
}

// ---- Processing ---------------------------------------------------------------------------------

int dUIImage::ProcessLeftDown(int x, int y) {
    // The press is reported as handled but leaves no trace: no pressed flag, so no drag follows,
    // and no time for a double click to count from.
    if (!m_enabled)
        return 1;
    const dPtr<dUIImage> self(this);

    // Climbs from the pressed widget to the first node that takes the mouse itself and whose
    // parent raises its children. That one node is moved to the front; containers further out keep
    // their order.
    for (dPtr<dUIImage> node = self; node; node = node->m_parent) {
        const dPtr<dUIImage> parent = node->m_parent;
        if (parent && parent->GetRaiseChildrenOnPress() && node->IsMouseEnabled()) {
            node->MoveToFront(nullptr);
            break;
        }
    }

    if (!m_doubleClickEnabled) {
        OnLeftDown(x, y);
    } else {
        // A last press time of 0 means there is no press to pair with. Across the wrap, a press at
        // -16 followed by one at 16 gives 32, not a negative difference.
        const int now = GetTimer();
        // The clock wraps: the difference is taken on 32 unsigned bits.
        const uint32_t since = uint32_t(now) - uint32_t(m_lastPressTime);
        if (m_lastPressTime != 0 && since < uint32_t(kDoubleClickWindowMs) && x == m_lastPressX &&
            y == m_lastPressY) {
            // Called in place of OnLeftDown, so m_pressedInside is not set and the release after
            // it fires no click. Clearing the time makes a third quick press start a new pair.
            OnDoubleClick(x, y);
            m_lastPressTime = 0;
        } else {
            m_lastPressTime = now;
            OnLeftDown(x, y);
        }
    }

    // The handlers above may have disposed the widget; it then must not enter the pressed state.
    if (!m_disposed) {
        m_leftPressed = true;
        m_dragStartX = x;
        m_dragStartY = y;
        m_lastPressX = x;
        m_lastPressY = y;
    }
    return 1;
}

int dUIImage::ProcessLeftUp(int x, int y) {
    const dPtr<dUIImage> self(this);
    // Runs before the flags are cleared, because OnLeftUp reads m_leftDragged to tell a click from
    // the end of a drag.
    OnLeftUp(x, y);
    m_leftPressed = false;
    m_leftDragged = false;
    return 0;
}

int dUIImage::ProcessRightDown(int x, int y) {
    if (!m_enabled)
        return 1;
    const dPtr<dUIImage> self(this);
    OnRightDown(x, y);
    if (!m_disposed) {
        m_rightPressed = true;
        m_rightDragStartX = x;
        m_rightDragStartY = y;
    }
    return 1;
}

int dUIImage::ProcessRightUp(int x, int y) {
    const dPtr<dUIImage> self(this);
    OnRightUp(x, y);
    m_rightPressed = false;
    m_rightDragged = false;
    return 0;
}

int dUIImage::ProcessTrackedMove(dPtr<dObject>, int, int x, int y) {
    const dPtr<dUIImage> self(this);
    // Any move between two presses cancels the double click.
    m_lastPressTime = 0;
    // Taken before the drag handlers run, since they may move the widget and x and y are relative
    // to where it was.
    const int gx = GetGlobalX();
    const int gy = GetGlobalY();
    // No threshold: the first move after a press is a drag, even of 0 pixels.
    if (m_leftPressed && m_enabled) {
        OnDrag(ClampToInt(int64_t{x} - m_dragStartX), ClampToInt(int64_t{y} - m_dragStartY));
        m_leftDragged = true;
    }
    if (m_rightPressed && m_enabled) {
        OnRightDrag(ClampToInt(int64_t{x} - m_rightDragStartX),
                    ClampToInt(int64_t{y} - m_rightDragStartY));
        m_rightDragged = true;
    }
    // Called before the new base is computed, so a widget moved in here is allowed for as well.
    ProcessMouseMove(x, y);
    // Re-based so that each delta is the pointer's movement since the previous move, whether
    // or not the drag moved the widget.
    const int startX = ClampToInt(int64_t{gx} + x - GetGlobalX());
    const int startY = ClampToInt(int64_t{gy} + y - GetGlobalY());
    // Example: pressed at x 10 with the widget at global 100, the pointer moves to x 15, a delta
    // of 5. If the drag moves the widget to 105, the base becomes 100 + 15 - 105 = 10; if it stays
    // put, 15. Either way the next 5 pixels give 5 again.
    m_dragStartX = startX;
    m_dragStartY = startY;
    m_rightDragStartX = startX;
    m_rightDragStartY = startY;
    return 1;
}

int dUIImage::ProcessMouseMove(int, int) {
    return 0;
}

int dUIImage::ProcessMouseOver(int x, int y) {
    const dPtr<dUIImage> self(this);
    if (m_enabled)
        OnMouseOver(x, y);
    // Set for a disabled widget too, so that ProcessMouseOut still runs OnMouseOut when the
    // pointer leaves.
    m_hovered = true;
    // List boxes and their lines show the tooltips of their parts themselves.
    const int type = GetType();
    if (!m_tooltip.IsNull() && type != UITYPE_LIST_BOX && type != UITYPE_LIST_BOX_OBJ)
        if (const dPtr<dUIImageRoot> root = GetRoot())
            root->SetPendingCall(MakeTooltipCall());
    return 1;
}

int dUIImage::ProcessMouseOut(int x, int y) {
    const dPtr<dUIImage> self(this);
    // Lets one leave through per entry: after SetMouseEnabled(false) has processed it, a later
    // call does nothing.
    if (m_hovered) {
        OnMouseOut(x, y);
        m_hovered = false;
    }
    return 1;
}

// Goes up the parents to the first widget with the wheel enabled and returns 1 there, even if
// OnWheel fires nothing; 0 means none took it. A delta of 120 arrives as -120.
int dUIImage::BubbleWheel(int delta) {
    if (m_wheelEnabled) {
        const dPtr<dUIImage> self(this);
        // Negated on 32 bits, as the wheel's sign is reversed for widgets.
        OnWheel(int(0u - uint32_t(delta)));
        return 1;
    }
    const dPtr<dUIImage> parent = m_parent;
    return parent ? parent->BubbleWheel(delta) : 0;
}

// ---- Event operations ---------------------------------------------------------------------------

void dUIImage::OnMouseOver(int, int) {
    if (m_hoverEvents)
        Fire(UIEVENT_MOUSE_OVER, 0, 0);
}

void dUIImage::OnMouseOut(int, int) {
    const dPtr<dUIImage> self(this);
    if (m_hoverEvents)
        Fire(UIEVENT_MOUSE_OUT, 0, 0);
    // Another widget may own the tooltip by now; that one is left showing.
    if (!m_tooltip.IsNull() && g_tooltipOwner == self)
        HideTooltip();
}

void dUIImage::OnLeftDown(int x, int y) {
    // Remembered for OnLeftUp, which fires a click only after a press that came through here.
    m_pressedInside = true;
    Fire(UIEVENT_LEFT_DOWN, x, y);
}

void dUIImage::OnDoubleClick(int x, int y) {
    Fire(UIEVENT_DOUBLE_CLICK, x, y);
}

void dUIImage::OnLeftUp(int x, int y) {
    const dPtr<dUIImage> self(this);
    // Listeners get the release before the click.
    Fire(UIEVENT_LEFT_UP, x, y);
    // A release anywhere after this widget's own press is a click.
    if (m_pressedInside && !m_leftDragged)
        Fire(UIEVENT_CLICK, x, y);
    m_pressedInside = false;
}

void dUIImage::OnRightDown(int x, int y) {
    Fire(UIEVENT_RIGHT_DOWN, x, y);
}

void dUIImage::OnRightUp(int x, int y) {
    const dPtr<dUIImage> self(this);
    Fire(UIEVENT_RIGHT_UP, x, y);
    // Still the state of the press now ending: ProcessRightUp clears m_rightDragged after this
    // call.
    if (!m_rightDragged)
        Fire(UIEVENT_RIGHT_CLICK, x, y);
}

void dUIImage::OnWheel(int delta) {
    if (m_hoverEvents)
        Fire(UIEVENT_WHEEL, delta, 0);
}

// The distances are counted from the previous move, not from the press, so a listener adds them
// up.
void dUIImage::OnDrag(int dx, int dy) {
    if (m_hoverEvents)
        Fire(UIEVENT_DRAG, dx, dy);
}

void dUIImage::OnRightDrag(int dx, int dy) {
    if (m_hoverEvents)
        Fire(UIEVENT_RIGHT_DRAG, dx, dy);
}
