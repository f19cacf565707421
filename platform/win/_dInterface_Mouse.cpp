#include "_dInterface.h"

#include "ClampToInt.h"

#include <algorithm>

// Handlers run inside these calls and may change anything: release the capture, replace
// their own handler, detach or drop sprites. Every call is therefore made through counted
// references to the sprite and the handler, and child lists are copied before they are walked.

namespace {

int Call(dPtr<dInterface::dSpriteFunction> handler, int code, int64_t x, int64_t y) {
    return handler->OnMouse(nullptr, code, ClampToInt(x), ClampToInt(y));
}

} // namespace

bool _dInterface::DispatchMouse(int x, int y, int code) {
    mouseX = x;
    mouseY = y;
    if (!root)
        return false;

    if (capture) {
        const dPtr<_dSprite> captured = capture;
        if (dPtr<dSpriteFunction> handler = captured->GetMouseHandler())
            Call(handler, code, x - captured->GetWindowX(), y - captured->GetWindowY());
        return true;
    }

    const dRect window(0, 0, root->GetWidth(), root->GetHeight());
    if (code == kSpriteMouseMove) {
        hit.Release();
        DispatchMouseAt(x, y, 0, 0, window, root, kSpriteMouseOver);
        if (hover != hit) {
            const dPtr<_dSprite> left = hover;
            if (left && left->GetMouseHandler())
                BubbleMouseEvent(left, ClampToInt(x - left->GetWindowX()),
                                 ClampToInt(y - left->GetWindowY()), kSpriteMouseOut);
            hover = hit;
            const dPtr<_dSprite> entered = hover;
            if (entered && entered->GetMouseHandler())
                BubbleMouseEvent(entered, ClampToInt(x - entered->GetWindowX()),
                                 ClampToInt(y - entered->GetWindowY()), kSpriteMouseOver);
        }
    }
    const dPtr<_dSprite> top = root; // a handler cannot drop the root under this call
    return DispatchMouseAt(x, y, 0, 0, window, top, code);
}

bool _dInterface::DispatchMouseAt(int x, int y, int64_t originX, int64_t originY, const dRect& clip,
                                  const dPtr<_dSprite>& spriteRef, int code) {
    if (clip.Left() >= clip.Right() || clip.Top() >= clip.Bottom())
        return false;
    const dPtr<_dSprite> sprite = spriteRef;
    const std::vector<dPtr<_dSprite>> children = sprite->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const _dSprite& child = **it;
        if (!child.IsVisible())
            continue;
        const int64_t cx = originX + child.GetX(), cy = originY + child.GetY();
        const dRect childClip(ClampToInt(std::max<int64_t>(cx, clip.Left())),
                              ClampToInt(std::max<int64_t>(cy, clip.Top())),
                              ClampToInt(std::min<int64_t>(clip.Right(), cx + child.GetWidth())),
                              ClampToInt(std::min<int64_t>(clip.Bottom(), cy + child.GetHeight())));
        if (DispatchMouseAt(x, y, cx, cy, childClip, *it, code))
            return true;
    }

    // The right and bottom edges count as inside.
    if (x < clip.Left() || x > clip.Right() || y < clip.Top() || y > clip.Bottom())
        return false;
    switch (code) {
    case kSpriteMouseLeftDown:
    case kSpriteMouseLeftUp:
        if (dPtr<dSpriteFunction> handler = sprite->GetMouseHandler())
            return Call(handler, code, x - originX, y - originY) != 0;
        return false;
    case kSpriteMouseOver:
        if (!sprite->GetMouseHandler())
            return false;
        hit = sprite;
        return true;
    case kSpriteMouseMove:
        if (dPtr<dSpriteFunction> handler = sprite->GetMoveHandler())
            return Call(handler, code, x - originX, y - originY) != 0;
        return false;
    default:
        return false;
    }
}

// Climbs until a handler returns nonzero; x and y stay relative to the starting sprite.
void _dInterface::BubbleMouseEvent(const dPtr<_dSprite>& sprite, int x, int y, int code) {
    for (dPtr<_dSprite> s = sprite; s; s = dPtr<_dSprite>(s->GetParent())) {
        if (dPtr<dSpriteFunction> handler = s->GetMouseHandler())
            if (handler->OnMouse(nullptr, code, x, y) != 0)
                return;
    }
}

bool _dInterface::SetSpriteCapture(dPtr<dObject> sprite, bool on) {
    _dSprite* target = _dSprite::From(sprite);
    if (on)
        capture = dPtr<_dSprite>(target);
    else if (capture.Get() == target)
        capture.Release();
    return true;
}

int _dInterface::GetSpriteMouseX(dPtr<dObject> sprite) {
    return ClampToInt(mouseX - _dSprite::From(sprite)->GetWindowX());
}

int _dInterface::GetSpriteMouseY(dPtr<dObject> sprite) {
    return ClampToInt(mouseY - _dSprite::From(sprite)->GetWindowY());
}
