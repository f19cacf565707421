#include "_dInterface.h"

#include "ClampToInt.h"

#include <algorithm>

void _dInterface::Render() {
    if (dirty.Right() == dirty.Left() || dirty.Bottom() == dirty.Top())
        return;
    // A back buffer without pixels (the window's bitmap could not be made) is left alone.
    if (root && backBuffer && backBuffer->HasPixels()) {
        dirty.Set(std::max(dirty.Left(), 0), std::max(dirty.Top(), 0),
                  std::min(dirty.Right(), backBuffer->GetWidth()),
                  std::min(dirty.Bottom(), backBuffer->GetHeight()));
        // The clear is left to the first sprite drawn, which writes the whole rectangle in one
        // pass; with no sprite drawn it is done on its own. A rectangle clamped to nothing
        // (wholly outside the buffer) clears nothing.
        clearPending = true;
        DrawSprite(root, dirty);
        if (clearPending)
            backBuffer->ClearAndBlit(nullptr, dRect(), dRect(), dirty);
        clearPending = false;
        // The blend leaves premultiplied colour over the cleared area, which is what the
        // window takes: no conversion is needed before presenting.
    }
    Present();
    dirty.Set(0, 0, 0, 0);
}

void _dInterface::DrawSprite(const dPtr<_dSprite>& sprite, const dRect& clip) {
    if (sprite && backBuffer)
        DrawSubtree(*sprite, sprite->GetWindowX() - sprite->GetX(),
                    sprite->GetWindowY() - sprite->GetY(), clip);
}

// (parentX, parentY) is the window position of the sprite's parent.
void _dInterface::DrawSubtree(const _dSprite& sprite, int64_t parentX, int64_t parentY,
                              const dRect& clip) {
    if (!sprite.IsVisible())
        return;
    const int64_t gx = parentX + sprite.GetX(), gy = parentY + sprite.GetY();
    const int32_t width = sprite.GetWidth(), height = sprite.GetHeight();
    // The sprite's size sets both rectangles: its bitmap is shown unscaled, cut to that size.
    if (sprite.GetBitmap() && width > 0 && height > 0) {
        const dRect d(ClampToInt(gx), ClampToInt(gy), ClampToInt(gx + width),
                      ClampToInt(gy + height));
        if (clearPending) {
            clearPending = false;
            backBuffer->ClearAndBlit(sprite.GetBitmap().Get(), d, dRect(0, 0, width, height), clip);
        } else {
            backBuffer->Blit(*sprite.GetBitmap(), d, dRect(0, 0, width, height), &clip);
        }
    }
    // Children are not clipped to their parent.
    for (const dPtr<_dSprite>& child : sprite.GetChildren())
        DrawSubtree(*child, gx, gy, clip);
}

void _dInterface::Present() {
    if (presentHook)
        presentHook();
}
