#include "_dBitmapData.h"

#include "Compositor.h"

namespace {

PixelRect ToPixelRect(const dRect& r) {
    return PixelRect{r.Left(), r.Top(), r.Right(), r.Bottom()};
}

} // namespace

void _dBitmapData::Blit(const _dBitmapData& source, const dRect& destination,
                        const dRect& sourceRect, const dRect* clip) {
    // A source without pixels samples as transparent everywhere: nothing would change.
    if (!pixels || !source.pixels)
        return;
    const PixelRect clipRect = clip ? ToPixelRect(*clip) : PixelRect{};
    BlitScaled(pixels, width, height, ToPixelRect(destination), source.pixels, source.width,
               source.height, ToPixelRect(sourceRect), clip ? &clipRect : nullptr);
}
