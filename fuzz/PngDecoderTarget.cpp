// The PNG reader on arbitrary bytes, then every pixel of what it decoded read back, as a bitmap
// load does.
#include "FuzzCheck.h"
#include "PixelCount.h"
#include "_dPngDecoder.h"

#include <cstdint>
#include <cstring>

namespace {

// A header anywhere in the input that asks for more than this many pixels makes the input
// uninteresting: the reader would only allocate and clear hundreds of megabytes (the cap on
// sizes is the bitmap tests' business), and the fuzzer would slow to a crawl.
constexpr uint64_t kMaxFuzzPixels = uint64_t(1) << 18;

bool AsksForHugeImage(const uint8_t* data, size_t size) {
    for (size_t i = 0; i + 12 <= size; ++i) {
        if (std::memcmp(data + i, "IHDR", 4) != 0)
            continue;
        const uint8_t* p = data + i + 4;
        // Sides are signed 32-bit; a negative one is refused at once and costs nothing.
        const int64_t w = int32_t(uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        const int64_t h = int32_t(uint32_t(p[4]) << 24 | p[5] << 16 | p[6] << 8 | p[7]);
        if (w > 0 && h > 0 && uint64_t(w * h) > kMaxFuzzPixels)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (AsksForHugeImage(data, size))
        return 0;
    // File sizes are 32-bit; the fuzzer's inputs are far smaller.
    _dPngDecoder decoder;
    decoder.Clear();
    if (!decoder.Decode(data, uint32_t(size)))
        return 0;
    FUZZ_CHECK(decoder.width >= 0 && decoder.height >= 0);
    const size_t count = PixelCount(decoder.width, decoder.height);
    FUZZ_CHECK(decoder.pixels.size() == count);
    uint32_t mix = 0;
    for (int32_t row = 0; row < decoder.height; ++row)
        for (int32_t column = 0; column < decoder.width; ++column)
            mix ^= decoder.GetPixel(column, row);
    // Outside the image there is nothing to read.
    FUZZ_CHECK(decoder.GetPixel(-1, 0) == 0 && decoder.GetPixel(decoder.width, 0) == 0);
    FUZZ_CHECK(decoder.GetPixel(0, decoder.height) == 0);
    return int(mix & 0);
}
