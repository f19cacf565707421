#include "_dBitmapData.h"

#include "Compositor.h"

#include <algorithm>

namespace {

PixelRect ToPixelRect(const dRect& r) {
    return PixelRect{r.Left(), r.Top(), r.Right(), r.Bottom()};
}

// The source's row records serve copies of equal sizes only: a scaled draw does not make the
// source find them.
const RowSpans* RecordFor(const _dBitmapData& source, const dRect& d, const dRect& s) {
    const bool copy = int64_t(d.Right()) - d.Left() == int64_t(s.Right()) - s.Left() &&
                      int64_t(d.Bottom()) - d.Top() == int64_t(s.Bottom()) - s.Top();
    return copy ? source.GetRowSpans() : nullptr;
}

} // namespace

void _dBitmapData::Blit(const _dBitmapData& source, const dRect& destination,
                        const dRect& sourceRect, const dRect* clip) {
    // A source without pixels samples as transparent everywhere: nothing would change.
    if (!pixels || !source.pixels)
        return;
    const PixelRect clipRect = clip ? ToPixelRect(*clip) : PixelRect{};
    BlitScaled(pixels, width, height, ToPixelRect(destination), source.pixels, source.width,
               source.height, ToPixelRect(sourceRect), clip ? &clipRect : nullptr,
               RecordFor(source, destination, sourceRect));
    // No pixel outside the destination rectangle and the clip is drawn.
    int64_t top = destination.Top(), bottom = destination.Bottom();
    if (clip) {
        top = std::max<int64_t>(top, clip->Top());
        bottom = std::min<int64_t>(bottom, clip->Bottom());
    }
    InvalidateRows(top, bottom);
}

void _dBitmapData::ClearAndBlit(const _dBitmapData* source, const dRect& destination,
                                const dRect& sourceRect, const dRect& area) {
    if (!pixels)
        return;
    const bool draws = source && source->pixels;
    ClearAndBlitScaled(pixels, width, height, ToPixelRect(destination),
                       draws ? source->pixels : nullptr, draws ? source->width : 0,
                       draws ? source->height : 0, ToPixelRect(sourceRect), ToPixelRect(area),
                       draws ? RecordFor(*source, destination, sourceRect) : nullptr);
    InvalidateRows(area.Top(), area.Bottom());
}
