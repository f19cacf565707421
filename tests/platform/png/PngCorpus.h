/*
 * Builds PNG files in memory together with the pixels a correct reader must return for them. For
 * every mix of format, width and filter set, MakeCorpus fills a PngSpec, generates unfiltered
 * rows, works out the expected pixels directly from those rows, and lets BuildPng filter, compress
 * and wrap the same rows. The expectation therefore never passes through the filters or zlib. All
 * random values come from one generator, so adding or moving a draw changes the images that
 * follow.
 */
#pragma once

// The PNG reader's corpus: every converted format (RGB, RGBA, 8- and 4-bit palettes with and
// without transparency), odd widths and every filter choice, six rows each, with the pixels
// each file must give. Shared by the reader's tests and its benchmark.

#include "PngFileBuilder.h"

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace pngtest {

// The expected pixels run row by row from the top, width x height of them, each with alpha in the
// top byte, then red, green and blue.
struct CorpusImage {
    std::string name;
    Bytes file;
    std::vector<uint32_t> expected;
    int32_t width, height;
};

// Gives 6 formats x 6 widths x 7 filter sets = 252 images, in the same order on every call.
inline std::vector<CorpusImage> MakeCorpus() {
    std::vector<CorpusImage> corpus;
    // The seed is fixed and the standard defines this generator's output, so each run gets the
    // same files.
    std::mt19937 random(12345);
    struct Format {
        int depth, colorType;
        bool trns;
    };
    const Format formats[] = {{8, 2, false}, {8, 6, false}, {8, 3, false},
                              {8, 3, true},  {4, 3, false}, {4, 3, true}};
    const int32_t widths[] = {1, 2, 3, 5, 17, 64};
    // Rows take these in turn, starting over when they run out: with six rows the last set gives
    // 4, 3, 2, 1, 4, 3. Sets that start with 2, 3 or 4 also test the first row, which has no row
    // above it.
    const Bytes filterSets[] = {{0}, {1}, {2}, {3}, {4}, {0, 1, 2, 3, 4}, {4, 3, 2, 1}};
    for (const Format& f : formats)
        for (int32_t width : widths)
            for (size_t fs = 0; fs < std::size(filterSets); ++fs) {
                PngSpec spec;
                spec.width = width;
                spec.height = 6;
                spec.depth = f.depth;
                spec.colorType = f.colorType;
                spec.filters = filterSets[fs];
                // Pieces of 1 to 64 bytes, so that a compressed stream can be cut at arbitrary
                // places, and the reader has to join the chunks.
                spec.idatChunk = 1 + random() % 64;
                const int entries = f.depth == 4 ? 16 : 256;
                std::vector<uint32_t> palette(256, 0);
                if (f.colorType == 3) {
                    for (int i = 0; i < entries; ++i) {
                        // A braced list is evaluated left to right, which fixes which draw becomes
                        // red, green and blue.
                        const unsigned char rgb[3] = {static_cast<unsigned char>(random()),
                                                      static_cast<unsigned char>(random()),
                                                      static_cast<unsigned char>(random())};
                        spec.palette.insert(spec.palette.end(), rgb, rgb + 3);
                        palette[size_t(i)] =
                            0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
                    }
                    // Only the first half of the entries get an alpha (128 of 256, or 8 of 16).
                    // The rest stay opaque, as a tRNS chunk shorter than the palette requires.
                    if (f.trns)
                        for (int i = 0; i < entries / 2; ++i) {
                            spec.trns.push_back(static_cast<unsigned char>(random()));
                            palette[size_t(i)] =
                                (palette[size_t(i)] & 0xFFFFFFu) | uint32_t(spec.trns.back()) << 24;
                        }
                }
                const size_t rowBytes = RowBytesOf(spec);
                Bytes raw(rowBytes * size_t(spec.height));
                // Smooth content so that every predictor gets real work, noise so that it wraps.
                for (size_t i = 0; i < raw.size(); ++i)
                    raw[i] = static_cast<unsigned char>(i * 3 + random() % 8);
                // At width 5 a row takes 3 bytes and the low half of the last one belongs to no
                // pixel. Setting it to 15 shows up a reader that takes it for a sixth pixel.
                if (f.colorType == 3 && f.depth == 4 && width % 2) // padding nibble: any value
                    for (int32_t r = 0; r < spec.height; ++r)
                        raw[size_t(r) * rowBytes + rowBytes - 1] |= 0x0F;

                std::vector<uint32_t> expected;
                for (int32_t r = 0; r < spec.height; ++r) {
                    const unsigned char* row = raw.data() + size_t(r) * rowBytes;
                    for (int32_t x = 0; x < width; ++x) {
                        if (f.colorType == 2)
                            expected.push_back(0xFF000000u | uint32_t(row[3 * x]) << 16 |
                                               uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2]);
                        else if (f.colorType == 6)
                            expected.push_back(uint32_t(row[4 * x + 3]) << 24 |
                                               uint32_t(row[4 * x]) << 16 |
                                               uint32_t(row[4 * x + 1]) << 8 | row[4 * x + 2]);
                        else if (f.depth == 8)
                            expected.push_back(palette[row[x]]);
                        else
                            expected.push_back(
                                palette[(x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4) % entries]);
                    }
                }
                const std::string name = "depth " + std::to_string(f.depth) + " type " +
                                         std::to_string(f.colorType) + (f.trns ? " tRNS" : "") +
                                         " width " + std::to_string(width) + " filters #" +
                                         std::to_string(fs);
                corpus.push_back({name, BuildPng(spec, raw), expected, width, spec.height});
            }
    return corpus;
}

} // namespace pngtest
