#pragma once

#include "RowSpans.h"
#include "String.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"

#include <cstdint>
#include <vector>

// The platform's bitmap: width x height 0xAARRGGBB words, rows top first. A bitmap made here
// owns its pixels; the back buffer borrows the window's.
class _dBitmapData : public dObject {
public:
    _dBitmapData() = default;
    ~_dBitmapData() override;
    static _dBitmapData* From(const dPtr<dObject>& object) {
        return static_cast<_dBitmapData*>(object.Get());
    }
    _dBitmapData(const _dBitmapData&) = delete;
    _dBitmapData& operator=(const _dBitmapData&) = delete;

    // Takes the size as given and owns a new array of every pixel `fill`; a side that is not
    // positive, or a count above the cap, leaves no pixels.
    void Resize(int32_t width, int32_t height, uint32_t fill);
    // Borrows `pixels` (width x height words that someone else frees) in place of the array.
    void Borrow(uint32_t* pixels, int32_t width, int32_t height);
    void Fill(uint32_t value);

    // Draws the source rectangle of `source` into the destination rectangle of this bitmap,
    // scaled, blended and clipped. The rectangles are the caller's and are not changed.
    void Blit(const _dBitmapData& source, const dRect& destination, const dRect& sourceRect,
              const dRect* clip);
    // Sets every pixel inside `area` to 0, then Blit with `area` as the clip, in one pass where
    // the draw copies equal sizes. A null source only clears.
    void ClearAndBlit(const _dBitmapData* source, const dRect& destination, const dRect& sourceRect,
                      const dRect& area);

    // Defined with the PNG reader and the text rasteriser.
    void LoadEmbeddedPng(String name, dPtr<dInterface::dLoadFunction> onLoad,
                         dPtr<dInterface::dLoadFunction> progress,
                         dPtr<dInterface::dLoadFunction> onError);
    void RasterizeText(String text);
    // Takes the size and pixels of the PNG file's image; false, with the bitmap unchanged, when
    // the bytes are not a PNG file the reader accepts.
    bool LoadPng(const unsigned char* file, uint32_t size);

    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    // Write access: whatever is written through the pointer before the bitmap is next drawn
    // from is seen by that draw.
    uint32_t* GetPixels() {
        InvalidateRows(0, height);
        return pixels;
    }
    const uint32_t* GetPixels() const { return pixels; }
    bool HasPixels() const { return pixels != nullptr; }
    bool OwnsPixels() const { return ownsPixels; }

    // One record per row of where pixels that are not transparent may lie (RowSpans.h), found
    // anew for the rows changed since it was last asked for. Null where the bitmap keeps none:
    // no pixels, borrowed pixels (their owner writes them too), rows too short for skipping to
    // pay, or rows too long for the record.
    const RowSpans* GetRowSpans() const;

private:
    void FreePixels();
    // Rows [top, bottom) changed: every writer of the pixels says which.
    void InvalidateRows(int64_t top, int64_t bottom);

    int32_t width{0};
    int32_t height{0};
    uint32_t* pixels{nullptr};
    bool ownsPixels{false};
    // The row records and the rows whose records are out of date.
    mutable std::vector<RowSpans> rowSpans;
    mutable int32_t staleTop{0};
    mutable int32_t staleBottom{0};
};
