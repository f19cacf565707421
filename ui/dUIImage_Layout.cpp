// Layout: the widget's position, size and visibility on top of the sprite's, filling the parent,
// fitting the children, anchored children, alignment, edge distances, padding and restacking.
#include "dUIImage.h"

#include "ClampToInt.h"

#include <cstdint>

// ---- Position, size, visibility -----------------------------------------------------------------

void dUIImage::SetPosition(int x, int y) {
    // Stopping on an unchanged position also spares the parent a pointless refit.
    if (x == GetX() && y == GetY())
        return;
    // Refitting the parent can resize it and fire its event, so this reference keeps the widget
    // alive until the call returns.
    const dPtr<dUIImage> self(this);
    dSprite::SetPosition(x, y);
    if (const dPtr<dUIImage> parent = m_parent)
        if (parent->GetAutoFitChildren())
            parent->FitToChildren();
}

int dUIImage::GetGlobalX() {
    // Relative to the root: the root's own position does not count.
    int64_t sum = 0;
    // A widget at 10 inside a panel at 30, directly under the root, gives 40. Called on the root
    // itself, the loop never runs and the result is 0.
    for (dUIImage* node = this; node && node->GetType() != UITYPE_ROOT; node = node->m_parent.Get())
        sum += node->GetX();
    return ClampToInt(sum);
}

int dUIImage::GetGlobalY() {
    int64_t sum = 0;
    for (dUIImage* node = this; node && node->GetType() != UITYPE_ROOT; node = node->m_parent.Get())
        sum += node->GetY();
    return ClampToInt(sum);
}

void dUIImage::SetSize(int width, int height) {
    const int w = width < 0 ? 0 : width;
    const int h = height < 0 ? 0 : height;
    // The old size has to be read before the sprite takes the new one, because all growth below is
    // measured from it.
    const int ow = GetWidth();
    const int oh = GetHeight();
    if (w == ow && h == oh)
        return;
    const dPtr<dUIImage> self(this);
    dSprite::SetSize(w, h);

    // Centred children move by half the change; the fraction waits for the next change.
    m_layoutCarryX += float(int64_t(w) - ow) / 2.0f;
    m_layoutCarryY += float(int64_t(h) - oh) / 2.0f;
    // The cast drops the fraction, which stays in the field. Growing from 100 to 101 leaves a
    // carry of 0.5 and moves nothing; growing on to 102 makes it 1.0, and centred children move by
    // 1.
    const int carryX = int(m_layoutCarryX);
    const int carryY = int(m_layoutCarryY);
    const int64_t growX = int64_t(w) - ow;
    const int64_t growY = int64_t(h) - oh;

    // Resizing a child can fire its event, and a listener may add, remove or dispose children. The
    // walk therefore uses a copy of the list and checks each child for disposal when its turn
    // comes.
    const dPtr<dVector<dPtr<dUIImage>>> children = SnapshotChildren();
    for (int i = 0; i < children->Count(); ++i) {
        const dPtr<dUIImage> child = children->At(i);
        if (child->IsDisposed())
            continue;
        if (child->GetFillParent()) {
            child->SetSize(w, h);
        } else if (m_autoLayoutChildren) {
            // Anchor 0 keeps a child centred, 2 keeps it at the far edge, and other values leave
            // it in place. When the width grows from 200 to 260, a centred child at 80 moves to
            // 110 and a far-edge child at 150 moves to 210.
            int64_t x = child->GetX();
            int64_t y = child->GetY();
            const int anchorH = child->GetAnchorH();
            const int anchorV = child->GetAnchorV();
            if (anchorH == 0)
                x += carryX;
            else if (anchorH == 2)
                x += growX;
            if (anchorV == 0)
                y += carryY;
            else if (anchorV == 2)
                y += growY;
            child->SetPosition(ClampToInt(x), ClampToInt(y));
        }
    }
    m_layoutCarryX -= float(carryX);
    m_layoutCarryY -= float(carryY);

    // The parent refits before the event fires, so a listener already sees the parent's new size.
    if (const dPtr<dUIImage> parent = m_parent)
        if (parent->GetAutoFitChildren())
            parent->FitToChildren();
    // Only a widget with an id of its own reports its size.
    if (m_eventId != 0)
        Fire(UIEVENT_RESIZED, w, h);
}

void dUIImage::SetVisible(bool show) {
    if (IsVisible() == show)
        return;
    const dPtr<dUIImage> self(this);
    // This must come before SetChildShown: RestackChild skips children that are not visible, so a
    // widget being shown would not get its sprite back.
    dSprite::SetVisible(show);
    SetCapture(false);
    // The animated image box shows its frames by their visibility alone.
    if (const dPtr<dUIImage> parent = m_parent)
        if (parent->GetType() != UITYPE_ANI_IMAGE_BOX)
            parent->SetChildShown(show, self);
    // Read before the flags are cleared, since the handler check below still needs to know about
    // the press.
    const bool pressed = m_leftHeld || m_rightHeld;
    m_leftHeld = false;
    m_rightHeld = false;
    m_leftPressed = false;
    // The press's move handler would keep swallowing the moves meant for the sprites beneath.
    if (!show && pressed && !m_trackMouseAlways)
        SetMoveHandler(nullptr);
    ApplyTreeVisibility(self, show);
    // Hiding only stops the timer. The remaining count is kept, so an unfinished flash goes on
    // when the widget is shown again.
    if (m_flashRemaining > 0) {
        if (IsVisibleInTree())
            StartFlashTimer();
        else
            StopFlashTimer();
    }
}

// ---- Fill, fit, automatic layout ----------------------------------------------------------------

