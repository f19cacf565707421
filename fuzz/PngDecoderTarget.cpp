// The PNG reader on arbitrary bytes, then every pixel of what it decoded read back, as a bitmap
// load does.
#include "FuzzCheck.h"
#include "PixelCount.h"
#include "_dPngDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
