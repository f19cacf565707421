// Decoding PNG files from memory: our reader, as a bitmap load does it, against libpng's
// simplified API, libspng and stb_image on the same bytes, each giving 32-bit pixels. Three
// sets: every embedded skin image; the reader's test corpus (every converted format, odd
// widths, every filter choice, six rows each); and larger generated images of the same formats
// and filters, 256 x 256.
#include "BenchCheck.h"
#include "EmbeddedFiles.h"
#include "PngCorpus.h"
#include "PngFileBuilder.h"
#include "_dBitmapData.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>
#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The bytes are borrowed: whoever fills the list keeps them alive as long as the list.
struct File {
    std::string name;
    const unsigned char* data;
    size_t size;
};

// Built on the first call and kept, so the entries point straight at the embedded bytes and
// nothing is copied.
const std::vector<File>& Skin() {
    static const std::vector<File> files = [] {
        std::vector<File> out;
        for (int i = 0; i < g_embeddedFileCount; ++i)
            out.push_back(
                {g_embeddedFiles[i].name, g_embeddedFiles[i].data, g_embeddedFiles[i].size});
        return out;
    }();
    return files;
}

// Smooth rows with noise, so that every predictor has work and wraps.
pngtest::Bytes CorpusFile(int depth, int colorType, bool trns, const pngtest::Bytes& filters,
                          std::mt19937& random) {
    pngtest::PngSpec spec;
    spec.width = 256;
    spec.height = 256;
    spec.depth = depth;
    spec.colorType = colorType;
    spec.filters = filters;
    spec.idatChunk = 8192;
    if (colorType == 3) {
        // Three bytes per entry and a full palette, so any index the random rows produce is valid:
        // depth 4 gives 16 entries and 48 bytes.
        for (int i = 0; i < (1 << depth) * 3; ++i)
            spec.palette.push_back(static_cast<unsigned char>(random()));
        // Only the first half of the entries gets an alpha value; PNG treats the rest as opaque,
        // so both cases occur in one image.
        if (trns)
            for (int i = 0; i < (1 << depth) / 2; ++i)
                spec.trns.push_back(static_cast<unsigned char>(random()));
    }
    // Depends on the width, depth and colour type, which must be set before this.
    const size_t rowBytes = pngtest::RowBytesOf(spec);
    pngtest::Bytes raw(rowBytes * size_t(spec.height));
    // Column / 4 + row + noise of 0 to 7, cut to a byte. With 768-byte rows, byte 1000 is column
    // 232 of row 1 and gives 58 + 1 plus noise, so 59 to 66.
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<unsigned char>((i % rowBytes) / 4 + i / rowBytes + random() % 8);
    return pngtest::BuildPng(spec, raw);
}

const std::vector<File>& TestCorpus() {
    // Static as well, because the list below points into these images' names and bytes only for as
    // long as they exist; it must come first, since the list is built from it.
    static const std::vector<pngtest::CorpusImage> images = pngtest::MakeCorpus();
    static const std::vector<File> files = [] {
        std::vector<File> out;
        for (const pngtest::CorpusImage& image : images)
            out.push_back({image.name, image.file.data(), image.file.size()});
        return out;
    }();
    return files;
}

const std::vector<File>& Generated() {
    // Owns the generated files that the list below points into.
    static std::vector<pngtest::Bytes> bytes;
    static const std::vector<File> files = [] {
        // A fixed seed gives the same files on every run, so timings can be compared between runs.
        std::mt19937 random(7);
        struct Format {
            int depth, colorType;
            bool trns;
            const char* name;
        };
        const Format formats[] = {{8, 2, false, "rgb"}, {8, 6, false, "rgba"},
                                  {8, 3, false, "p8"},  {8, 3, true, "p8-trns"},
                                  {4, 3, false, "p4"},  {4, 3, true, "p4-trns"}};
        // PNG's filter types 0 to 4 one at a time, then all five together; six sets over six
        // formats make 36 files.
        const pngtest::Bytes filterSets[] = {{0}, {1}, {2}, {3}, {4}, {0, 1, 2, 3, 4}};
        std::vector<File> out;
        for (const Format& f : formats)
            for (size_t i = 0; i < std::size(filterSets); ++i)
                bytes.push_back(CorpusFile(f.depth, f.colorType, f.trns, filterSets[i], random));
        // A second pass takes the pointers only when no more files are added, so growth of the
        // vector cannot move anything already pointed at. The loops repeat the order of the first
        // pass: "p8 filters #3" is format 2, so k = 2 * 6 + 3 = 15.
        size_t k = 0;
        for (const Format& f : formats)
            for (size_t i = 0; i < std::size(filterSets); ++i, ++k)
                out.push_back({std::string(f.name) + " filters #" + std::to_string(i),
                               bytes[k].data(), bytes[k].size()});
        return out;
    }();
    return files;
}

