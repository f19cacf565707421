#include "_dPngDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The filters of the PNG standard, undone in place. Every byte depends on the reconstructed
// byte to its left, so the loops cannot run across a row; for 3- and 4-byte pixels (RGB and
// RGBA, nearly all skin rows) the bytes of one pixel are independent and are done together in
// SSE2 registers. Both paths give the same bytes; the scalar one is the reference.

namespace {

inline unsigned char PaethPredictor(int left, int above, int upperLeft) {
    const int pa = std::abs(above - upperLeft);
    const int pb = std::abs(left - upperLeft);
    const int pc = std::abs(left + above - 2 * upperLeft);
    if (pa <= pb && pa <= pc)
        return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(pb <= pc ? above : upperLeft);
}

// ---- Scalar --------------------------------------------------------------------------------

void UnfilterScalar(unsigned char filter, unsigned char* row, const unsigned char* above,
                    size_t rowBytes, size_t bpp) {
    const size_t lead = std::min(bpp, rowBytes);
    switch (filter) {
    case 1: // Sub
        for (size_t i = bpp; i < rowBytes; ++i)
            row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return;
    case 2: // Up
        if (above)
            for (size_t i = 0; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + above[i]);
        return;
    case 3: // Average
        if (above) {
            for (size_t i = 0; i < lead; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (above[i] >> 1));
            for (size_t i = bpp; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + ((row[i - bpp] + above[i]) >> 1));
        } else {
            for (size_t i = bpp; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (row[i - bpp] >> 1));
        }
        return;
    case 4: // Paeth; with nothing above the predictor is the left byte, as for Sub
        if (above) {
            for (size_t i = 0; i < lead; ++i)
                row[i] = static_cast<unsigned char>(row[i] + above[i]);
            for (size_t i = bpp; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(
                    row[i] + PaethPredictor(row[i - bpp], above[i], above[i - bpp]));
        } else {
            for (size_t i = bpp; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        }
        return;
    default:
        return;
    }
}

// ---- SSE2, one 3- or 4-byte pixel per step, in 16-bit lanes ----------------------------------

#if defined(__SSE2__)

template <size_t Bpp> inline __m128i LoadPixel(const unsigned char* p) {
    uint32_t v = 0;
    std::memcpy(&v, p, Bpp);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
}

template <size_t Bpp> inline void StorePixel(unsigned char* p, __m128i lanes) {
    const uint32_t v = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
    std::memcpy(p, &v, Bpp);
}

// Lanes hold 0..255 with a zero high byte, so a byte-wise add is the sum modulo 256.
inline __m128i AddBytes(__m128i x, __m128i y) {
    return _mm_add_epi8(x, y);
}

inline __m128i Abs16(__m128i x) {
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Sub, and Average and Paeth with a row above: the filters that need the left neighbour. The
// left and upper-left of the first pixel are zero. False for a filter left to the scalar path.
template <size_t Bpp>
bool UnfilterPixels(unsigned char filter, unsigned char* row, const unsigned char* above,
                    size_t rowBytes) {
    __m128i left = _mm_setzero_si128();
    __m128i upperLeft = _mm_setzero_si128();
    switch (filter) {
    case 1:
        for (size_t i = 0; i < rowBytes; i += Bpp) {
            left = AddBytes(LoadPixel<Bpp>(row + i), left);
            StorePixel<Bpp>(row + i, left);
        }
        return true;
    case 3:
        for (size_t i = 0; i < rowBytes; i += Bpp) {
            const __m128i up = LoadPixel<Bpp>(above + i);
            const __m128i average = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
            left = AddBytes(LoadPixel<Bpp>(row + i), average);
            StorePixel<Bpp>(row + i, left);
        }
        return true;
    case 4:
        for (size_t i = 0; i < rowBytes; i += Bpp) {
            const __m128i up = LoadPixel<Bpp>(above + i);
            // p - left = up - upperLeft, p - up = left - upperLeft, p - upperLeft = their sum.
            const __m128i toLeft = _mm_sub_epi16(up, upperLeft);
            const __m128i toUp = _mm_sub_epi16(left, upperLeft);
            const __m128i pa = Abs16(toLeft);
            const __m128i pb = Abs16(toUp);
            const __m128i pc = Abs16(_mm_add_epi16(toLeft, toUp));
            const __m128i smallest = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
            // Ties go to the left byte first, then the byte above.
            const __m128i predictor = Select(_mm_cmpeq_epi16(pa, smallest), left,
                                             Select(_mm_cmpeq_epi16(pb, smallest), up, upperLeft));
            left = AddBytes(LoadPixel<Bpp>(row + i), predictor);
            StorePixel<Bpp>(row + i, left);
            upperLeft = up;
        }
        return true;
    default:
        return false;
    }
}

#endif

} // namespace

void _dPngDecoder::UnfilterRow(unsigned char filter, unsigned char* row, const unsigned char* above,
                               size_t rowBytes, size_t bpp) {
    if (filter == 0)
        return;
    if (filter > 4) {
        // Not a PNG filter: the row's first byte is cleared, the rest kept.
        if (rowBytes > 0)
            row[0] = 0;
        return;
    }
#if defined(__SSE2__)
    if (filter == 2 && above) {
        // Up: every byte on its own, sixteen at a time.
        size_t i = 0;
        for (; i + 16 <= rowBytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
        }
        for (; i < rowBytes; ++i)
            row[i] = static_cast<unsigned char>(row[i] + above[i]);
        return;
    }
    if (above || filter == 1) {
        if (bpp == 4 && rowBytes % 4 == 0 && UnfilterPixels<4>(filter, row, above, rowBytes))
            return;
        if (bpp == 3 && rowBytes % 3 == 0 && UnfilterPixels<3>(filter, row, above, rowBytes))
            return;
    }
#endif
    UnfilterScalar(filter, row, above, rowBytes, bpp);
}
