#include "_dSprite.h"

#include "ClampToInt.h"

#include <algorithm>

_dSprite::~_dSprite() {
    // A sprite in a child list is referenced by it, so `parent` is null here; what it showed
    // still has to go from the screen. No new reference to this may be taken any more.
    if (sink)
        sink->Update(GetGlobalBounds());
    children.clear();
    mouseHandler.Release();
    moveHandler.Release();
    keyHandler.Release();
    eventHandler.Release();
    bitmap.Release();
    parent.Release();
}

int64_t _dSprite::GetWindowX() const {
    int64_t sum = 0;
    for (const _dSprite* s = this; s; s = s->parent.Get())
        sum += s->x;
    return sum;
}

int64_t _dSprite::GetWindowY() const {
    int64_t sum = 0;
    for (const _dSprite* s = this; s; s = s->parent.Get())
        sum += s->y;
    return sum;
}

dPtr<dRect> _dSprite::GetGlobalBounds() const {
    const int64_t left = GetWindowX(), top = GetWindowY();
    return MakePtr<dRect>(ClampToInt(left), ClampToInt(top), ClampToInt(left + width),
                          ClampToInt(top + height));
}

void _dSprite::Invalidate() {
    if (sink)
        sink->Update(GetGlobalBounds());
}

bool _dSprite::IsInSubtreeOf(const _dSprite* ancestor) const {
    for (const _dSprite* s = this; s; s = s->parent.Get())
        if (s == ancestor)
            return true;
    return false;
}

void _dSprite::AddToParent(dPtr<_dSprite> newParent, int index) {
    if (!newParent || newParent->IsInSubtreeOf(this))
        return;
    dPtr<_dSprite> self(this); // the old list may hold the only other reference
    if (parent)
        RemoveFromParent();
    parent = newParent;
    std::vector<dPtr<_dSprite>>& list = newParent->children;
    if (index == -1 || index >= int(list.size()))
        list.push_back(self);
    else
        list.insert(list.begin() + std::max(index, 0), self);
    Invalidate();
}

void _dSprite::RemoveFromParent() {
    dPtr<_dSprite> self(this); // the parent's list may hold the last reference
    const dPtr<dRect> bounds = GetGlobalBounds();
    if (parent) {
        std::vector<dPtr<_dSprite>>& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
        parent.Release();
    }
    if (sink)
        sink->Update(bounds);
}

void _dSprite::SetBitmap(dPtr<_dBitmapData> newBitmap) {
    bitmap = newBitmap;
    Invalidate();
}

void _dSprite::SetPosition(int32_t newX, int32_t newY) {
    Invalidate();
    x = newX;
    y = newY;
    Invalidate();
}

void _dSprite::SetSize(int32_t newWidth, int32_t newHeight) {
    Invalidate();
    width = newWidth;
    height = newHeight;
    Invalidate();
}

void _dSprite::SetVisible(bool flag) {
    visible = flag;
    Invalidate();
}
