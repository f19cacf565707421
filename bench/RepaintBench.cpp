// Repainting the in-game window: the whole 1920 x 1080 back buffer against the memory-bandwidth
// floor (memcpy of the same 8 MB), against the compositor tests' per-pixel oracle and against
// pixman compositing the same sprites (clear, then OVER of premultiplied copies), and one
// button-sized dirty rectangle against the whole.
#include "BenchCheck.h"
#include "InGameScene.h"
#include "PixmanReference.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kPixels = size_t(InGameScene::kWidth) * InGameScene::kHeight;

// One scene serves every benchmark and check here. It is built on first use, which the benchmarks
// below do before their timing loops.
InGameScene& Scene() {
    static InGameScene scene;
    return scene;
}

// The scene as pixman draws it: one premultiplied copy per drawn sprite, in drawing order.
struct PixmanDraw {
    // Held by pointer because a PixmanSource can be neither copied nor moved, while the vector
    // must move its elements as it grows.
    std::unique_ptr<PixmanSource> source;
    int32_t x, y, w, h;
};

// Walks the tree by the same rules as the oracle: hidden subtrees are left out, parents come
// before children and positions add up on the way down.
void CollectDraws(const _dSprite& sprite, int64_t parentX, int64_t parentY,
                  std::vector<PixmanDraw>& draws) {
    if (!sprite.IsVisible())
        return;
    const int64_t gx = parentX + sprite.GetX(), gy = parentY + sprite.GetY();
    const dPtr<_dBitmapData>& bitmap = sprite.GetBitmap();
    // The sprite's size, not the bitmap's, is stored; Over later limits it to the bitmap.
    if (bitmap && bitmap->HasPixels() && sprite.GetWidth() > 0 && sprite.GetHeight() > 0)
        draws.push_back({std::make_unique<PixmanSource>(bitmap->GetPixels(), bitmap->GetWidth(),
                                                        bitmap->GetHeight()),
                         int32_t(gx), int32_t(gy), sprite.GetWidth(), sprite.GetHeight()});
    for (const dPtr<_dSprite>& child : sprite.GetChildren())
        CollectDraws(*child, gx, gy, draws);
}

// A snapshot of the sprite tree: the bitmaps are copied once, so later changes to the scene would
// not show here.
struct PixmanScene {
    PixmanScene() : window(kPixels) {
        const _dSprite& root = Scene().Root();
        // Starting at the root's negated position puts the root at (0, 0), as the oracle does.
        CollectDraws(root, -int64_t(root.GetX()), -int64_t(root.GetY()), draws);
        image = WrapPixels(window.data(), InGameScene::kWidth, InGameScene::kHeight);
    }
    ~PixmanScene() { pixman_image_unref(image); }
    void Repaint() {
        // OVER blends with what is already there, so without the clear each iteration would build
        // on the last.
        ClearImage(image);
        for (const PixmanDraw& d : draws)
            d.source->Over(image, d.x, d.y, d.w, d.h);
    }
    std::vector<uint32_t> window;
    std::vector<PixmanDraw> draws;
    pixman_image_t* image{nullptr};
};

PixmanScene& Pixman() {
    static PixmanScene scene;
    return scene;
}

void BM_RepaintFull(benchmark::State& state) {
    InGameScene& scene = Scene();
    for (auto _ : state) {
        scene.Repaint(0, 0, InGameScene::kWidth, InGameScene::kHeight);
        // Makes the compiler assume the window's memory is read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    // Each iteration counts 1920 * 1080 * 4 = 8294400 bytes, the same figure as in the other
    // full-window benchmarks, so their rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_RepaintFull)->Unit(benchmark::kMillisecond);

void BM_RepaintFullOracle(benchmark::State& state) {
    InGameScene& scene = Scene();
    // Allocated once, outside the loop, so that only the drawing is timed.
    std::vector<uint32_t> out(kPixels);
    for (auto _ : state) {
        scene.RepaintWithOracle(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_RepaintFullOracle)->Unit(benchmark::kMillisecond);

void BM_RepaintFullPixman(benchmark::State& state) {
    PixmanScene& scene = Pixman();
    for (auto _ : state) {
        scene.Repaint();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 4));
}
BENCHMARK(BM_RepaintFullPixman)->Unit(benchmark::kMillisecond);

void BM_Memcpy8MB(benchmark::State& state) {
    // Both buffers are filled before the loop, so the first touch of their pages is not timed.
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
    // Matches the position of btn_09.png in the scene: x from 1644 to 1675 and y from 2 to 33,
    // with the far edges excluded.
    const int left = InGameScene::kWidth - 276, top = 2;
    for (auto _ : state) {
        scene.Repaint(left, top, left + 31, top + 31);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RepaintButton)->Unit(benchmark::kMicrosecond);

std::string CheckRepaint() {
    InGameScene& scene = Scene();
    // A scene with images missing would still match the oracle, as both skip them, so this has to
    // be reported first.
    if (scene.MissingImages())
        return std::to_string(scene.MissingImages()) + " skin images did not load";
    // Paints the whole window afresh, because the scene is shared and the comparison covers every
    // pixel.
    scene.Repaint(0, 0, InGameScene::kWidth, InGameScene::kHeight);
    std::vector<uint32_t> expected(kPixels);
    scene.RepaintWithOracle(expected.data());
    const std::vector<uint32_t>& actual = scene.Window();
    size_t differ = 0, first = 0, opaque = 0;
    for (size_t i = 0; i < kPixels; ++i) {
        // Counts any pixel with nonzero alpha, which shows that the two buffers do not agree
        // merely by being blank.
        if (actual[i] >> 24)
            ++opaque;
        // The counter is raised only on a mismatch, and its old value of 0 marks the first one.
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

// Reports a figure rather than a verdict, since pixman rounds differently and exact equality is
// not expected.
std::string CheckRepaintAgainstPixman() {
    InGameScene& scene = Scene();
    scene.Repaint(0, 0, InGameScene::kWidth, InGameScene::kHeight);
    PixmanScene& pixman = Pixman();
    pixman.Repaint();
    return "largest channel difference from pixman " +
           std::to_string(
               LargestChannelDifference(scene.Window().data(), pixman.window.data(), kPixels));
}
const BenchCheck repaintPixmanCheck("full repaint", CheckRepaintAgainstPixman);

} // namespace
