// The embedded image table against the skin's table: names in order, pixel sizes and
// formats, and well-formed PNG streams (chunk CRCs, a complete zlib stream of the right size).
#include "EmbeddedFiles.h"

#include <gtest/gtest.h>
#if LAUNCHER_TEST_INFLATE
#include <zlib.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The numbers are those of the colour type byte in a PNG header, so they compare directly with the
// byte read from the file.
enum ColourType : uint8_t { kRgb = 2, kPalette = 3, kRgba = 6 };

// Sizes are in pixels; bitDepth is the bits per channel, or per palette index for a palette image.
struct Expected {
    const char* name;
    uint32_t width;
    uint32_t height;
    uint8_t colourType;
    uint8_t bitDepth;
};

// Records are compared by position, so the order matters. It is byte order with letters taken as
// upper case: '_' then sorts after them, which puts btn_03.png behind btnson.png.
const Expected kTable[] = {
    {"bk.png", 1379, 702, kRgba, 8},      {"bk1.png", 182, 50, kRgba, 8},
    {"bk2.png", 50, 50, kRgba, 8},        {"bk3.png", 50, 50, kRgba, 8},
    {"bk4.png", 50, 50, kRgba, 8},        {"bk6.png", 50, 50, kRgba, 8},
    {"bk7.png", 50, 50, kRgba, 8},        {"bk8.png", 50, 50, kRgba, 8},
    {"bk9.png", 50, 50, kRgba, 8},        {"bktile.png", 6, 6, kPalette, 1},
    {"btnc.png", 31, 31, kRgb, 8},        {"btnclose.png", 24, 30, kRgba, 8},
    {"btncloseon.png", 24, 30, kRgba, 8}, {"btncon.png", 31, 31, kRgb, 8},
    {"btnmax.png", 24, 30, kRgba, 8},     {"btnmaxon.png", 24, 30, kRgba, 8},
    {"btnmin.png", 27, 30, kRgba, 8},     {"btnminon.png", 27, 30, kRgba, 8},
    {"btnon_03.png", 174, 44, kRgba, 8},  {"btnon_04.png", 174, 44, kRgba, 8},
    {"btnon_05.png", 174, 44, kRgba, 8},  {"btnon_06.png", 174, 44, kRgba, 8},
    {"btnon_09.png", 92, 31, kRgb, 8},    {"btnon_10.png", 92, 31, kRgb, 8},
    {"btnrestore.png", 24, 30, kRgba, 8}, {"btnrestoreon.png", 24, 30, kRgba, 8},
    {"btns.png", 31, 31, kRgb, 8},        {"btnson.png", 31, 31, kRgb, 8},
    {"btn_03.png", 174, 44, kRgba, 8},    {"btn_04.png", 174, 44, kRgba, 8},
    {"btn_05.png", 174, 44, kRgba, 8},    {"btn_06.png", 174, 44, kRgba, 8},
    {"btn_09.png", 92, 31, kRgb, 8},      {"btn_10.png", 92, 31, kRgb, 8},
};
constexpr int kTableSize = sizeof(kTable) / sizeof(kTable[0]);

// PNG stores its numbers with the highest byte first. Each byte is widened to unsigned before the
// shift, since a promoted int could be shifted into its sign bit.
uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Bitwise CRC-32 as PNG uses it, lowest bit first.
uint32_t Crc32(const unsigned char* p, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The type is a copy, but data points into the file's own bytes, so a Chunk is valid only as long
// as they are.
struct Chunk {
    std::string type;
    const unsigned char* data;
    uint32_t length;
};

// Splits a PNG file into its chunks, checking each chunk's bounds and CRC on the way.
std::vector<Chunk> ReadChunks(const unsigned char* file, uint32_t size) {
    static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<Chunk> chunks;
    EXPECT_GE(size, 8u);
    // EXPECT_GE above only records a failure, so the size is tested again here before memcmp reads
    // eight bytes.
    if (size < 8 || std::memcmp(file, kSignature, 8) != 0) {
        ADD_FAILURE() << "no PNG signature";
        return chunks;
    }
    uint32_t at = 8;
    // A chunk takes at least 12 bytes: length, type and CRC of 4 each. Since at never passes size,
    // the unsigned subtraction cannot wrap.
    while (size - at >= 12) {
        uint32_t length = BigEndian32(file + at);
        // The length is compared with the room left instead of being added to at, because a huge
        // length would overflow the sum and slip through.
        if (length > size - at - 12) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            break;
        }
        const unsigned char* type = file + at + 4;
        // The CRC covers the type and the data but not the length field, hence length + 4 bytes
        // from the type on.
        uint32_t crc = Crc32(type, length + 4);
        EXPECT_EQ(crc, BigEndian32(type + 4 + length)) << "CRC of chunk at " << at;
        chunks.push_back({std::string(reinterpret_cast<const char*>(type), 4), type + 4, length});
        // An IHDR of 13 bytes at offset 8, for example, moves at to 8 + 13 + 12 = 33.
        at += length + 12;
    }
    EXPECT_EQ(at, size) << "bytes after the last chunk";
    return chunks;
}

