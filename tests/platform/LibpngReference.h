#pragma once

// libpng as the reference decoder of the PNG reader's tests (native builds only).

#ifdef HAVE_LIBPNG_REFERENCE
#include <png.h>

#include <cstdint>
#include <vector>

namespace pngtest {

// The file's pixels as 0xAARRGGBB words, rows top first, through libpng's simplified API;
// empty when libpng refuses the file. `width` and `height` receive the size.
inline std::vector<uint32_t> DecodeWithLibpng(const unsigned char* data, size_t size,
                                              int32_t* width = nullptr, int32_t* height = nullptr) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<unsigned char> bgra(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr))
        return {};
    if (width)
        *width = int32_t(image.width);
    if (height)
        *height = int32_t(image.height);
    std::vector<uint32_t> out;
    for (size_t i = 0; i + 3 < bgra.size(); i += 4)
        out.push_back(uint32_t(bgra[i + 3]) << 24 | uint32_t(bgra[i + 2]) << 16 |
                      uint32_t(bgra[i + 1]) << 8 | bgra[i]);
    return out;
}

} // namespace pngtest
#endif
