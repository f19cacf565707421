#include "RowSpans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first pixel at or after x whose alpha is not 0, or width.
int32_t NextVisible(const uint32_t* row, int32_t x, int32_t width) {
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 8 <= width; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4));
        const __m128i any = _mm_and_si128(_mm_or_si128(a, b), alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF)
            break;
    }
#endif
    while (x < width && (row[x] >> 24) == 0)
        ++x;
    return x;
}

} // namespace

void FindRowSpans(const uint32_t* row, int32_t width, RowSpans& spans) {
    spans.count = 0;
    int32_t x = NextVisible(row, 0, width);
    while (x < width) {
        const int32_t start = x;
        // The span ends at its last visible pixel before a gap of kMinGap transparent ones.
        int32_t lastVisible = x;
        for (++x; x < width && x - lastVisible <= RowSpans::kMinGap; ++x)
            if (row[x] >> 24)
                lastVisible = x;
        const int32_t end = lastVisible + 1;
        if (spans.count == RowSpans::kMaxSpans) {
            spans.end[spans.count - 1] = uint16_t(end);
        } else {
            spans.begin[spans.count] = uint16_t(start);
            spans.end[spans.count] = uint16_t(end);
            ++spans.count;
        }
        x = NextVisible(row, end, width);
    }
}
