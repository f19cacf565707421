// Single draws of the compositor against pixman on the same premultiplied sources: a 50%-alpha
// and an opaque 1920 x 1080 bitmap blended one to one over an opaque window, and the in-game
// frame's nine-slice pieces, the edges stretched (bilinear for both), into a 1920 x 1040 bitmap.
// The checks compare ours with the per-pixel oracle (equal) and with pixman (close).
#include "BenchCheck.h"
#include "CompositorOracle.h"
#include "PixmanReference.h"
#include "_dBitmapData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;
constexpr size_t kPixels = size_t(kWidth) * kHeight;

// Noise colours with one alpha, over an opaque window of other noise.
struct OneToOne {
    // The alpha also seeds the generator, so each run gets the same noise for a given alpha.
    explicit OneToOne(uint32_t alpha) {
        std::mt19937 random(alpha);
        source = MakePtr<_dBitmapData>();
        source->Resize(kWidth, kHeight, 0);
        uint32_t* p = source->GetPixels();
        for (size_t i = 0; i < kPixels; ++i)
            p[i] = alpha << 24 | (random() & 0xFFFFFFu);
        background.resize(kPixels);
        for (uint32_t& b : background)
            b = 0xFF000000u | (random() & 0xFFFFFFu);
        ours = MakePtr<_dBitmapData>();
        ours->Resize(kWidth, kHeight, 0);
        std::copy(background.begin(), background.end(), ours->GetPixels());
        // Each compositor draws into its own copy of the window, and the untouched background
        // remains as the start for the oracle and for resets.
        pixmanWindow = background;
        // The image draws straight into the vector's storage, which is why Compare can read
        // pixmanWindow afterwards. The vector must therefore never be resized while the image is
        // in use.
        pixmanImage = WrapPixels(pixmanWindow.data(), kWidth, kHeight);
        pixmanSource = std::make_unique<PixmanSource>(source->GetPixels(), kWidth, kHeight);
    }
    // The destructor's body runs before the members are destroyed, so the image is released while
    // its pixels still exist. A copy of this struct would release it twice; the fixtures are
    // handed out by reference.
    ~OneToOne() { pixman_image_unref(pixmanImage); }
    // The window is not restored between draws: later benchmark iterations blend over the result
    // of earlier ones. Only CheckOneToOne resets it.
    void DrawOurs() {
        const dRect all(0, 0, kWidth, kHeight);
        ours->Blit(*source, all, all, nullptr);
    }
    void DrawPixman() { pixmanSource->Over(pixmanImage, 0, 0, kWidth, kHeight); }

    dPtr<_dBitmapData> source, ours;
    std::vector<uint32_t> background, pixmanWindow;
    pixman_image_t* pixmanImage{nullptr};
    std::unique_ptr<PixmanSource> pixmanSource;
};

OneToOne& HalfAlpha() {
    // Built on first use and then shared by the check and both benchmarks; 128 of 255 is the
    // nearest to half from above.
    static OneToOne draw(128);
    return draw;
}

OneToOne& Opaque() {
    static OneToOne draw(255);
    return draw;
}

// The frame's nine pieces: corners at their own size, edges stretched along the frame, no
// centre, as the in-game layout draws them.
struct NineSlice {
    static constexpr int32_t kFrameWidth = 1920, kFrameHeight = 1040;
    // Members are destroyed in reverse order, so the pixman source goes before the bitmap whose
    // pixels it was made from.
    struct Piece {
        dPtr<_dBitmapData> bitmap;
        dRect d, s;
        std::unique_ptr<PixmanSource> pixman;
    };

