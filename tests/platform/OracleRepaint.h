#pragma once

// What Render must give, by the per-pixel oracle: the dirty rectangle, clamped to the window,
// cleared, then every visible sprite drawn into it in tree order. Shared by the repaint tests.

#include "CompositorOracle.h"
#include "_dSprite.h"
#include "dRect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Draws `sprite` (window position of its parent: originX, originY) and its subtree.
inline void DrawTreeWithOracle(std::vector<uint32_t>& out, int w, int h, const _dSprite& sprite,
                               int originX, int originY, const oracle::Rect& clip) {
    if (!sprite.IsVisible())
        return;
    const int gx = originX + sprite.GetX(), gy = originY + sprite.GetY();
    const _dBitmapData* bitmap = sprite.GetBitmap().Get();
    if (bitmap && bitmap->HasPixels() && sprite.GetWidth() > 0 && sprite.GetHeight() > 0)
        oracle::BlitScaled(out.data(), w, h,
                           {gx, gy, gx + sprite.GetWidth(), gy + sprite.GetHeight()},
                           bitmap->GetPixels(), bitmap->GetWidth(), bitmap->GetHeight(),
                           {0, 0, sprite.GetWidth(), sprite.GetHeight()}, &clip);
    for (const dPtr<_dSprite>& child : sprite.GetChildren())
        DrawTreeWithOracle(out, w, h, *child, gx, gy, clip);
}

// The repaint of `dirty` (as Render takes it) of the w x h window `out` under `root`.
inline void RepaintWithOracle(std::vector<uint32_t>& out, int w, int h, const _dSprite& root,
                              const dRect& dirty) {
    if (dirty.Right() == dirty.Left() || dirty.Bottom() == dirty.Top())
        return;
    const oracle::Rect clip{std::max(dirty.Left(), 0), std::max(dirty.Top(), 0),
                            std::min(dirty.Right(), w), std::min(dirty.Bottom(), h)};
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x)
            out[size_t(y) * size_t(w) + size_t(x)] = 0;
    DrawTreeWithOracle(out, w, h, root, 0, 0, clip);
}
