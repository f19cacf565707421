#include "_dBitmapData.h"

#include "PixelCount.h"

#include <algorithm>

_dBitmapData::~_dBitmapData() {
    FreePixels();
}

void _dBitmapData::Resize(int32_t newWidth, int32_t newHeight, uint32_t fill) {
    FreePixels();
    width = newWidth;
    height = newHeight;
    const size_t count = PixelCount(width, height);
    if (count == 0)
        return;
    pixels = new uint32_t[count];
    ownsPixels = true;
    std::fill(pixels, pixels + count, fill);
}

void _dBitmapData::Borrow(uint32_t* borrowed, int32_t newWidth, int32_t newHeight) {
    FreePixels();
    width = newWidth;
    height = newHeight;
    // Keeps the invariant that pixels, when present, hold exactly width x height words.
    pixels = PixelCount(width, height) ? borrowed : nullptr;
}

void _dBitmapData::Fill(uint32_t value) {
    if (pixels)
        std::fill(pixels, pixels + PixelCount(width, height), value);
}

void _dBitmapData::FreePixels() {
    if (ownsPixels)
        delete[] pixels;
    pixels = nullptr;
    ownsPixels = false;
}