    NineSlice() {
        // Index i stands for row i / 3 and column i % 3, so the null at 4 is the centre and keeps
        // bk6.png at the right edge.
        const char* names[9] = {"bk1.png", "bk2.png", "bk3.png", "bk4.png", nullptr,
                                "bk6.png", "bk7.png", "bk8.png", "bk9.png"};
        dPtr<_dBitmapData> b[9];
        int32_t w[9] = {}, h[9] = {};
        for (int i = 0; i < 9; ++i) {
            if (!names[i])
                continue;
            b[i] = MakePtr<_dBitmapData>();
            b[i]->LoadEmbeddedPng(String(names[i]), nullptr, nullptr, nullptr);
            w[i] = b[i]->GetWidth();
            h[i] = b[i]->GetHeight();
            // A piece that fails to load counts as one here and is left out of the list below, so
            // drawing goes on without it.
            missing += !b[i]->HasPixels();
        }
        const int32_t W = kFrameWidth, H = kFrameHeight;
        // Each edge runs between its two corners. If bk1.png and bk3.png were 10 pixels wide, the
        // top edge would span x from 10 to 1910, whatever the width of bk2.png, which is stretched
        // to fit.
        const dRect d[9] = {{0, 0, w[0], h[0]},
                            {w[0], 0, W - w[2], h[1]},
                            {W - w[2], 0, W, h[2]},
                            {0, h[0], w[3], H - h[6]},
                            {},
                            {W - w[5], h[2], W, H - h[8]},
                            {0, H - h[6], w[6], H},
                            {w[6], H - h[7], W - w[8], H},
                            {W - w[8], H - h[8], W, H}};
        for (int i = 0; i < 9; ++i)
            if (b[i] && b[i]->HasPixels())
                pieces.push_back({b[i], d[i], dRect(0, 0, w[i], h[i]),
                                  std::make_unique<PixmanSource>(b[i]->GetPixels(), w[i], h[i])});
        ours = MakePtr<_dBitmapData>();
        ours->Resize(W, H, 0);
        // Both targets start fully transparent, unlike the opaque windows of OneToOne.
        pixmanFrame.assign(size_t(W) * H, 0);
        pixmanImage = WrapPixels(pixmanFrame.data(), W, H);
    }
    ~NineSlice() { pixman_image_unref(pixmanImage); }
    void DrawOurs() {
        for (const Piece& p : pieces)
            ours->Blit(*p.bitmap, p.d, p.s, nullptr);
    }
    // Pixman takes position and size where Blit takes rectangles, so the same d and s are split up
    // here.
    void DrawPixman() {
        for (const Piece& p : pieces)
            p.pixman->OverStretched(pixmanImage, p.d.Left(), p.d.Top(), p.d.Width(), p.d.Height(),
                                    p.s.Left(), p.s.Top(), p.s.Width(), p.s.Height());
    }

    std::vector<Piece> pieces;
    dPtr<_dBitmapData> ours;
    std::vector<uint32_t> pixmanFrame;
    pixman_image_t* pixmanImage{nullptr};
    int missing{0};
};

NineSlice& Frame() {
    static NineSlice frame;
    return frame;
}

// ClobberMemory makes the compiler treat the written pixels as observed, so the draw is not
// optimised away. For a full window, each iteration counts 1920 * 1080 * 4 = 8294400 bytes.
template <class Draw> void Run(benchmark::State& state, Draw draw, size_t pixels) {
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels * 4));
}

// The fixture is fetched inside the timed loop, but the 50%-alpha check has already built it by
// then, so its set-up is not measured.
void BM_BlendHalfAlpha(benchmark::State& s) {
    Run(
        s, [] { HalfAlpha().DrawOurs(); }, kPixels);
}
void BM_BlendHalfAlphaPixman(benchmark::State& s) {
    Run(
        s, [] { HalfAlpha().DrawPixman(); }, kPixels);
}
void BM_CopyOpaque(benchmark::State& s) {
    Run(
        s, [] { Opaque().DrawOurs(); }, kPixels);
}
void BM_CopyOpaquePixman(benchmark::State& s) {
    Run(
        s, [] { Opaque().DrawPixman(); }, kPixels);
}
// The pieces cover only the frame's border, so a byte count for the whole bitmap would mislead; 0
// leaves the throughput at zero and the time as the result.
void BM_NineSlice(benchmark::State& s) {
    Run(
        s, [] { Frame().DrawOurs(); }, 0);
}
void BM_NineSlicePixman(benchmark::State& s) {
    Run(
        s, [] { Frame().DrawPixman(); }, 0);
}
BENCHMARK(BM_BlendHalfAlpha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendHalfAlphaPixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOpaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOpaquePixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineSlice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSlicePixman)->Unit(benchmark::kMicrosecond);

