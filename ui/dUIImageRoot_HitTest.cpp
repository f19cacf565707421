#include "dUIImageRoot.h"

#include "ClampToInt.h"
#include "dUIScroll.h"

#include <algorithm>
#include <cstdint>

namespace {

enum : int {
    kHasEventId = 0,
    kMouseEnabled = 1,
    kAny = 2,
    kTakesWheel = 3,
    kIsTarget = 4,
};

bool Passes(dUIImage& node, int mode, const dPtr<dUIImage>& target) {
    switch (mode) {
    case kHasEventId:
        return node.GetEventId() != 0;
    case kMouseEnabled:
        return node.IsMouseEnabled();
    case kAny:
        return true;
    case kTakesWheel:
        return (node.GetType() == UITYPE_SCROLL && node.GetStyle(dUIScroll::kShowVScroll)) ||
               node.GetWheelEnabled();
    case kIsTarget:
        return &node == target.Get();
    default:
        return false;
    }
}

} // namespace

dPtr<dUIImage> dUIImageRoot::HitTest(int x, int y, int originX, int originY, int clipLeft,
                                     int clipTop, int clipRight, int clipBottom,
                                     dPtr<dUIImage> node, int mode, dPtr<dUIImage> target) {
    if (!node || clipLeft >= clipRight || clipTop >= clipBottom)
        return nullptr;
    // A copy: reading a size may run a widget's pending layout, which changes its children.
    const dVector<dPtr<dUIImage>> children = *node->GetChildren();
    for (int i = children.Count() - 1; i >= 0; --i) {
        dPtr<dUIImage> child = children.At(i);
        if (!child || !child->IsVisible())
            continue;
        const int left = ClampToInt(int64_t{originX} + child->GetX());
        const int top = ClampToInt(int64_t{originY} + child->GetY());
        const int right = ClampToInt(int64_t{left} + child->GetWidth());
        const int bottom = ClampToInt(int64_t{top} + child->GetHeight());
        // The child's own position is its children's origin, whatever the clip cuts off.
        dPtr<dUIImage> found =
            HitTest(x, y, left, top, std::max(left, clipLeft), std::max(top, clipTop),
                    std::min(right, clipRight), std::min(bottom, clipBottom), child, mode, target);
        if (found)
            return found;
    }
    const bool inside = clipLeft <= x && x <= clipRight && clipTop <= y && y <= clipBottom;
    return inside && Passes(*node, mode, target) ? node : nullptr;
}

dPtr<dUIImage> dUIImageRoot::FindImageAt(int x, int y, int mode) {
    return HitTest(x, y, 0, 0, 0, 0, GetWidth(), GetHeight(), dPtr<dUIImage>(this), mode, nullptr);
}

bool dUIImageRoot::IsImageUnderMouse(dPtr<dUIImage> widget) {
    if (!widget)
        return false;
    // Other widgets fail this mode's test, so one covering the target doesn't hide it; only
    // invisibility or clipping does.
    return HitTest(GetImageMouseX(), GetImageMouseY(), 0, 0, 0, 0, GetWidth(), GetHeight(),
                   dPtr<dUIImage>(this), kIsTarget, std::move(widget)) != nullptr;
}

void dUIImageRoot::RouteWheel(int delta, int x, int y) {
    dPtr<dUIImageRoot> self(this);
    if (dPtr<dUIImage> found = FindImageAt(x, y, kTakesWheel))
        found->BubbleWheel(delta);
}

void dUIImageRoot::OnWheel(int delta) {
    dPtr<dUIImageRoot> self(this);
    dUIImage::OnWheel(delta);
    RouteWheel(delta, GetImageMouseX(), GetImageMouseY());
}
