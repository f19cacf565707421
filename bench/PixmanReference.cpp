/*
 * Wraps pixman so that straight-alpha bitmaps can be composited by it and the results measured
 * against another buffer. A source premultiplies its own copy once, and its draws then only read
 * that copy. Pixman images made here borrow their pixels, so the memory must outlive each image.
 */
#include "PixmanReference.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Adding 127 before dividing rounds to nearest: channel 200 at alpha 128 gives 25727 / 255 = 100.
uint32_t Premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    uint32_t out = a << 24;
    for (int shift = 16; shift >= 0; shift -= 8)
        out |= ((((p >> shift) & 0xFFu) * a + 127) / 255) << shift;
    return out;
}

} // namespace

PixmanSource::PixmanSource(const uint32_t* source, int32_t w, int32_t h)
    : pixels(source, source + size_t(w) * size_t(h)), width(w), height(h) {
    for (uint32_t& p : pixels)
        p = Premultiplied(p);
    // Wrapped last, once the vector has its final storage.
    image = WrapPixels(pixels.data(), width, height);
}

PixmanSource::~PixmanSource() {
    pixman_image_unref(image);
}

void PixmanSource::Over(pixman_image_t* destination, int32_t x, int32_t y, int32_t w,
                        int32_t h) const {
    // Clamped to the bitmap, so a sprite larger than its image gets no pixels beyond it.
    pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, destination, 0, 0, 0, 0, x, y,
                             std::min(w, width), std::min(h, height));
}

void PixmanSource::OverStretched(pixman_image_t* destination, int32_t dl, int32_t dt, int32_t dw,
                                 int32_t dh, int32_t sl, int32_t st, int32_t sw, int32_t sh) const {
    // A view of the source rectangle alone, so that padding repeats its own edges.
    uint32_t* corner = const_cast<uint32_t*>(pixels.data()) + size_t(st) * size_t(width) + sl;
    // The stride stays that of the full bitmap, so each row of the view starts one whole source
    // row further on.
    pixman_image_t* view =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, sh, corner, int(width * sizeof(uint32_t)));
    pixman_transform_t scale;
    // Pixman maps destination to source: 10 pixels stretched onto 40 give a step of 0.25.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(sw) / dw),
                                pixman_double_to_fixed(double(sh) / dh));
    pixman_image_set_transform(view, &scale);
    pixman_image_set_filter(view, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(view, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_OVER, view, nullptr, destination, 0, 0, 0, 0, dl, dt, dw,
                             dh);
    pixman_image_unref(view);
}

pixman_image_t* WrapPixels(uint32_t* pixels, int32_t width, int32_t height) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels,
                                    int(width * sizeof(uint32_t)));
}

void ClearImage(pixman_image_t* image) {
    const pixman_color_t transparent{0, 0, 0, 0};
    const pixman_box32_t all{0, 0, pixman_image_get_width(image), pixman_image_get_height(image)};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &transparent, 1, &all);
}

int LargestChannelDifference(const uint32_t* a, const uint32_t* b, size_t n) {
    int largest = 0;
    // Channels are compared one by one, as a difference of whole words would be dominated by
    // alpha.
    for (size_t i = 0; i < n; ++i)
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(
                largest, std::abs(int((a[i] >> shift) & 0xFFu) - int((b[i] >> shift) & 0xFFu)));
    return largest;
}
