#include "_dInterface.h"

#include "_dTimer.h"

#include <algorithm>

_dInterface::_dInterface() = default;

_dInterface::~_dInterface() {
    // Parent and child hold each other, so the tree is taken apart to be freed. Sprites report
    // to this interface while they go, so it happens while every field is still alive.
    hover.Release();
    hit.Release();
    capture.Release();
    std::vector<dPtr<_dSprite>> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty()) {
        dPtr<_dSprite> sprite = pending.back();
        pending.pop_back();
        const std::vector<dPtr<_dSprite>> children = sprite->GetChildren();
        for (const dPtr<_dSprite>& child : children) {
            child->RemoveFromParent();
            pending.push_back(child);
        }
    }
    root.Release();
    // A timer's callback holds the dTimer that holds the timer.
    for (const dPtr<_dTimer>& timer : timers)
        timer->ReleaseCallback();
}

void _dInterface::Init() {
    root = MakePtr<_dSprite>(this);
    backBuffer = MakePtr<_dBitmapData>();
}

void _dInterface::Resize(uint32_t* pixels, int width, int height) {
    backBuffer->Borrow(pixels, width, height);
    root->SetSize(width, height);
}

void _dInterface::Update(dPtr<dRect> r) {
    if (!r)
        return;
    if (dirty.Right() == dirty.Left() && dirty.Bottom() == dirty.Top()) {
        dirty.Set(r->Left(), r->Top(), r->Right(), r->Bottom());
        return;
    }
    dirty.Set(std::min(dirty.Left(), r->Left()), std::min(dirty.Top(), r->Top()),
              std::max(dirty.Right(), r->Right()), std::max(dirty.Bottom(), r->Bottom()));
}

void _dInterface::Reserved52(dPtr<dObject>) {}
