#pragma once

#include <cstddef>
#include <cstdint>

// The one place where a bitmap's pixel count is computed. Sizes come from callers and from
// image files, so the product is taken in 64 bits and capped before anything is allocated.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 26;

// Number of pixels of a width x height bitmap: 0 when either side is not positive or the
// count is above kMaxBitmapPixels.
inline size_t PixelCount(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return 0;
    const int64_t count = int64_t(width) * int64_t(height);
    return count > kMaxBitmapPixels ? 0 : size_t(count);
}
