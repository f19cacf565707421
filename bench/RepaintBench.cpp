// Repainting the in-game window: the whole 1920 x 1080 back buffer against the memory-bandwidth
// floor (memcpy of the same 8 MB) and against the compositor tests' per-pixel oracle, and one
// button-sized dirty rectangle against the whole.
#include "BenchCheck.h"
#include "InGameScene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kPixels = size_t(InGameScene::kWidth) * InGameScene::kHeight;

InGameScene& Scene() {
    static InGameScene scene;
    return scene;
}

void BM_RepaintFull(benchmark::State& state) {
    InGameScene& scene = Scene();
    for (auto _ : state) {
        scene.Repaint(0, 0, InGameScene::kWidth, InGameScene::kHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_RepaintFull)->Unit(benchmark::kMillisecond);

void BM_RepaintFullOracle(benchmark::State& state) {
    InGameScene& scene = Scene();
    std::vector<uint32_t> out(kPixels);
    for (auto _ : state) {
        scene.RepaintWithOracle(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_RepaintFullOracle)->Unit(benchmark::kMillisecond);

void BM_Memcpy8MB(benchmark::State& state) {
    std::vector<uint32_t> from(kPixels, 0xFF336699u), to(kPixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kPixels * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_Memcpy8MB)->Unit(benchmark::kMillisecond);

// One button's hover: a 31 x 31 rectangle over the frame's top-right buttons.
void BM_RepaintButton(benchmark::State& state) {
    InGameScene& scene = Scene();
    const int left = InGameScene::kWidth - 276, top = 2;
    for (auto _ : state) {
        scene.Repaint(left, top, left + 31, top + 31);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RepaintButton)->Unit(benchmark::kMicrosecond);

std::string CheckRepaint() {
    InGameScene& scene = Scene();
    if (scene.MissingImages())
        return std::to_string(scene.MissingImages()) + " skin images did not load";
    scene.Repaint(0, 0, InGameScene::kWidth, InGameScene::kHeight);
    std::vector<uint32_t> expected(kPixels);
    scene.RepaintWithOracle(expected.data());
    const std::vector<uint32_t>& actual = scene.Window();
    size_t differ = 0, first = 0, opaque = 0;
    for (size_t i = 0; i < kPixels; ++i) {
        if (actual[i] >> 24)
            ++opaque;
        if (actual[i] != expected[i] && differ++ == 0)
            first = i;
    }
    char text[200];
    if (differ == 0)
        std::snprintf(text, sizeof text, "identical to the oracle (%zu of %zu pixels drawn)",
                      opaque, kPixels);
    else
        std::snprintf(text, sizeof text,
                      "%zu pixels differ from the oracle; first at (%zu, %zu): 0x%08X, oracle "
                      "0x%08X",
                      differ, first % InGameScene::kWidth, first / InGameScene::kWidth,
                      actual[first], expected[first]);
    return text;
}
const BenchCheck repaintCheck("full repaint", CheckRepaint);

} // namespace
