#pragma once

#include <cstdint>

// Where one row of a bitmap may hold pixels that are not fully transparent: up to kMaxSpans
// half-open column ranges, left to right, apart from each other. Every pixel outside them has
// alpha 0. A record may claim more than the pixels need (gaps too short to be worth skipping
// are bridged, and a row with more ranges than fit ends in one that covers the rest), never
// less: a draw may skip whatever lies outside the spans without reading it.
struct RowSpans {
    static constexpr int kMaxSpans = 4;
    // Transparent gaps shorter than this are bridged.
    static constexpr int32_t kMinGap = 32;

    int32_t count{0};
    int32_t begin[kMaxSpans]{};
    int32_t end[kMaxSpans]{};
};

// The spans of the `width` pixels of `row`.
void FindRowSpans(const uint32_t* row, int32_t width, RowSpans& spans);
