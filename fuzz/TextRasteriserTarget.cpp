// The text rasteriser on arbitrary bytes: one line 15 pixels tall, 15 pixels per UTF-16 unit,
// every pixel either untouched (0) or white with the glyph's coverage as alpha.
#include "FuzzCheck.h"
#include "PixelCount.h"
#include "TextConversion.h"
#include "_dBitmapData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const String text(bytes.substr(0, bytes.find('\0')));
    const size_t units = Utf8ToUtf16(text.CStr()).size();

    _dBitmapData bitmap;
    bitmap.Resize(3, 2, 0x12345678u);
    bitmap.RasterizeText(text);
    if (units == 0) {
        // Nothing to draw: the bitmap is as it was.
        FUZZ_CHECK(bitmap.GetWidth() == 3 && bitmap.GetHeight() == 2);
        FUZZ_CHECK(bitmap.GetPixels()[5] == 0x12345678u);
        return 0;
    }
    FUZZ_CHECK(bitmap.GetHeight() == 15 && size_t(bitmap.GetWidth()) == 15 * units);
    FUZZ_CHECK(bitmap.HasPixels());
    const size_t count = PixelCount(bitmap.GetWidth(), bitmap.GetHeight());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = bitmap.GetPixels()[i];
        FUZZ_CHECK(pixel == 0 || (pixel & 0x00FFFFFFu) == 0x00FFFFFFu);
    }
    return 0;
}
