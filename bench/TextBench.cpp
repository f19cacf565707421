// Drawing one line of text: our rasteriser (conversion, a 15-pixel line, every glyph loaded and
// rendered anew) against FreeType alone rendering the same characters with the same face.
#include "BenchCheck.h"
#include "EmbeddedFiles.h"
#include "TextConversion.h"
#include "_dBitmapData.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace {

const char kServerLabel[] = "双线12服";
// 100 characters of the kind a label or a rich-text run holds.
const char kLongLine[] = "Server 12 (dual line) is online: 3,487 players, queue 0:42, "
                         "ping 38 ms. Press Start to join the game";
static_assert(sizeof kLongLine - 1 == 100, "the long line has 100 characters");

// The reference: its own library and face on the embedded font, the size set once, each
// character loaded and rendered, nothing drawn.
struct FreeTypeReference {
    FreeTypeReference() {
        FT_Init_FreeType(&library);
        FT_New_Memory_Face(library, g_embeddedFont, FT_Long(g_embeddedFontSize), 0, &face);
        if (face)
            FT_Set_Char_Size(face, 15 * 64, 15 * 64, 64, 64);
    }
    ~FreeTypeReference() {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    FT_Library library{nullptr};
    FT_Face face{nullptr};
};

void DrawOurs(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
        bitmap->RasterizeText(String(text));
        benchmark::DoNotOptimize(bitmap->GetPixels());
    }
}

void DrawFreeType(benchmark::State& state, const char* text) {
    static FreeTypeReference reference;
    if (!reference.face) {
        state.SkipWithError("the embedded font does not open");
        return;
    }
    for (auto _ : state) {
        for (char16_t unit : Utf8ToUtf16(text)) {
            FT_Load_Char(reference.face, FT_ULong(unit), FT_LOAD_RENDER);
            benchmark::DoNotOptimize(reference.face->glyph->bitmap.buffer);
        }
    }
}

BENCHMARK_CAPTURE(DrawOurs, label, kServerLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFreeType, label, kServerLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOurs, line100, kLongLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFreeType, line100, kLongLine)->Unit(benchmark::kMicrosecond);

std::string CheckText() {
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    bitmap->RasterizeText(String(kServerLabel));
    size_t covered = 0;
    const size_t count = size_t(bitmap->GetWidth()) * size_t(bitmap->GetHeight());
    for (size_t i = 0; bitmap->HasPixels() && i < count; ++i)
        covered += (bitmap->GetPixels()[i] >> 24) != 0;
    return "the label is " + std::to_string(bitmap->GetWidth()) + " x " +
           std::to_string(bitmap->GetHeight()) + " with " + std::to_string(covered) +
           " covered pixels";
}
const BenchCheck textCheck("text", CheckText);

} // namespace
