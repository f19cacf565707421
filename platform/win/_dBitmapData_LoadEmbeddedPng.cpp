#include "_dBitmapData.h"

#include "EmbeddedFiles.h"
#include "PixelCount.h"
#include "_dPngDecoder.h"

void _dBitmapData::LoadEmbeddedPng(String name, dPtr<dInterface::dLoadFunction> onLoad,
                                   dPtr<dInterface::dLoadFunction> /*progress*/,
                                   dPtr<dInterface::dLoadFunction> onError) {
    uint32_t size = 0;
    const unsigned char* file = FindEmbeddedFile(name.CStr(), &size);
    if (!file || !LoadPng(file, size)) {
        // The bitmap stays as it was.
        if (onError)
            onError->OnError(nullptr, 404);
        return;
    }
    // The caller already holds the bitmap, so nothing is passed.
    if (onLoad)
        onLoad->OnComplete(nullptr);
}

bool _dBitmapData::LoadPng(const unsigned char* file, uint32_t size) {
    _dPngDecoder decoder;
    if (!decoder.Decode(file, size))
        return false;
    // The decoder's array (width x height words, none for 0 x 0) becomes the bitmap's.
    FreePixels();
    width = decoder.width;
    height = decoder.height;
    if (!decoder.pixels.empty() && decoder.pixels.size() == PixelCount(width, height)) {
        pixels = decoder.pixels.Release();
        ownsPixels = true;
    }
    InvalidateRows(0, height);
    return true;
}