#if LAUNCHER_TEST_INFLATE
// The inflated length of the concatenated IDAT data, or -1 when the stream is not complete.
long InflatedLength(const std::vector<Chunk>& chunks) {
    // The IDAT chunks are pieces of one zlib stream, cut at arbitrary places, so they are joined
    // before inflating.
    std::vector<unsigned char> idat;
    for (const Chunk& c : chunks) {
        if (c.type == "IDAT")
            idat.insert(idat.end(), c.data, c.data + c.length);
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return -1;
    z.next_in = idat.data();
    z.avail_in = uInt(idat.size());
    // The same 64 KiB buffer is overwritten on each round; only the number of bytes produced
    // matters.
    std::vector<unsigned char> out(1 << 16);
    long total = 0;
    int rc = Z_OK;
    // A complete stream ends the loop with Z_STREAM_END. A truncated one ends it too: with no
    // input left and no progress possible, inflate returns Z_BUF_ERROR.
    while (rc == Z_OK) {
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
        total += long(out.size() - z.avail_out);
    }
    inflateEnd(&z);
    // Input left over after the stream's end also gives -1, so surplus bytes in the IDAT data are
    // caught.
    return rc == Z_STREAM_END && z.avail_in == 0 ? total : -1;
}
#endif

TEST(EmbeddedSkin, TableHasTheNamesInOrder) {
    // Fatal, because the loop indexes both tables with the same i.
    ASSERT_EQ(g_embeddedFileCount, kTableSize);
    for (int i = 0; i < kTableSize; ++i) {
        const EmbeddedFileRecord& r = g_embeddedFiles[i];
        EXPECT_STREQ(r.name, kTable[i].name);
        EXPECT_EQ(r.index, i) << r.name;
        EXPECT_NE(r.data, nullptr) << r.name;
        EXPECT_GT(r.size, 0u) << r.name;
    }
}

TEST(EmbeddedSkin, EveryFileHasTheSizeAndFormatOfTheTable) {
    ASSERT_EQ(g_embeddedFileCount, kTableSize);
    for (int i = 0; i < kTableSize; ++i) {
        const Expected& e = kTable[i];
        SCOPED_TRACE(e.name);
        std::vector<Chunk> chunks = ReadChunks(g_embeddedFiles[i].data, g_embeddedFiles[i].size);
        // These three checks are fatal and in this order: front() needs a chunk, and h[0] to h[12]
        // need the full 13 bytes.
        ASSERT_FALSE(chunks.empty());
        ASSERT_EQ(chunks.front().type, "IHDR");
        ASSERT_EQ(chunks.front().length, 13u);
        const unsigned char* h = chunks.front().data;
        EXPECT_EQ(BigEndian32(h), e.width);
        EXPECT_EQ(BigEndian32(h + 4), e.height);
        EXPECT_EQ(h[8], e.bitDepth);
        EXPECT_EQ(h[9], e.colourType);
        EXPECT_EQ(h[10], 0) << "compression";
        EXPECT_EQ(h[11], 0) << "filter method";
        EXPECT_EQ(h[12], 0) << "interlace";
        EXPECT_EQ(chunks.back().type, "IEND");

#if LAUNCHER_TEST_INFLATE
        int channels = e.colourType == kRgba ? 4 : e.colourType == kRgb ? 3 : 1;
        // Bits are rounded up to whole bytes: a row of bktile.png has 6 * 1 * 1 = 6 bits, and (6 +
        // 7) / 8 gives 1 byte.
        long rowBytes = (long(e.width) * channels * e.bitDepth + 7) / 8;
        // Each row is preceded by one filter byte, so bktile.png inflates to 6 * (1 + 1) = 12
        // bytes. The formula holds only without interlacing, which the header check above
        // requires.
        EXPECT_EQ(InflatedLength(chunks), long(e.height) * (rowBytes + 1));
#endif

        int palettes = 0;
        for (const Chunk& c : chunks) {
            if (c.type == "PLTE") {
                ++palettes;
                // An entry is three bytes (red, green, blue), and two entries are all that a 1-bit
                // index can select.
                EXPECT_EQ(c.length, 6u) << "two palette entries";
            }
        }
        EXPECT_EQ(palettes, e.colourType == kPalette ? 1 : 0);
    }
}

// The table is built from resources/skin/: each record holds that file's bytes unchanged.
TEST(EmbeddedSkin, RecordsHoldTheSkinFilesBytes) {
    // Runs over the table's own count, so an empty table would pass here; TableHasTheNamesInOrder
    // is what fixes the count.
    for (int i = 0; i < g_embeddedFileCount; ++i) {
        const EmbeddedFileRecord& r = g_embeddedFiles[i];
        std::string path = std::string(LAUNCHER_SKIN_DIR) + "/" + r.name;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr) << path;
        std::vector<unsigned char> bytes;
        unsigned char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
        // The sizes must agree before memcmp, which would otherwise read past the shorter of the
        // two.
        ASSERT_EQ(bytes.size(), r.size) << r.name;
        EXPECT_EQ(std::memcmp(bytes.data(), r.data, r.size), 0) << r.name;
    }
}

} // namespace
