/*
 * Checks the embedded image table against a hand-written list of names and header values. The
 * first test matches names and positions, the second decodes each record from memory and compares
 * its size, depth, colour type and interlace method. The decoded pixels are then read one by one
 * and, where libpng is built in, compared with its result. Both tests pair the tables by position,
 * so a change to the order of the records must be made in kTable too.
 */
#include "EmbeddedFiles.h"
#include "LibpngReference.h"
#include "_dPngDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Depth and colour type are the values in the PNG header: type 2 is RGB, 3 palette, 6 RGB with
// alpha.
struct ExpectedFile {
    const char* name;
    int32_t width, height;
    int depth, colorType;
};

// The skin as the launcher knows it, in table order.
const ExpectedFile kTable[] = {
    {"bk.png", 1379, 702, 8, 6},      {"bk1.png", 182, 50, 8, 6},
    {"bk2.png", 50, 50, 8, 6},        {"bk3.png", 50, 50, 8, 6},
    {"bk4.png", 50, 50, 8, 6},        {"bk6.png", 50, 50, 8, 6},
    {"bk7.png", 50, 50, 8, 6},        {"bk8.png", 50, 50, 8, 6},
    {"bk9.png", 50, 50, 8, 6},        {"bktile.png", 6, 6, 1, 3},
    {"btnc.png", 31, 31, 8, 2},       {"btnclose.png", 24, 30, 8, 6},
    {"btncloseon.png", 24, 30, 8, 6}, {"btncon.png", 31, 31, 8, 2},
    {"btnmax.png", 24, 30, 8, 6},     {"btnmaxon.png", 24, 30, 8, 6},
    {"btnmin.png", 27, 30, 8, 6},     {"btnminon.png", 27, 30, 8, 6},
    {"btnon_03.png", 174, 44, 8, 6},  {"btnon_04.png", 174, 44, 8, 6},
    {"btnon_05.png", 174, 44, 8, 6},  {"btnon_06.png", 174, 44, 8, 6},
    {"btnon_09.png", 92, 31, 8, 2},   {"btnon_10.png", 92, 31, 8, 2},
    {"btnrestore.png", 24, 30, 8, 6}, {"btnrestoreon.png", 24, 30, 8, 6},
    {"btns.png", 31, 31, 8, 2},       {"btnson.png", 31, 31, 8, 2},
    {"btn_03.png", 174, 44, 8, 6},    {"btn_04.png", 174, 44, 8, 6},
    {"btn_05.png", 174, 44, 8, 6},    {"btn_06.png", 174, 44, 8, 6},
    {"btn_09.png", 92, 31, 8, 2},     {"btn_10.png", 92, 31, 8, 2},
};

} // namespace

TEST(EmbeddedFiles, TableHoldsTheSkinInOrder) {
    // ASSERT rather than EXPECT, because the loop indexes kTable up to this count and a longer
    // embedded table would run past its end.
    ASSERT_EQ(g_embeddedFileCount, int(std::size(kTable)));
    for (int i = 0; i < g_embeddedFileCount; ++i) {
        EXPECT_STREQ(g_embeddedFiles[i].name, kTable[i].name);
        EXPECT_EQ(g_embeddedFiles[i].index, i);
    }
}

TEST(EmbeddedFiles, EveryFileDecodesToItsTableEntry) {
    for (int i = 0; i < g_embeddedFileCount; ++i) {
        const ExpectedFile& expected = kTable[i];
        const EmbeddedFileRecord& record = g_embeddedFiles[i];
        _dPngDecoder decoder;
        ASSERT_TRUE(decoder.Decode(record.data, record.size)) << expected.name;
        EXPECT_EQ(decoder.width, expected.width) << expected.name;
        EXPECT_EQ(decoder.height, expected.height) << expected.name;
        EXPECT_EQ(decoder.bitDepth, expected.depth) << expected.name;
        EXPECT_EQ(decoder.colorType, expected.colorType) << expected.name;
        EXPECT_EQ(decoder.interlaceMethod, 0) << expected.name;

        // Filled row by row from the top, the order in which DecodeWithLibpng returns its words.
        std::vector<uint32_t> pixels;
        for (int32_t row = 0; row < decoder.height; ++row)
            for (int32_t column = 0; column < decoder.width; ++column)
                pixels.push_back(decoder.GetPixel(column, row));
        if (!decoder.IsConvertedFormat()) {
            // "bktile.png", a 1-bit palette: the right size, nothing converted.
            EXPECT_EQ(pixels, std::vector<uint32_t>(pixels.size(), 0u)) << expected.name;
            // libpng expands a palette to real colours, so it is no reference for a format the
            // decoder leaves unconverted.
            continue;
        }
#ifdef HAVE_LIBPNG_REFERENCE
        EXPECT_EQ(pixels, pngtest::DecodeWithLibpng(record.data, record.size)) << expected.name;
#endif
    }
}
