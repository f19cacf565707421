// The compositor against its per-pixel oracle (the one the compositor tests use): any sizes,
// rectangles and clip, and pixels in runs of transparent, opaque and half-transparent colour,
// must give the same destination pixel for pixel. Input: source width and height, destination
// width and height (one byte each), the destination and source rectangles and the clip (four
// signed bytes each), a flags byte, then one byte per source pixel and per destination pixel.
// Flags: 1 clip; 2 the source's row records; 4 the clear merged into the draw (the clip is the
// area cleared); 8 the destination drawn into itself.
#include "Compositor.h"
#include "CompositorOracle.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Mostly whole runs of one kind, as skin images have them; some of every alpha.
uint32_t Pixel(uint8_t b) {
    static const uint32_t kAlpha[8] = {0, 0, 0, 255, 255, 255, 128, 1};
    const uint32_t alpha = (b & 0x18) == 0x18 ? b : kAlpha[b & 7];
    return alpha << 24 | ((b * 0x9E3779B1u) >> 8 & 0xFFFFFFu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int32_t srcW = in.Byte() % 40 + 1, srcH = in.Byte() % 40 + 1;
    const int32_t dstW = in.Byte() % 48 + 1, dstH = in.Byte() % 48 + 1;
    PixelRect d, s, clip;
    for (PixelRect* r : {&d, &s, &clip}) {
        r->left = in.SignedByte();
        r->top = in.SignedByte();
        r->right = in.SignedByte();
        r->bottom = in.SignedByte();
    }
    const uint8_t flags = in.Byte();
    const bool clipped = flags & 1, recorded = flags & 2, cleared = flags & 4, self = flags & 8;

    std::vector<uint32_t> src(size_t(srcW) * size_t(srcH)), dst(size_t(dstW) * size_t(dstH));
    for (uint32_t& p : src)
        p = Pixel(in.Byte());
    for (uint32_t& p : dst)
        p = Pixel(in.Byte());
    std::vector<uint32_t> expected = dst;
    std::vector<RowSpans> spans(src.size() ? size_t(srcH) : 0);
    for (int32_t y = 0; y < srcH; ++y)
        FindRowSpans(src.data() + size_t(y) * size_t(srcW), srcW, spans[size_t(y)]);

    const oracle::Rect od{d.left, d.top, d.right, d.bottom}, os{s.left, s.top, s.right, s.bottom};
    const oracle::Rect oc{clip.left, clip.top, clip.right, clip.bottom};
    if (cleared) {
        // The oracle's way: clear the area, then draw clipped to it.
        for (int32_t y = std::max(clip.top, 0); y < std::min(clip.bottom, dstH); ++y)
            for (int32_t x = std::max(clip.left, 0); x < std::min(clip.right, dstW); ++x)
                expected[size_t(y) * size_t(dstW) + size_t(x)] = 0;
    }
    const bool oracleClip = clipped || cleared;
    if (self) {
        if (cleared)
            ClearAndBlitScaled(dst.data(), dstW, dstH, d, dst.data(), dstW, dstH, s, clip);
        else
            BlitScaled(dst.data(), dstW, dstH, d, dst.data(), dstW, dstH, s,
                       clipped ? &clip : nullptr);
        oracle::BlitScaled(expected.data(), dstW, dstH, od, expected.data(), dstW, dstH, os,
                           oracleClip ? &oc : nullptr);
    } else {
        const RowSpans* records = recorded ? spans.data() : nullptr;
        if (cleared)
            ClearAndBlitScaled(dst.data(), dstW, dstH, d, src.data(), srcW, srcH, s, clip, records);
        else
            BlitScaled(dst.data(), dstW, dstH, d, src.data(), srcW, srcH, s,
                       clipped ? &clip : nullptr, records);
        oracle::BlitScaled(expected.data(), dstW, dstH, od, src.data(), srcW, srcH, os,
                           oracleClip ? &oc : nullptr);
    }
    for (size_t i = 0; i < dst.size(); ++i)
        FUZZ_CHECK(dst[i] == expected[i]);
    return 0;
}
