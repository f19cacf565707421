#pragma once

#include "String.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"

#include <cstdint>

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
    uint32_t* GetPixels() { return pixels; }
    const uint32_t* GetPixels() const { return pixels; }
    bool HasPixels() const { return pixels != nullptr; }
    bool OwnsPixels() const { return ownsPixels; }

private:
    void FreePixels();

    int32_t width{0};
    int32_t height{0};
    uint32_t* pixels{nullptr};
    bool ownsPixels{false};
};