// One draw from the same start by ours, the oracle and pixman.
std::string Compare(size_t n, const std::vector<uint32_t>& oracle, const _dBitmapData& ours,
                    const std::vector<uint32_t>& pixman) {
    // The two references are held to different standards: against the oracle each unequal pixel is
    // counted, against pixman only the largest channel difference is reported, since rounding and
    // filtering may differ slightly.
    size_t differ = 0;
    for (size_t i = 0; i < n; ++i)
        differ += ours.GetPixels()[i] != oracle[i];
    return (differ ? std::to_string(differ) + " pixels differ from the oracle"
                   : std::string("identical to the oracle")) +
           "; largest channel difference from pixman " +
           std::to_string(LargestChannelDifference(ours.GetPixels(), pixman.data(), n));
}

std::string CheckOneToOne(OneToOne& draw) {
    // Both windows go back to the same start, because earlier draws may have changed them. The
    // assignment keeps the vector's size, so pixmanImage still refers to its storage.
    std::copy(draw.background.begin(), draw.background.end(), draw.ours->GetPixels());
    draw.pixmanWindow = draw.background;
    draw.DrawOurs();
    draw.DrawPixman();
    std::vector<uint32_t> oracle = draw.background;
    // The same rectangle serves as source and destination, which makes the oracle's scaled blit a
    // one-to-one blend.
    const oracle::Rect all{0, 0, kWidth, kHeight};
    oracle::BlitScaled(oracle.data(), kWidth, kHeight, all, draw.source->GetPixels(), kWidth,
                       kHeight, all, nullptr);
    return Compare(kPixels, oracle, *draw.ours, draw.pixmanWindow);
}

std::string CheckHalfAlpha() {
    return CheckOneToOne(HalfAlpha());
}
std::string CheckOpaque() {
    return CheckOneToOne(Opaque());
}

std::string CheckNineSlice() {
    NineSlice& frame = Frame();
    // Missing pieces would be absent from all three results, which could then agree without having
    // tested the whole frame.
    if (frame.missing)
        return std::to_string(frame.missing) + " frame pieces did not load";
    const size_t n = size_t(NineSlice::kFrameWidth) * NineSlice::kFrameHeight;
    // Cleared to match the zeroed oracle buffer; pixels left from an earlier draw would otherwise
    // be blended in again.
    frame.ours->Fill(0);
    std::fill(frame.pixmanFrame.begin(), frame.pixmanFrame.end(), 0u);
    frame.DrawOurs();
    frame.DrawPixman();
    std::vector<uint32_t> oracle(n, 0u);
    // The oracle draws in the list's order, as DrawOurs and DrawPixman do, so any overlapping
    // pieces stack alike.
    for (const NineSlice::Piece& p : frame.pieces)
        oracle::BlitScaled(oracle.data(), NineSlice::kFrameWidth, NineSlice::kFrameHeight,
                           {p.d.Left(), p.d.Top(), p.d.Right(), p.d.Bottom()},
                           p.bitmap->GetPixels(), p.bitmap->GetWidth(), p.bitmap->GetHeight(),
                           {p.s.Left(), p.s.Top(), p.s.Right(), p.s.Bottom()}, nullptr);
    return Compare(n, oracle, *frame.ours, frame.pixmanFrame);
}

// These objects register themselves during static initialisation and last until the program ends,
// as the registry's stored pointers require.
const BenchCheck halfCheck("50%-alpha blend", CheckHalfAlpha);
const BenchCheck opaqueCheck("opaque copy", CheckOpaque);
const BenchCheck nineCheck("nine-slice frame", CheckNineSlice);

} // namespace
