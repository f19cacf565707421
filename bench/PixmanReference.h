#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// pixman as the compositing reference: it composites premultiplied pixels, so every source is
// copied and premultiplied once, before anything is timed. Its rounding differs from ours;
// results are compared by their largest channel difference, never for equality.
class PixmanSource {
public:
    // A premultiplied copy of a w x h straight-alpha bitmap.
    PixmanSource(const uint32_t* pixels, int32_t width, int32_t height);
    ~PixmanSource();
    PixmanSource(const PixmanSource&) = delete;
    PixmanSource& operator=(const PixmanSource&) = delete;

    // OVER of the top-left w x h pixels at (x, y) of `destination`, unscaled.
    void Over(pixman_image_t* destination, int32_t x, int32_t y, int32_t w, int32_t h) const;
    // OVER of the source rectangle (sl, st, sw, sh) stretched onto the destination rectangle
    // (dl, dt, dw, dh), bilinear, the source's edge pixels repeated outward.
    void OverStretched(pixman_image_t* destination, int32_t dl, int32_t dt, int32_t dw, int32_t dh,
                       int32_t sl, int32_t st, int32_t sw, int32_t sh) const;

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

private:
    std::vector<uint32_t> pixels;
    int32_t width{0};
    int32_t height{0};
    pixman_image_t* image{nullptr};
};

// A pixman image on pixels the caller keeps (w x h words, no padding between rows).
pixman_image_t* WrapPixels(uint32_t* pixels, int32_t width, int32_t height);

// Sets every pixel of the image to 0, as a repaint's clear does.
void ClearImage(pixman_image_t* image);

// The largest difference of any one channel between the two arrays of n words.
int LargestChannelDifference(const uint32_t* a, const uint32_t* b, size_t n);
