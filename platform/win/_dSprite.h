#pragma once

#include "_dBitmapData.h"
#include "_dSprite_Update.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"

#include <cstdint>
#include <vector>

// A node of the platform's sprite tree. Parent and children hold each other through counted
// references, so a sprite lives while it is in a child list; every change of what it shows
// reports its window bounds to the sink.
class _dSprite : public dObject {
public:
    explicit _dSprite(_dSprite_Update* updateSink) : sink(updateSink) {}
    ~_dSprite() override;
    // Platform objects reach the interface as dObjects of this platform's own classes.
    static _dSprite* From(const dPtr<dObject>& object) {
        return static_cast<_dSprite*>(object.Get());
    }
    _dSprite(const _dSprite&) = delete;
    _dSprite& operator=(const _dSprite&) = delete;

    // The sprite's rectangle in window coordinates (visibility plays no part).
    dPtr<dRect> GetGlobalBounds() const;
    // Window position: the sum of the positions of this sprite and all its ancestors.
    int64_t GetWindowX() const;
    int64_t GetWindowY() const;

    // Moves the sprite into `parent`'s child list before the child at `index` (-1 or past the
    // end: on top; other negatives: at the bottom). A parent inside the sprite's own subtree
    // would make a cycle and is ignored.
    void AddToParent(dPtr<_dSprite> parent, int index);
    void RemoveFromParent();
    void SetBitmap(dPtr<_dBitmapData> newBitmap);
    void SetPosition(int32_t newX, int32_t newY);
    void SetSize(int32_t newWidth, int32_t newHeight);
    void SetVisible(bool flag);
    void Invalidate();

    void SetMouseHandler(dPtr<dInterface::dSpriteFunction> h) { mouseHandler = h; }
    void SetMoveHandler(dPtr<dInterface::dSpriteFunction> h) { moveHandler = h; }
    void SetKeyHandler(dPtr<dInterface::dSpriteFunction> h) { keyHandler = h; }
    void SetEventHandler(dPtr<dInterface::dSpriteFunction> h) { eventHandler = h; }

    const dPtr<_dSprite>& GetParent() const { return parent; }
    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    const std::vector<dPtr<_dSprite>>& GetChildren() const { return children; }
    const dPtr<_dBitmapData>& GetBitmap() const { return bitmap; }
    bool IsVisible() const { return visible; }
    const dPtr<dInterface::dSpriteFunction>& GetMouseHandler() const { return mouseHandler; }
    const dPtr<dInterface::dSpriteFunction>& GetMoveHandler() const { return moveHandler; }
    const dPtr<dInterface::dSpriteFunction>& GetKeyHandler() const { return keyHandler; }
    const dPtr<dInterface::dSpriteFunction>& GetEventHandler() const { return eventHandler; }

private:
    bool IsInSubtreeOf(const _dSprite* ancestor) const;

    dPtr<_dSprite> parent;
    int32_t x{0};
    int32_t y{0};
    int32_t width{0};
    int32_t height{0};
    std::vector<dPtr<_dSprite>> children;
    dPtr<_dBitmapData> bitmap;
    _dSprite_Update* sink{nullptr};
    bool visible{true};
    dPtr<dInterface::dSpriteFunction> mouseHandler;
    dPtr<dInterface::dSpriteFunction> moveHandler;
    dPtr<dInterface::dSpriteFunction> keyHandler;
    dPtr<dInterface::dSpriteFunction> eventHandler;
};
