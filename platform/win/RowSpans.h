#pragma once

#include <cstdint>

// Where one row of a bitmap may hold pixels that are not fully transparent: up to kMaxSpans
// half-open column ranges, left to right, apart from each other. Every pixel outside them has
// alpha 0. A record may claim more than the pixels need (gaps too short to be worth skipping
// are bridged, and a row with more ranges than fit ends in one that covers the rest), never
// less: a draw may skip whatever lies outside the spans without reading it.
// Two spans cover what matters most: the edges of a frame around an empty middle. Columns are
// 16-bit, so rows are at most kMaxWidth pixels long.
struct RowSpans {
    static constexpr int kMaxSpans = 2;
    static constexpr int32_t kMaxWidth = 65535;
    // Transparent gaps shorter than this are bridged.
    static constexpr int32_t kMinGap = 32;

    uint16_t count{0};
    uint16_t begin[kMaxSpans]{};
    uint16_t end[kMaxSpans]{};
};

// The spans of the `width` pixels of `row`, width at most RowSpans::kMaxWidth.
void FindRowSpans(const uint32_t* row, int32_t width, RowSpans& spans);
