// Decoding every embedded skin image: our reader, as a bitmap load does it, against libpng's
// simplified API on the same bytes with the same zlib, giving the same 0xAARRGGBB words (BGRA
// bytes in memory on this little-endian machine).
#include "BenchCheck.h"
#include "EmbeddedFiles.h"
#include "_dBitmapData.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Decodes one file with libpng into `out`; false when libpng refuses it.
bool DecodeWithLibpng(const EmbeddedFileRecord& file, std::vector<uint32_t>& out, int& width,
                      int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data, file.size))
        return false;
    image.format = PNG_FORMAT_BGRA;
    out.assign(PNG_IMAGE_SIZE(image) / 4, 0);
    const bool ok = png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) != 0;
    png_image_free(&image);
    width = int(image.width);
    height = int(image.height);
    return ok;
}

void BM_DecodeSkinOurs(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < g_embeddedFileCount; ++i) {
            dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
            bitmap->LoadEmbeddedPng(String(g_embeddedFiles[i].name), nullptr, nullptr, nullptr);
            benchmark::DoNotOptimize(bitmap->GetPixels());
            bytes += g_embeddedFiles[i].size;
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecodeSkinOurs)->Unit(benchmark::kMillisecond);

void BM_DecodeSkinLibpng(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < g_embeddedFileCount; ++i) {
            std::vector<uint32_t> pixels;
            int width = 0, height = 0;
            DecodeWithLibpng(g_embeddedFiles[i], pixels, width, height);
            benchmark::DoNotOptimize(pixels.data());
            bytes += g_embeddedFiles[i].size;
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecodeSkinLibpng)->Unit(benchmark::kMillisecond);

// Files whose pixels match libpng's; the others are named. Formats our reader does not convert
// keep transparent pixels by design.
std::string CheckDecoding() {
    int same = 0;
    std::string differing;
    for (int i = 0; i < g_embeddedFileCount; ++i) {
        const EmbeddedFileRecord& file = g_embeddedFiles[i];
        std::vector<uint32_t> expected;
        int width = 0, height = 0;
        const bool decoded = DecodeWithLibpng(file, expected, width, height);
        dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
        bitmap->LoadEmbeddedPng(String(file.name), nullptr, nullptr, nullptr);
        bool match = decoded && bitmap->HasPixels() && bitmap->GetWidth() == width &&
                     bitmap->GetHeight() == height;
        for (size_t p = 0; match && p < expected.size(); ++p)
            match = bitmap->GetPixels()[p] == expected[p];
        if (match) {
            ++same;
        } else {
            differing += differing.empty() ? "; differ: " : ", ";
            differing += file.name;
        }
    }
    return std::to_string(same) + " of " + std::to_string(g_embeddedFileCount) +
           " files give libpng's pixels" + differing;
}
const BenchCheck decodeCheck("skin decoding", CheckDecoding);

} // namespace
