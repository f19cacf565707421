#include "_dBitmapData.h"

#include "PixelCount.h"

#include <algorithm>
#include <cstring>

namespace {

// Below this width a row is a few cache lines: reading it costs less than keeping its record.
constexpr int32_t kMinRecordedWidth = 64;

// Sets count words to value. A bitmap is often large and usually cleared to 0: memset clears,
// and other values fill one run that is then copied onto itself in doubling steps, so no loop
// runs once per pixel.
void FillWords(uint32_t* words, size_t count, uint32_t value) {
    if (count == 0)
        return;
    if (value == 0) {
        std::memset(words, 0, count * sizeof(uint32_t));
        return;
    }
    words[0] = value;
    for (size_t done = 1; done < count; done *= 2)
        std::memcpy(words + done, words, std::min(done, count - done) * sizeof(uint32_t));
}

} // namespace

_dBitmapData::~_dBitmapData() {
    FreePixels();
}

void _dBitmapData::Resize(int32_t newWidth, int32_t newHeight, uint32_t fill) {
    FreePixels();
    width = newWidth;
    height = newHeight;
    const size_t count = PixelCount(width, height);
    if (count == 0)
        return;
    pixels = new uint32_t[count];
    ownsPixels = true;
    FillWords(pixels, count, fill);
    InvalidateRows(0, height);
}

void _dBitmapData::Borrow(uint32_t* borrowed, int32_t newWidth, int32_t newHeight) {
    FreePixels();
    width = newWidth;
    height = newHeight;
    // Keeps the invariant that pixels, when present, hold exactly width x height words.
    pixels = PixelCount(width, height) ? borrowed : nullptr;
}

void _dBitmapData::Fill(uint32_t value) {
    if (pixels)
        FillWords(pixels, PixelCount(width, height), value);
    InvalidateRows(0, height);
}

void _dBitmapData::FreePixels() {
    if (ownsPixels)
        delete[] pixels;
    pixels = nullptr;
    ownsPixels = false;
    // Swapping with a temporary gives the memory back, which clear() would not.
    std::vector<RowSpans>().swap(rowSpans);
    staleTop = staleBottom = 0;
}

void _dBitmapData::InvalidateRows(int64_t top, int64_t bottom) {
    top = std::max<int64_t>(top, 0);
    bottom = std::min<int64_t>(bottom, height);
    if (top >= bottom)
        return;
    // One range covers all pending changes, so rows between two edits are rescanned too: [2, 5)
    // and then [10, 12) become [2, 12).
    if (staleTop < staleBottom) {
        top = std::min<int64_t>(top, staleTop);
        bottom = std::max<int64_t>(bottom, staleBottom);
    }
    staleTop = int32_t(top);
    staleBottom = int32_t(bottom);
}

const RowSpans* _dBitmapData::GetRowSpans() const {
    if (!pixels || !ownsPixels || width < kMinRecordedWidth || width > RowSpans::kMaxWidth)
        return nullptr;
    // FreePixels leaves the vector empty, so the first request afterwards sizes it and marks every
    // row stale.
    if (rowSpans.size() != size_t(height)) {
        rowSpans.assign(size_t(height), RowSpans{});
        staleTop = 0;
        staleBottom = height;
    }
    for (int32_t y = staleTop; y < staleBottom; ++y)
        FindRowSpans(pixels + size_t(y) * size_t(width), width, rowSpans[size_t(y)]);
    staleTop = staleBottom = 0;
    return rowSpans.data();
}
