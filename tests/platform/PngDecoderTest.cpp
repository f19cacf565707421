/*
 * Tests the PNG decoder from its parts up to whole files: first UnfilterRow and Inflate on bare
 * buffers, then Decode on files assembled in memory. After a successful Decode the image is read
 * back through width, height and GetPixel, and compared as 0xAARRGGBB values, row by row. The
 * expected pixels come from hand-written tables, from the corpus's raw rows, from libpng when
 * HAVE_LIBPNG_REFERENCE is defined, and from a plain second decoding path, DecodeInOneCall. That
 * last path calls the decoder's own Inflate and UnfilterRow, so it relies on the earlier tests of
 * those two.
 */
#include "LibpngReference.h"
#include "PngCorpus.h"
#include "PngFileBuilder.h"
#include "_dPngDecoder.h"

#include <gtest/gtest.h>

#include <random>

using namespace pngtest;

namespace {

bool DecodeBytes(_dPngDecoder& decoder, const Bytes& file) {
    return decoder.Decode(file.data(), uint32_t(file.size()));
}

// Rows are the outer loop, which gives the same order as the expected vectors; note that GetPixel
// takes the column first. An image of size 0 x 0 gives an empty vector, as the "signature only"
// case expects.
std::vector<uint32_t> AllPixels(const _dPngDecoder& d) {
    std::vector<uint32_t> out;
    for (int32_t row = 0; row < d.height; ++row)
        for (int32_t column = 0; column < d.width; ++column)
            out.push_back(d.GetPixel(column, row));
    return out;
}

// A file of one IHDR and the given raw rows, filter type 0.
Bytes SimplePng(int32_t width, int32_t height, int depth, int colorType, const Bytes& raw,
                const Bytes& palette = {}, const Bytes& trns = {}) {
    // The raw rows carry no filter bytes, and rows are padded to whole bytes: three 4-bit pixels
    // take 2 bytes.
    PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.depth = depth;
    spec.colorType = colorType;
    spec.palette = palette;
    spec.trns = trns;
    return BuildPng(spec, raw);
}

} // namespace

// =============================================================================================
// UnfilterRow
// =============================================================================================