void dUIImage::SetFillParent(bool on) {
    // Without a parent even the flag stays as it was, which is why SetParentImage restores it only
    // after the new parent is set.
    const dPtr<dUIImage> parent = m_parent;
    if (!parent)
        return;
    m_fillParent = on;
    if (on) {
        // Filling the parent and fitting the children would both dictate the size, so switching
        // one on switches the other off.
        m_autoFitChildren = false;
        SetSize(parent->GetWidth(), parent->GetHeight());
    }
}

bool dUIImage::GetFillParent() {
    return m_fillParent;
}

void dUIImage::SetAutoFitChildren(bool on) {
    // Nothing is measured here; the next move or resize of a child triggers the fit.
    m_autoFitChildren = on;
    if (on)
        m_fillParent = false;
}

bool dUIImage::GetAutoFitChildren() {
    return m_autoFitChildren;
}

// The size reaches the furthest right and bottom edges of the children. Children at 10 with width
// 50 and at 40 with width 30 give 70; with no children it becomes 0 by 0. SetSize moves and
// resizes children, which call back into this method, and m_fitting ends that recursion.
void dUIImage::FitToChildren() {
    if (m_fitting)
        return;
    // Hidden children count; children at negative positions shrink nothing.
    int64_t w = 0;
    int64_t h = 0;
    for (int i = 0; i < m_children->Count(); ++i) {
        const dPtr<dUIImage> child = m_children->At(i);
        if (child->IsDisposed())
            continue;
        const int64_t right = int64_t(child->GetX()) + child->GetWidth();
        const int64_t bottom = int64_t(child->GetY()) + child->GetHeight();
        if (right > w)
            w = right;
        if (bottom > h)
            h = bottom;
    }
    if (w == GetWidth() && h == GetHeight())
        return;
    const dPtr<dUIImage> self(this);
    m_fitting = true;
    SetSize(ClampToInt(w), ClampToInt(h));
    m_fitting = false;
}

void dUIImage::SetAutoLayoutChildren(bool on) {
    m_autoLayoutChildren = on;
}

bool dUIImage::GetAutoLayoutChildren() {
    return m_autoLayoutChildren;
}

void dUIImage::SetAnchor(int horizontal, int vertical) {
    // Anchors take effect at the parent's next resize, and only if it lays out its children
    // automatically.
    m_anchorH = horizontal;
    m_anchorV = vertical;
}

int dUIImage::GetAnchorH() {
    return m_anchorH;
}

int dUIImage::GetAnchorV() {
    return m_anchorV;
}

// ---- Placement ----------------------------------------------------------------------------------

void dUIImage::SetAlign(int flags, int) {
    // Moves nothing: RenderText passes these flags on for the text, while AlignIn goes by its own
    // argument.
    m_align = flags;
}

int dUIImage::GetAlign(int) {
    return m_align;
}

void dUIImage::AlignIn(int flags, int width, int height, int x, int y) {
    // Negative when the widget is larger than the area. A width of 120 centred in 100 gives -10,
    // so it overhangs both sides equally.
    const int64_t freeX = int64_t(width) - GetWidth();
    const int64_t freeY = int64_t(height) - GetHeight();
    // Left wins over right and top over bottom; without a flag the widget is centred.
    const int64_t dx = (flags & UIALIGN_LEFT) ? 0 : (flags & UIALIGN_RIGHT) ? freeX : freeX / 2;
    const int64_t dy = (flags & UIALIGN_TOP) ? 0 : (flags & UIALIGN_BOTTOM) ? freeY : freeY / 2;
    SetPosition(ClampToInt(x + dx), ClampToInt(y + dy));
}

void dUIImage::SetEdgeDistance(int edge, int distance) {
    const dPtr<dUIImage> parent = m_parent;
    // Edges are 0 left, 1 top, 2 right and 3 bottom. For edge 2, a parent width of 300, a distance
    // of 10 and a width of 50 give x = 240. The distance is applied once and not kept when the
    // parent resizes.
    switch (edge) {
    case 0:
        SetPosition(distance, GetY());
        break;
    case 1:
        SetPosition(GetX(), distance);
        break;
    case 2:
        if (parent)
            SetPosition(ClampToInt(int64_t(parent->GetWidth()) - distance - GetWidth()), GetY());
        break;
    case 3:
        if (parent)
            SetPosition(GetX(), ClampToInt(int64_t(parent->GetHeight()) - distance - GetHeight()));
        break;
    default:
        break;
    }
}

void dUIImage::SetPadding(int left, int top, int right, int bottom) {
    m_padLeft = left;
    m_padTop = top;
    m_padRight = right;
    m_padBottom = bottom;
}

int dUIImage::PadH() {
    return ClampToInt(int64_t(m_padLeft) + m_padRight);
}

int dUIImage::PadV() {
    return ClampToInt(int64_t(m_padTop) + m_padBottom);
}

int dUIImage::PadLeft() {
    return m_padLeft;
}

int dUIImage::PadTop() {
    return m_padTop;
}

// ---- Stacking -----------------------------------------------------------------------------------

void dUIImage::MoveToFront(dPtr<dUIImage> ref) {
    const dPtr<dUIImage> self(this);
    if (const dPtr<dUIImage> parent = m_parent) {
        // AddChildAfter ignores a ref that is not a child of this parent, or is the widget itself;
        // the order then stays, yet the event below still fires.
        if (ref)
            parent->AddChildAfter(self, ref);
        else
            parent->AddChild(self);
    }
    Fire(UIEVENT_RAISED, 0, 0);
}

void dUIImage::MoveToBack() {
    const dPtr<dUIImage> self(this);
    // Index 0 puts the widget beneath its siblings, in the child list as well as among the
    // sprites.
    if (const dPtr<dUIImage> parent = m_parent)
        parent->AddChildAt(self, 0);
    Fire(UIEVENT_LOWERED, 0, 0);
}
