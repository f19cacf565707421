// Rebuilding the in-game frame, the nine-slice tile image of 1920 x 1040 that every resize of
// the window composes again, against the compositor tests' per-pixel oracle drawing the same
// pieces into the same rectangles.
#include "BenchCheck.h"
#include "InGameScene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

InGameScene& Scene() {
    // One scene serves the check and both benchmarks; it is constructed at the first call only.
    static InGameScene scene;
    return scene;
}

size_t FramePixelCount() {
    // Widening the first factor makes the whole product size_t rather than int.
    return size_t(Scene().FrameWidth()) * Scene().FrameHeight();
}

void BM_FrameRebuild(benchmark::State& state) {
    InGameScene& scene = Scene();
    for (auto _ : state) {
        scene.RebuildFrame();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FramePixelCount() * 4));
}
BENCHMARK(BM_FrameRebuild)->Unit(benchmark::kMillisecond);

void BM_FrameRebuildOracle(benchmark::State& state) {
    InGameScene& scene = Scene();
    // Allocated once outside the loop, so that the timing covers composing and not the allocation.
    std::vector<uint32_t> out(FramePixelCount());
    for (auto _ : state) {
        scene.ComposeFrameWithOracle(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FramePixelCount() * 4));
}
BENCHMARK(BM_FrameRebuildOracle)->Unit(benchmark::kMillisecond);

std::string CheckFrame() {
    InGameScene& scene = Scene();
    // Tested before any comparison, since both sides draw from the same images and could agree on
    // an incomplete frame.
    if (scene.MissingImages())
        return std::to_string(scene.MissingImages()) + " skin images did not load";
    scene.RebuildFrame();
    // Fetched after the rebuild, so the pointer belongs to the frame just composed.
    const uint32_t* actual = scene.FramePixels();
    if (!actual)
        return "the frame has no bitmap";
    std::vector<uint32_t> expected(FramePixelCount());
    scene.ComposeFrameWithOracle(expected.data());
    size_t differ = 0, first = 0, drawn = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Counts pixels with any alpha at all; a count of 0 in the report would reveal that two
        // empty frames were compared.
        if (actual[i] >> 24)
            ++drawn;
        // The increment happens only for an unequal pixel, and its old value is 0 only once, so
        // first keeps the earliest difference.
        if (actual[i] != expected[i] && differ++ == 0)
            first = i;
    }
    char text[200];
    // Turns an index back into a position: in a frame 1920 wide, index 5765 is reported as (5, 3).
    const size_t w = size_t(scene.FrameWidth());
    if (differ == 0)
        std::snprintf(text, sizeof text, "identical to the oracle (%zu of %zu pixels drawn)", drawn,
                      expected.size());
    else
        std::snprintf(text, sizeof text,
                      "%zu pixels differ from the oracle; first at (%zu, %zu): 0x%08X, oracle "
                      "0x%08X",
                      differ, first % w, first / w, actual[first], expected[first]);
    return text;
}
const BenchCheck frameCheck("nine-slice frame rebuild", CheckFrame);

} // namespace
