#include "_dPngDecoder.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Rows of the converted formats to 0xAARRGGBB words. Bytes are read four at a time as
// little-endian words: RGBA bytes r, g, b, a are the word a:b:g:r, whose red and blue trade
// places; an RGB pixel's three bytes read with the next pixel's first as the high byte.

namespace {

uint32_t Load32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// r, g, b, a bytes to a << 24 | r << 16 | g << 8 | b.
inline uint32_t FromRgba(uint32_t v) {
    return (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
}

void ConvertRgba(const unsigned char* in, uint32_t* out, size_t count) {
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i greenAlpha = _mm_set1_epi32(int(0xFF00FF00u));
    const __m128i low = _mm_set1_epi32(0xFF);
    for (; k + 4 <= count; k += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * k));
        const __m128i red = _mm_and_si128(v, low);
        const __m128i blue = _mm_and_si128(_mm_srli_epi32(v, 16), low);
        const __m128i swapped =
            _mm_or_si128(_mm_and_si128(v, greenAlpha), _mm_or_si128(blue, _mm_slli_epi32(red, 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), swapped);
    }
#endif
    for (; k < count; ++k)
        out[k] = FromRgba(Load32(in + 4 * k));
}

void ConvertRgb(const unsigned char* in, uint32_t* out, size_t count) {
    size_t k = 0;
    // Four bytes are read for three; the last pixel of a row is read byte by byte.
    for (; k + 1 < count; ++k) {
        const uint32_t v = Load32(in + 3 * k);
        out[k] = 0xFF000000u | (v & 0xFFu) << 16 | (v & 0xFF00u) | (v >> 16 & 0xFFu);
    }
    for (; k < count; ++k) {
        const unsigned char* p = in + 3 * k;
        out[k] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
}

} // namespace

void _dPngDecoder::ConvertRow(const unsigned char* in, uint32_t* out) const {
    const size_t count = width > 0 ? size_t(width) : 0;
    if (colorType == 3 && bitDepth == 8) {
        for (size_t k = 0; k < count; ++k)
            out[k] = palette[in[k]];
    } else if (colorType == 3) { // 4 bits, high nibble first
        size_t k = 0;
        for (; k + 2 <= count; k += 2) {
            const unsigned char byte = in[k >> 1];
            out[k] = palette[byte >> 4];
            out[k + 1] = palette[byte & 0x0F];
        }
        if (k < count)
            out[k] = palette[in[k >> 1] >> 4];
    } else if (colorType == 2) {
        ConvertRgb(in, out, count);
    } else {
        ConvertRgba(in, out, count);
    }
}
