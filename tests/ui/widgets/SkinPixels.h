#pragma once

#include "CompositorOracle.h"
#include "_dBitmapData.h"

#include <cstdint>
#include <string>

// An embedded skin image as the back buffer shows it over a clear background: each pixel
// blended onto 0, so translucent pixels compare too.
class SkinPixels {
public:
    explicit SkinPixels(const char* name) {
        image->LoadEmbeddedPng(String(name), nullptr, nullptr, nullptr);
    }
    bool Loaded() const { return image->HasPixels(); }
    int Width() const { return image->GetWidth(); }
    int Height() const { return image->GetHeight(); }
    uint32_t At(int x, int y) const {
        uint32_t shown = 0;
        oracle::BlendPixel(shown, image->GetPixels()[size_t(y) * image->GetWidth() + x]);
        return shown;
    }

private:
    dPtr<_dBitmapData> image = MakePtr<_dBitmapData>();
};
