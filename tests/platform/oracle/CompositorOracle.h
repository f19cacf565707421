#pragma once

#include <cstdint>

// A per-pixel transcription of the compositor's formulas, kept as plain as possible so that the
// optimised compositor can be checked against it pixel for pixel. Self-contained: it shares no
// code with the compositor it checks.
namespace oracle {

struct Rect {
    int32_t left{0};
    int32_t top{0};
    int32_t right{0};
    int32_t bottom{0};
};

uint32_t LerpColor(uint32_t a, uint32_t b, float t);
uint32_t SampleBilinear(const uint32_t* p, int32_t w, int32_t h, float sx, float sy);
void BlendPixel(uint32_t& d, uint32_t s);
void BlitScaled(uint32_t* dst, int32_t dstW, int32_t dstH, Rect d, const uint32_t* src,
                int32_t srcW, int32_t srcH, Rect s, const Rect* clip);

} // namespace oracle
