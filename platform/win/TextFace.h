#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

// The FreeType library and the one face every text is drawn with. Both are opened on the first
// use from the embedded font and kept until the process ends.
class TextFace {
public:
    // The face, or null when the font could not be opened (then no text draws anything).
    static FT_Face Get();

    // Opens the face from these bytes instead of the embedded font, from the next Get on; the
    // bytes must outlive the face. For tests: another font, or bytes that are no font at all.
    static void UseFontBytes(const unsigned char* data, uint32_t size);
};