TEST(PngUnfilterRow, UndoesEachFilterType) {
    struct Case {
        const char* name;
        unsigned char filter;
        size_t bpp;
        // When false, UnfilterRow gets a null pointer for the row above, as for the first row of
        // an image.
        bool hasAbove;
        Bytes row, above, expected;
    };
    const Bytes above = {10, 20, 30, 40, 50, 60};
    // Sums wrap at 256: in "sub wraps" 200 + 100 = 300 gives 44, and in "up" 250 + 60 = 310 gives
    // 54. In "average" the first byte has no left neighbour, so it is 5 + (0 + 10) / 2 = 10, and
    // the second is 0 + (10 + 250) / 2 = 130. Without a row above, Paeth picks the left byte and
    // so acts like sub.
    const Case cases[] = {
        {"none", 0, 1, true, {1, 2, 3, 4, 5, 6}, above, {1, 2, 3, 4, 5, 6}},
        {"sub bpp 1", 1, 1, true, {1, 2, 3, 4, 5, 6}, above, {1, 3, 6, 10, 15, 21}},
        {"sub bpp 3", 1, 3, true, {1, 2, 3, 4, 5, 6}, above, {1, 2, 3, 5, 7, 9}},
        {"sub wraps", 1, 1, true, {200, 100, 0, 0, 0, 0}, above, {200, 44, 44, 44, 44, 44}},
        {"up", 2, 1, true, {1, 2, 3, 4, 5, 250}, above, {11, 22, 33, 44, 55, 54}},
        {"up first row", 2, 1, false, {1, 2, 3, 4, 5, 6}, {}, {1, 2, 3, 4, 5, 6}},
        {"average",
         3,
         1,
         true,
         {5, 0, 0, 0, 0, 0},
         {10, 250, 0, 0, 0, 0},
         {10, 130, 65, 32, 16, 8}},
        // (left + above) / 2 must not overflow 8 bits: (200 + 250) / 2 = 225.
        {"average no wrap",
         3,
         1,
         true,
         {200, 0, 0, 0, 0, 0},
         {0, 250, 0, 0, 0, 0},
         {200, 225, 112, 56, 28, 14}},
        {"average first row", 3, 2, false, {8, 9, 4, 4, 1, 1}, {}, {8, 9, 8, 8, 5, 5}},
        // Second byte: left 10, above 20, upper-left 15 -> p = 15, nearest is upper-left.
        {"paeth upper-left",
         4,
         1,
         true,
         {251, 1, 0, 0, 0, 0},
         {15, 20, 0, 0, 0, 0},
         {10, 16, 0, 0, 0, 0}},
        // left 0, above 15, upper-left 10: left and upper-left tie, left wins.
        {"paeth tie to left", 4, 1, true, {246, 0}, {10, 15}, {0, 0}},
        // left 15, above 0, upper-left 10: above and upper-left tie, above wins.
        {"paeth tie to above", 4, 1, true, {5, 0}, {10, 0}, {15, 0}},
        {"paeth first row", 4, 1, false, {3, 1, 1, 1, 1, 1}, {}, {3, 4, 5, 6, 7, 8}},
        {"unknown type", 9, 1, true, {7, 8, 9, 1, 2, 3}, above, {0, 8, 9, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // UnfilterRow works in place, so it gets a copy and the table stays const.
        Bytes row = c.row;
        _dPngDecoder::UnfilterRow(c.filter, row.data(), c.hasAbove ? c.above.data() : nullptr,
                                  row.size(), c.bpp);
        EXPECT_EQ(row, c.expected) << c.name;
    }
}

TEST(PngUnfilterRow, EmptyRowIsNotTouched) {
    // Both the row and the row above point at this one byte, while the length is 0. Type 7 is
    // unknown, and an unknown type clears the first byte of a row, so doing that without looking
    // at the length would turn the guard to 0.
    unsigned char guard = 0x5A;
    for (unsigned char filter : {1, 2, 3, 4, 7})
        _dPngDecoder::UnfilterRow(filter, &guard, &guard, 0, 4);
    EXPECT_EQ(guard, 0x5A);
}

// The fast paths for 3- and 4-byte pixels against the filters written out as the PNG standard
// states them.
TEST(PngUnfilterRow, MatchesTheStandardOnRandomRows) {
    std::mt19937 random(99);
    // For bpp 4 the lengths are 4, 36 and 37 bytes: one pixel, nine pixels, and nine with a stray
    // byte that a loop over whole pixels would leave behind.
    for (size_t bpp : {1, 2, 3, 4, 6, 8})
        for (size_t rowBytes : {bpp, bpp * 9, bpp * 9 + 1})
            for (unsigned char filter = 1; filter <= 4; ++filter)
                for (bool hasAbove : {false, true}) {
                    // The row above starts as zeros because PNG treats a missing row as zeros. The
                    // formulas below then need no special case, while the decoder is given null.
                    Bytes row(rowBytes), above(rowBytes, 0);
                    for (auto& b : row)
                        b = static_cast<unsigned char>(random());
                    if (hasAbove)
                        for (auto& b : above)
                            b = static_cast<unsigned char>(random());
                    Bytes expected = row;
                    for (size_t i = 0; i < rowBytes; ++i) {
                        // The left neighbour comes from expected, not from row, because the
                        // filters predict from bytes already decoded. This is why the loop must
                        // run from left to right. The first bpp bytes have no left neighbour and
                        // use 0.
                        const int a = i >= bpp ? expected[i - bpp] : 0;
                        const int b = above[i];
                        const int c = i >= bpp ? above[i - bpp] : 0;
                        // Indexed by filter type; slot 0 just keeps the numbers aligned, since the
                        // loop starts at type 1.
                        const int predictor[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
                        expected[i] = static_cast<unsigned char>(expected[i] + predictor[filter]);
                    }
                    _dPngDecoder::UnfilterRow(filter, row.data(), hasAbove ? above.data() : nullptr,
                                              rowBytes, bpp);
                    EXPECT_EQ(row, expected) << "bpp " << bpp << " bytes " << rowBytes << " filter "
                                             << int(filter) << " above " << hasAbove;
                }
}

// =============================================================================================
// Inflate
// =============================================================================================

TEST(PngInflate, ShortStreamKeepsWhatItGaveAndLeavesTheRest) {
    Bytes raw(400);
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<unsigned char>(i * 7);
    const Bytes stream = Compress(raw);

    // The fill value marks bytes that Inflate did not write.
    Bytes out(raw.size(), 0xEE);
    EXPECT_EQ(_dPngDecoder::Inflate(stream.data(), stream.size(), out.data(), out.size()),
              raw.size());
    EXPECT_EQ(out, raw);

    Bytes partial(raw.size(), 0xEE);
    const size_t got =
        _dPngDecoder::Inflate(stream.data(), stream.size() / 2, partial.data(), partial.size());
    // Must stop the test here: the checks below need the last byte to lie beyond what was
    // produced.
    ASSERT_LT(got, raw.size());
    EXPECT_TRUE(std::equal(partial.begin(), partial.begin() + long(got), raw.begin()));
    // The true last byte is 399 * 7 = 2793, which is 0xE9 in 8 bits, so the fill value cannot be
    // mistaken for decoded data.
    EXPECT_EQ(partial[raw.size() - 1], 0xEE);

    // Not a zlib header: the low four bits of its first byte are 1, where deflate has 8.
    const Bytes garbage = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(_dPngDecoder::Inflate(garbage.data(), garbage.size(), out.data(), out.size()), 0u);
}

// =============================================================================================
// Conversion of the supported formats
// =============================================================================================

TEST(PngDecode, ConvertsRgbRgbaAndPalettes) {
    // One decoder takes all the files in turn, so each Decode must fully replace the image before
    // it.
    _dPngDecoder d;
    ASSERT_TRUE(DecodeBytes(d, SimplePng(1, 1, 8, 2, {1, 2, 3})));
    EXPECT_EQ(d.GetPixel(0, 0), 0xFF010203u);

    ASSERT_TRUE(DecodeBytes(d, SimplePng(1, 1, 8, 6, {1, 2, 3, 4})));
    EXPECT_EQ(d.GetPixel(0, 0), 0x04010203u);

    const Bytes palette = {0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    // The high nibble comes first, so 0x12 0x30 reads as indexes 1, 2 and 3, and the final 0 is
    // padding.
    ASSERT_TRUE(DecodeBytes(d, SimplePng(3, 1, 4, 3, {0x12, 0x30}, palette)));
    EXPECT_EQ(AllPixels(d), (std::vector<uint32_t>{0xFF0A141Eu, 0xFF28323Cu, 0xFF46505Au}));

    // tRNS gives entry 0 alpha 0 and entry 1 alpha 0x80, keeping their colours.
    ASSERT_TRUE(DecodeBytes(d, SimplePng(4, 1, 8, 3, {0, 1, 2, 0}, palette, {0, 0x80})));
    // The tRNS data has two entries and the palette four; entry 2 lies past its end and stays
    // opaque.
    EXPECT_EQ(AllPixels(d),
              (std::vector<uint32_t>{0x00000000u, 0x800A141Eu, 0xFF28323Cu, 0x00000000u}));

    // An index no PLTE entry sets reads the cleared palette.
    ASSERT_TRUE(DecodeBytes(d, SimplePng(1, 1, 8, 3, {200}, palette)));
    EXPECT_EQ(d.GetPixel(0, 0), 0u);
}

TEST(PngDecode, PaletteAndTransparencyStopAt256Entries) {
    Bytes palette, trns;
    for (int i = 0; i < 300; ++i) {
        palette.insert(palette.end(), {static_cast<unsigned char>(i), 1, 2});
        trns.push_back(static_cast<unsigned char>(255 - i % 256));
    }
    _dPngDecoder d;
    ASSERT_TRUE(DecodeBytes(d, SimplePng(2, 1, 8, 3, {255, 44}, palette, trns)));
    // Entry 255 is the last an 8-bit index can reach: red 255, alpha 255 - 255 = 0.
    EXPECT_EQ(d.GetPixel(0, 0), 0x00FF0102u);
    // Entry 44 has red 44, or 0x2C, and alpha 255 - 44 = 211, or 0xD3.
    EXPECT_EQ(d.GetPixel(1, 0), 0xD32C0102u);
}

TEST(PngDecode, UnconvertedFormatsGiveZeroPixelsOfTheRightSize) {
    struct Case {
        int depth, colorType;
    };
    // Depth and colour type: grey, grey with alpha, 16-bit samples and palettes under 4 bits. The
    // last pair, 4-bit RGB, is not a combination PNG allows, yet Decode still accepts the file.
    const Case cases[] = {{8, 0}, {16, 0}, {8, 4}, {16, 2}, {16, 6}, {1, 3}, {2, 3}, {4, 2}};
    for (const Case& c : cases) {
        PngSpec spec;
        spec.width = 5;
        spec.height = 3;
        spec.depth = c.depth;
        spec.colorType = c.colorType;
        spec.palette = {255, 255, 255, 1, 1, 1, 2, 2, 2, 3, 3, 3};
        // Image data of all ones, with no black entry in the palette, so a pixel that did get
        // converted could not come out as zero.
        const Bytes file = BuildPng(spec, Bytes(RowBytesOf(spec) * 3, 0xFF));
        _dPngDecoder d;
        ASSERT_TRUE(DecodeBytes(d, file)) << c.depth << "/" << c.colorType;
        EXPECT_EQ(d.width, 5);
        EXPECT_EQ(d.height, 3);
        EXPECT_EQ(AllPixels(d), std::vector<uint32_t>(15, 0u)) << c.depth << "/" << c.colorType;
    }
}

TEST(PngDecode, InterlaceIsNotExamined) {
    Bytes file = Signature();
    AppendChunk(file, "IHDR", Ihdr(2, 1, 8, 2, /*interlace=*/1));
    // One plain row: filter byte 0, then two RGB pixels. The interlace byte is stored, but the row
    // is read in order all the same.
    AppendChunk(file, "IDAT", Compress({0, 1, 2, 3, 4, 5, 6}));
    AppendChunk(file, "IEND", {});
    _dPngDecoder d;
    ASSERT_TRUE(DecodeBytes(d, file));
    EXPECT_EQ(d.interlaceMethod, 1);
    EXPECT_EQ(AllPixels(d), (std::vector<uint32_t>{0xFF010203u, 0xFF040506u}));
}

// =============================================================================================
// The chunk walk on damaged and unusual files
// =============================================================================================

namespace {

// One 2 x 2 RGB image's parts, to be assembled in odd ways.
const Bytes kRows = {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12};
// What kRows decodes to. Each of its rows is 7 bytes, a filter byte and two RGB pixels, and RGB
// pixels get alpha 0xFF.
const std::vector<uint32_t> kPixels = {0xFF010203u, 0xFF040506u, 0xFF070809u, 0xFF0A0B0Cu};

// Writes the chunks just as listed, so a caller can repeat, reorder or leave out chunks. IEND is
// not added for it.
Bytes Chunks(std::initializer_list<std::pair<std::string, Bytes>> chunks) {
    Bytes file = Signature();
    for (const auto& chunk : chunks)
        AppendChunk(file, chunk.first, chunk.second);
    return file;
}

Bytes Append(Bytes file, const Bytes& tail) {
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

// The size must not exceed the file's, or resize would pad with zeros instead of cutting.
Bytes Truncate(Bytes file, size_t size) {
    file.resize(size);
    return file;
}

// The image data is well formed, so a refusal can come from the sides alone.
Bytes BadIhdr(int32_t width, int32_t height) {
    return Chunks({{"IHDR", Ihdr(width, height, 8, 2)}, {"IDAT", Compress(kRows)}});
}

} // namespace

TEST(PngDecode, HandlesMalformedFiles) {
    const Bytes stream = Compress(kRows);
    const Bytes good = Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", stream}, {"IEND", {}}});
    Bytes badCrc = good;
    // Past the 8-byte signature, the 8 bytes of length and type and the 13 bytes of IHDR data lies
    // the first byte of the CRC.
    badCrc[8 + 8 + 13] ^= 0xFF;
    Bytes hugeLength = Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}});
    // The length field is 0xFFFFFFF8. Adding the 12 bytes of length, type and CRC in 32 bits would
    // wrap to 4 and seem to fit in the file, so the bounds check has to survive such a value.
    hugeLength = Append(hugeLength, {0xFF, 0xFF, 0xFF, 0xF8, 'I', 'D', 'A', 'T', 1, 2, 3, 4});
    Bytes pastEnd = Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}});
    // The chunk claims 5 bytes more than its data. The 4-byte CRC that follows covers four of
    // them, so the claimed data ends one byte past the file.
    AppendChunk(pastEnd, "IDAT", stream, int64_t(stream.size()) + 5);
    Bytes extraRows = kRows;
    // 700 bytes are 100 more rows of 7 bytes, beyond the height in IHDR.
    extraRows.insert(extraRows.end(), 700, 0x33);
    Bytes unknownFilter = kRows;
    // Index 7 is the second row's filter byte. Its first sample, 7, becomes 0, so the pixel is
    // 0xFF000809 instead of 0xFF070809.
    unknownFilter[7] =
        9; // second row: its first byte is cleared, the rest read as they are
           // The first part is the zlib header alone, so the first run inflates to nothing.
    const Bytes splitA(stream.begin(), stream.begin() + 2),
        splitB(stream.begin() + 2, stream.end());

    struct Case {
        const char* name;
        Bytes file;
        // If false, the size and pixels below are not compared.
        bool ok;
        int32_t width, height;
        std::vector<uint32_t> pixels;
    };
    // For files where no usable image data was found: the pixels stay at zero, alpha included.
    const std::vector<uint32_t> zero4(4, 0u);
    // Rows the stream never reached read as zero bytes: opaque black in RGB.
    const std::vector<uint32_t> black4(4, 0xFF000000u);
    // Cutting 12 bytes from good removes the whole IEND chunk; cutting 14 also takes half of the
    // CRC before it. Eleven trailing bytes are one short of the smallest chunk. Image data counts
    // only as the first unbroken run of IDAT chunks after which nothing is added: with a tEXt
    // between the parts, the second is dropped and the rows are black. For "huge sides" the
    // product of the sides would wrap to 1 in 32 bits and look like a tiny image, so it needs a
    // wider type.
    const Case cases[] = {
        {"empty", {}, false, 0, 0, {}},
        {"seven bytes", Truncate(Signature(), 7), false, 0, 0, {}},
        {"wrong signature",
         Append({137, 80, 78, 71, 13, 10, 26, 11}, Truncate(good, 20)),
         false,
         0,
         0,
         {}},
        {"signature only", Signature(), true, 0, 0, {}},
        {"eleven trailing bytes", Append(Signature(), Bytes(11, 0)), true, 0, 0, {}},
        {"valid", good, true, 2, 2, kPixels},
        {"CRC ignored", badCrc, true, 2, 2, kPixels},
        {"no IEND, file ends after IDAT", Truncate(good, good.size() - 12), true, 2, 2, kPixels},
        {"last IDAT missing half its CRC",
         Truncate(Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", stream}}), good.size() - 14), true,
         2, 2, kPixels},
        {"IEND without its CRC", Truncate(good, good.size() - 4), true, 2, 2, kPixels},
        {"ancillary chunks skipped",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)},
                 {"tEXt", {'a', 0, 'b'}},
                 {"pHYs", Bytes(9, 1)},
                 {"zzZz", Bytes(3, 7)},
                 {"IDAT", stream},
                 {"iTXt", {}},
                 {"IEND", {}}}),
         true, 2, 2, kPixels},
        {"IDAT split in two",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", splitA}, {"IDAT", splitB}}), true, 2, 2,
         kPixels},
        {"IDAT after the first run ignored",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", splitA}, {"tEXt", {}}, {"IDAT", splitB}}),
         true, 2, 2, black4},
        {"IDAT before IHDR",
         Chunks({{"IDAT", stream}, {"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", stream}}), true, 2, 2,
         zero4},
        {"more image data than rows",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", Compress(extraRows)}}), true, 2, 2, kPixels},
        {"unknown filter type",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", Compress(unknownFilter)}}),
         true,
         2,
         2,
         {kPixels[0], kPixels[1], 0xFF000809u, 0xFF0A0B0Cu}},
        {"damaged stream", Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", {0x78, 0x9C, 0xFF, 0xFF}}}),
         true, 2, 2, black4},
        {"stream cut after the first row",
         Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", Compress(Truncate(kRows, 7))}}),
         true,
         2,
         2,
         {kPixels[0], kPixels[1], 0xFF000000u, 0xFF000000u}},
        {"IHDR only", Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IEND", {}}}), true, 2, 2, zero4},
        {"chunk length near 2^32", hugeLength, true, 2, 2, zero4},
        {"chunk data past the end", pastEnd, true, 2, 2, zero4},
        {"IHDR of 12 bytes", Chunks({{"IHDR", Truncate(Ihdr(2, 2, 8, 2), 12)}}), false, 0, 0, {}},
        {"width 0", BadIhdr(0, 2), false, 0, 0, {}},
        {"height 0", BadIhdr(2, 0), false, 0, 0, {}},
        {"negative width", BadIhdr(int32_t(0x80000000u), 2), false, 0, 0, {}},
        {"pixel count over the cap", BadIhdr(8193, 8192), false, 0, 0, {}},
        {"huge sides", BadIhdr(0x7FFFFFFF, 0x7FFFFFFF), false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        _dPngDecoder d;
        EXPECT_EQ(DecodeBytes(d, c.file), c.ok) << c.name;
        if (!c.ok)
            continue;
        EXPECT_EQ(d.width, c.width) << c.name;
        EXPECT_EQ(d.height, c.height) << c.name;
        EXPECT_EQ(AllPixels(d), c.pixels) << c.name;
    }
}

TEST(PngDecode, GetPixelOutsideTheImageIsZero) {
    _dPngDecoder d;
    ASSERT_TRUE(DecodeBytes(d, Chunks({{"IHDR", Ihdr(2, 2, 8, 2)}, {"IDAT", Compress(kRows)}})));
    EXPECT_EQ(d.GetPixel(1, 1), kPixels[3]);
    // Column 2 is one past the row. Without a check on the column, row * width + column would be 2
    // and give the first pixel of the second row.
    EXPECT_EQ(d.GetPixel(2, 0), 0u);
    EXPECT_EQ(d.GetPixel(0, 2), 0u);
    EXPECT_EQ(d.GetPixel(-1, 0), 0u);
}

// =============================================================================================
// Corpus: every supported format, all filter types, odd widths, against the raw pixels and,
// where available, against libpng
// =============================================================================================

TEST(PngDecode, CorpusMatchesTheRawPixels) {
    for (const CorpusImage& image : MakeCorpus()) {
        _dPngDecoder d;
        // A file that fails to decode ends the whole test, as its size and pixels mean nothing. A
        // wrong pixel is reported by name and the loop goes on.
        ASSERT_TRUE(DecodeBytes(d, image.file)) << image.name;
        EXPECT_EQ(d.width, image.width) << image.name;
        EXPECT_EQ(d.height, image.height) << image.name;
        EXPECT_EQ(AllPixels(d), image.expected) << image.name;
    }
}

#ifdef HAVE_LIBPNG_REFERENCE
TEST(PngDecode, CorpusMatchesLibpng) {
    for (const CorpusImage& image : MakeCorpus()) {
        int32_t width = 0, height = 0;
        const std::vector<uint32_t> reference =
            DecodeWithLibpng(image.file.data(), image.file.size(), &width, &height);
        // Every corpus image has at least 6 pixels, so an empty result means there is no reference
        // to compare with.
        ASSERT_FALSE(reference.empty()) << image.name;
        _dPngDecoder d;
        ASSERT_TRUE(DecodeBytes(d, image.file)) << image.name;
        EXPECT_EQ(d.width, width) << image.name;
        EXPECT_EQ(d.height, height) << image.name;
        EXPECT_EQ(AllPixels(d), reference) << image.name;
    }
}
#endif

// =============================================================================================
// Images taller than the decoder's window of rows, whole and with their stream cut anywhere,
// in IDAT chunks that split rows: against inflating the whole stream in one call into a
// zeroed buffer, then unfiltering and converting row by row
// =============================================================================================

namespace {

// The pixels of a file with this header and stream, read the plain way.
std::vector<uint32_t> DecodeInOneCall(const PngSpec& spec, const Bytes& stream,
                                      const std::vector<uint32_t>& palette) {
    const size_t rowBytes = RowBytesOf(spec), stride = rowBytes + 1;
    // The distance in bytes to the left neighbour when filtering. It is at least 1, so 4-bit
    // pixels use the byte before.
    const size_t bpp = spec.colorType == 6 ? 4 : spec.colorType == 2 ? 3 : 1;
    // The zeros matter when the stream is cut: rows it never reached then read as filter type 0
    // with zero samples. This also lets the call below ignore how many bytes Inflate returned.
    Bytes inflated(stride * size_t(spec.height), 0);
    _dPngDecoder::Inflate(stream.data(), stream.size(), inflated.data(), inflated.size());
    std::vector<uint32_t> out;
    for (int32_t r = 0; r < spec.height; ++r) {
        unsigned char* row = inflated.data() + size_t(r) * stride + 1;
        // The filter byte sits just before the row. The row above has already been unfiltered in
        // place, which is what the filters need, so rows must go from top to bottom.
        _dPngDecoder::UnfilterRow(row[-1], row, r > 0 ? row - stride : nullptr, rowBytes, bpp);
        for (int32_t x = 0; x < spec.width; ++x) {
            const unsigned char* p = row + size_t(x) * bpp;
            if (spec.colorType == 6)
                out.push_back(uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 |
                              p[2]);
            else if (spec.colorType == 2)
                out.push_back(0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            else if (spec.depth == 8)
                out.push_back(palette[row[x]]);
            else
                out.push_back(palette[x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4]);
        }
    }
    return out;
}

} // namespace

TEST(PngDecode, TallImagesAndCutStreamsMatchInflatingInOneCall) {
    std::mt19937 random(77);
    struct Format {
        int depth, colorType;
    };
    const Format formats[] = {{8, 6}, {8, 2}, {8, 3}, {4, 3}};
    for (const Format& f : formats) {
        PngSpec spec;
        // An odd width, so a 4-bit row takes 151 bytes and ends in a padding nibble.
        spec.width = 301;
        spec.height = 150;
        spec.depth = f.depth;
        spec.colorType = f.colorType;
        spec.filters = {0, 1, 2, 3, 4, 2, 2};
        std::vector<uint32_t> palette(256, 0);
        if (f.colorType == 3)
            for (int i = 0; i < (1 << f.depth); ++i) {
                const unsigned char rgb[3] = {static_cast<unsigned char>(random()),
                                              static_cast<unsigned char>(random()), 7};
                spec.palette.insert(spec.palette.end(), rgb, rgb + 3);
                palette[size_t(i)] = 0xFF000000u | uint32_t(rgb[0]) << 16 | rgb[1] << 8 | 7;
            }
        const size_t rowBytes = RowBytesOf(spec);
        Bytes raw(rowBytes * size_t(spec.height));
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = static_cast<unsigned char>(i % rowBytes / 3 + i / rowBytes + random() % 4);
        const size_t bpp = f.colorType == 6 ? 4 : f.colorType == 2 ? 3 : 1;
        // Filtered and compressed here rather than through BuildPng, because the bare stream is
        // needed: it is cut below, and the same part goes to both decoding paths.
        const Bytes stream = Compress(FilterRows(raw, rowBytes, bpp, spec.filters));
        for (size_t cut : {stream.size(), stream.size() * 3 / 5, stream.size() / 7, size_t(40)}) {
            const Bytes part(stream.begin(), stream.begin() + long(cut));
            Bytes file = Signature();
            AppendChunk(file, "IHDR", Ihdr(spec.width, spec.height, spec.depth, spec.colorType));
            if (!spec.palette.empty())
                AppendChunk(file, "PLTE", spec.palette);
            // Pieces of 777 bytes, the last one shorter. They must follow each other directly,
            // since a chunk of another type in between would end the run and the decoder would
            // ignore the rest.
            for (size_t at = 0; at < part.size(); at += 777)
                AppendChunk(file, "IDAT",
                            Bytes(part.begin() + long(at),
                                  part.begin() + long(std::min(at + 777, part.size()))));
            AppendChunk(file, "IEND", {});
            _dPngDecoder d;
            ASSERT_TRUE(DecodeBytes(d, file));
            // A cut stream is no error: Decode still succeeds, and the rows that are partly or
            // wholly absent must match too.
            EXPECT_EQ(AllPixels(d), DecodeInOneCall(spec, part, palette))
                << f.depth << "/" << f.colorType << " cut at " << cut << " of " << stream.size();
        }
    }
}