// Each decoder's pixels of one file; empty when it refuses the file.
std::vector<uint32_t> DecodeOurs(const File& file) {
    _dBitmapData bitmap;
    if (!bitmap.LoadPng(file.data, uint32_t(file.size)) || !bitmap.HasPixels())
        return {};
    const uint32_t* p = bitmap.GetPixels();
    // Copied out because the bitmap and its pixels end with this function.
    return std::vector<uint32_t>(p, p + size_t(bitmap.GetWidth()) * size_t(bitmap.GetHeight()));
}

// 0xAARRGGBB words, as ours.
std::vector<uint32_t> DecodeLibpng(const File& file) {
    // libpng requires the structure zeroed and the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data, file.size))
        return {};
    // Set after the header is read, which fills in the file's own format, and before the size
    // below is computed from it. B, G, R, A bytes read as a little-endian word give 0xAARRGGBB.
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> out(PNG_IMAGE_SIZE(image) / 4);
    // A row stride of 0 means tightly packed rows, which is how the comparison expects them.
    const bool ok = png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok ? out : std::vector<uint32_t>();
}

// RGBA bytes, libspng's own order: no conversion is charged to it.
std::vector<uint32_t> DecodeSpng(const File& file) {
    spng_ctx* ctx = spng_ctx_new(0);
    std::vector<uint32_t> out;
    size_t size = 0;
    // Each step runs only if the one before succeeded (libspng returns 0 for success), so any
    // failure leaves the result empty.
    if (ctx && spng_set_png_buffer(ctx, file.data, file.size) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0) {
        out.resize(size / 4);
        // The flag applies the file's tRNS chunk to alpha; without it, transparent palette entries
        // would come out opaque. A failed decode may have written part of the buffer, so it is
        // emptied.
        if (spng_decode_image(ctx, out.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
            out.clear();
    }
    spng_ctx_free(ctx);
    return out;
}

// RGBA bytes, stb_image's own order.
std::vector<uint32_t> DecodeStb(const File& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 forces four channels whatever the file holds; the channels variable receives the
    // file's own count and is not used.
    unsigned char* p = stbi_load_from_memory(file.data, int(file.size), &w, &h, &channels, 4);
    if (!p)
        return {};
    std::vector<uint32_t> out(size_t(w) * size_t(h));
    std::memcpy(out.data(), p, out.size() * 4);
    stbi_image_free(p);
    return out;
}

// The decoders that hand out their own buffer are timed without the copy above.
void DecodeStbInPlace(const File& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* p = stbi_load_from_memory(file.data, int(file.size), &w, &h, &channels, 4);
    // Keeps the compiler from treating the decoded pixels as unused.
    benchmark::DoNotOptimize(p);
    stbi_image_free(p);
}

// Creating and destroying the bitmap is part of the measured time, just as stb_image's free is
// above.
void DecodeOursInPlace(const File& file) {
    _dBitmapData bitmap;
    bitmap.LoadPng(file.data, uint32_t(file.size));
    benchmark::DoNotOptimize(bitmap.GetPixels());
}

// One iteration decodes the whole set, so the reported time is per set, not per file.
template <class Decode>
void DecodeAll(benchmark::State& state, const std::vector<File>& files, Decode decode) {
    int64_t bytes = 0;
    for (auto _ : state)
        for (const File& file : files) {
            decode(file);
            // Counts the compressed size, so the rate is PNG bytes read per second, not pixels
            // produced.
            bytes += int64_t(file.size);
        }
    state.SetBytesProcessed(bytes);
}

const std::vector<File>& Set(int set) {
    return set == 0 ? Skin() : set == 1 ? TestCorpus() : Generated();
}

// One decoder over one set: the peer is 0 ours, 1 libpng, 2 libspng, 3 stb_image.
void Decode(benchmark::State& s, int set, int peer) {
    // The set is built here on first use, before the timing loop starts.
    const std::vector<File>& files = Set(set);
    switch (peer) {
    case 0:
        return DecodeAll(s, files, DecodeOursInPlace);
    case 1:
        // Unlike the in-place decoders, this time includes allocating the output vector, into
        // which libpng writes directly.
        return DecodeAll(s, files,
                         [](const File& f) { benchmark::DoNotOptimize(DecodeLibpng(f)); });
    case 2:
        return DecodeAll(s, files, [](const File& f) { benchmark::DoNotOptimize(DecodeSpng(f)); });
    default:
        return DecodeAll(s, files, DecodeStbInPlace);
    }
}

// Each set gets its own function because its name becomes part of the benchmark's name, such as
// DecodeSkin/ours.
#define LAUNCHER_DECODE_SET(Name, set)                                                             \
    void Name(benchmark::State& s, int peer) {                                                     \
        Decode(s, set, peer);                                                                      \
    }                                                                                              \
    BENCHMARK_CAPTURE(Name, ours, 0)->Unit(benchmark::kMillisecond);                               \
    BENCHMARK_CAPTURE(Name, libpng, 1)->Unit(benchmark::kMillisecond);                             \
    BENCHMARK_CAPTURE(Name, libspng, 2)->Unit(benchmark::kMillisecond);                            \
    BENCHMARK_CAPTURE(Name, stb_image, 3)->Unit(benchmark::kMillisecond);
LAUNCHER_DECODE_SET(DecodeSkin, 0)
LAUNCHER_DECODE_SET(DecodeTestCorpus, 1)
LAUNCHER_DECODE_SET(DecodeGenerated, 2)
#undef LAUNCHER_DECODE_SET

// RGBA bytes read as words are 0xAABBGGRR: swapped to ours for the comparison.
uint32_t FromRgba(uint32_t p) {
    // Alpha and green stay in place while red and blue trade places: 0x80332211 becomes
    // 0x80112233.
    return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
}

// Files whose pixels match each peer's; the others are named. Formats our reader does not
// convert keep transparent pixels by design.
std::string CheckFiles(const std::vector<File>& files) {
    std::string text;
    const char* names[3] = {"libpng", "libspng", "stb_image"};
    for (int peer = 0; peer < 3; ++peer) {
        int same = 0;
        std::string differing;
        for (const File& file : files) {
            std::vector<uint32_t> expected = peer == 0   ? DecodeLibpng(file)
                                             : peer == 1 ? DecodeSpng(file)
                                                         : DecodeStb(file);
            // libpng was already asked for our order, so only the other two are swapped.
            if (peer > 0)
                for (uint32_t& p : expected)
                    p = FromRgba(p);
            const std::vector<uint32_t> ours = DecodeOurs(file);
            // The check for empty keeps a file that both decoders refuse from counting as a match.
            if (!ours.empty() && ours == expected) {
                ++same;
            } else {
                // The first name opens the bracket and later ones follow a comma; the bracket is
                // closed below only if there were names.
                differing += differing.empty() ? " (differ: " : ", ";
                differing += file.name;
            }
        }
        // Gives, for example, "36 of 36 as libpng; 35 of 36 as libspng (differ: p4 filters #0)"
        // and so on.
        text += (peer ? "; " : "") + std::to_string(same) + " of " + std::to_string(files.size()) +
                " as " + names[peer] + (differing.empty() ? "" : differing + ")");
    }
    return text;
}

std::string CheckSkin() {
    return CheckFiles(Skin());
}
std::string CheckTestCorpus() {
    return CheckFiles(TestCorpus());
}
std::string CheckGenerated() {
    return CheckFiles(Generated());
}
// The functions are handed over, not called, in these definitions.
const BenchCheck skinCheck("skin decoding", CheckSkin);
const BenchCheck testCorpusCheck("test corpus decoding", CheckTestCorpus);
const BenchCheck generatedCheck("256 x 256 decoding", CheckGenerated);

} // namespace
