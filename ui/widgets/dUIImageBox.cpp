#include "dUIImageBox.h"

#include "ClampToInt.h"
#include "IsOneOf.h"
#include "dUIImageBitmapData.h"

#include <algorithm>

namespace {

const char* const kCanDrag = "CanDrag";
const char* const kCircleMask = "CircalMask";

} // namespace

dUIImageBox::dUIImageBox(dPtr<dUIImage> parent) : dUIImageCanDrag(std::move(parent)) {
    SetType(UITYPE_IMAGE_BOX);
}

void dUIImageBox::SetSize(int width, int height) {
    // An unchanged size ends here, before the mask is requested again.
    if (width == GetWidth() && height == GetHeight())
        return;
    dUIImage::SetSize(width, height);
    if (GetStyle(kCircleMask))
        ApplyCircleMask();
}

void dUIImageBox::SetImage(String spec) {
    dUIImage::SetImage(std::move(spec));
    if (GetStyle(kCircleMask))
        ApplyCircleMask();
}

void dUIImageBox::SetMouseEnabled(bool on) {
    dUIImage::SetMouseEnabled(on);
    SetHoverEvents(on);
}

void dUIImageBox::SetStyle(String name, bool on) {
    if (!IsOneOf(name, {kCanDrag, kCircleMask}))
        return;
    if (GetStyle(name) == on)
        return;
    dUIImage::SetStyle(name, on);
    if (name.Equals(kCanDrag))
        SetMouseEnabled(on);
    else if (on)
        ApplyCircleMask();
}

int dUIImageBox::ProcessMouseMove(int x, int y) {
    if (!m_leftPressed)
        Fire(UIEVENT_MOUSE_MOVE, x, y);
    return 0;
}

void dUIImageBox::ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    // A late completion of an older list is dropped.
    if (IsDisposed() || !list.Equals(m_imageList))
        return;
    dUIImage::ApplyLoadedImages(list, std::move(bitmaps));
    // Without a bitmap no ready event is fired, so a listener that counts arrivals, as
    // dUIImageButton does, does not count this one.
    if (!m_bitmap)
        return;
    const int w = m_bitmap->GetWidth(), h = m_bitmap->GetHeight();
    // Both sides must be 0: a 0 x 20 box keeps its size. The size is set before the event so that
    // the listener can already read it.
    if (GetWidth() == 0 && GetHeight() == 0)
        SetSize(w, h);
    FireEvent(UIEVENT_IMAGE_READY, w, h, list, nullptr);
}

void dUIImageBox::CopyFrom(dPtr<dUIImage> source) {
    if (!source)
        return;
    const int w = source->GetWidth(), h = source->GetHeight();
    // The new bitmap has to exist first, since DrawWidgetTree draws into m_bitmap.
    CreateBitmap(w, h, 0);
    SetSize(w, h);
    // The source is drawn at the origin, wherever it sits in its own parent, and even when it is
    // hidden: only descendants are tested for visibility.
    DrawWidgetTree(0, 0, 0, 0, w, h, source);
}

void dUIImageBox::ApplyCircleMask() {
    dSprite::ApplyCircleMask();
}

void dUIImageBox::DrawWidgetTree(int offsetX, int offsetY, int clipLeft, int clipTop, int clipRight,
                                 int clipBottom, dPtr<dUIImage> widget) {
    const int64_t right = int64_t(offsetX) + widget->GetWidth();
    const int64_t bottom = int64_t(offsetY) + widget->GetHeight();
    if (clipLeft >= clipRight || clipTop >= clipBottom || clipLeft >= right || clipTop >= bottom ||
        clipRight <= offsetX || clipBottom <= offsetY)
        return;
    dPtr<dVector<dPtr<dUIImage>>> children = widget->GetChildren();
    widget->DrawBitmap(m_bitmap, offsetX, offsetY, ClampToInt(right), ClampToInt(bottom), 0, 0,
                       widget->GetBitmapWidth(), widget->GetBitmapHeight(),
                       MakePtr<dRect>(clipLeft, clipTop, clipRight, clipBottom));
    for (int i = 0; i < children->Count(); ++i) {
        dPtr<dUIImage> child = children->At(i);
        if (!child || !child->IsVisible())
            continue;
        const int64_t cx = int64_t(offsetX) + child->GetX();
        const int64_t cy = int64_t(offsetY) + child->GetY();
        const int64_t left = std::max<int64_t>(clipLeft, cx);
        const int64_t top = std::max<int64_t>(clipTop, cy);
        const int64_t cutRight = std::min<int64_t>(clipRight, cx + child->GetWidth());
        const int64_t cutBottom = std::min<int64_t>(clipBottom, cy + child->GetHeight());
        if (left >= cutRight || top >= cutBottom)
            continue;
        // The cut clip lies inside the caller's, so only the child's origin can leave the range.
        DrawWidgetTree(ClampToInt(cx), ClampToInt(cy), int(left), int(top), int(cutRight),
                       int(cutBottom), child);
    }
}
