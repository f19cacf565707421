/*
 * Assembles PNG files in memory from unfiltered pixel rows. BuildPng writes the signature and
 * header, then the optional palette chunks, then passes the rows through FilterRows and Compress
 * and cuts the stream into IDAT chunks. AppendChunk frames every chunk with its length and CRC.
 * The smaller functions can also be called alone to put together a file that BuildPng would not
 * make.
 */
#pragma once

// Hand-made PNG files for the reader's tests: chunks with real CRCs, image data filtered with
// any of the five filter types and compressed with zlib.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace pngtest {

using Bytes = std::vector<unsigned char>;

inline void PutBigEndian32(Bytes& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

inline Bytes Signature() {
    return {137, 80, 78, 71, 13, 10, 26, 10};
}

// Appends one chunk; `declaredLength` overrides the length field when it is not -1.
inline void AppendChunk(Bytes& file, const std::string& type, const Bytes& data,
                        int64_t declaredLength = -1) {
    // The length counts the data only, without type or CRC. An overridden length changes just this
    // field: the data and its CRC stay as they are, so the two can be made to disagree.
    PutBigEndian32(file, declaredLength < 0 ? uint32_t(data.size()) : uint32_t(declaredLength));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    // The CRC covers the type and the data but not the length.
    PutBigEndian32(file, uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

// The two zeros are the compression and filter methods, the only ones PNG defines. A nonzero
// interlace only sets the header byte; no function here reorders rows to match.
inline Bytes Ihdr(int32_t width, int32_t height, int depth, int colorType, int interlace = 0) {
    Bytes d;
    PutBigEndian32(d, uint32_t(width));
    PutBigEndian32(d, uint32_t(height));
    d.push_back(static_cast<unsigned char>(depth));
    d.push_back(static_cast<unsigned char>(colorType));
    d.push_back(0);
    d.push_back(0);
    d.push_back(static_cast<unsigned char>(interlace));
    return d;
}

inline Bytes Compress(const Bytes& raw) {
    // size goes in as the room available and comes back as the bytes written, hence the second
    // resize.
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. Ties must go
// to a, then b, then c, as in the reader: for 10, 25, 20 the estimate is 15, a and c are both 5
// away, and a wins.
inline unsigned char Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<unsigned char>(a);
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Filters raw rows (rowBytes each) for the image data stream: row r uses filters[r % size].
inline Bytes FilterRows(const Bytes& raw, size_t rowBytes, size_t bpp, const Bytes& filters) {
    // Predictors come from the raw bytes, which are what a reader has restored by that point.
    // Neighbours outside the image count as 0, and `filters` must not be empty.
    Bytes out;
    const size_t rows = rowBytes ? raw.size() / rowBytes : 0;
    for (size_t r = 0; r < rows; ++r) {
        const unsigned char filter = filters[r % filters.size()];
        out.push_back(filter);
        for (size_t i = 0; i < rowBytes; ++i) {
            const int x = raw[r * rowBytes + i];
            const int a = i >= bpp ? raw[r * rowBytes + i - bpp] : 0;
            const int b = r > 0 ? raw[(r - 1) * rowBytes + i] : 0;
            const int c = (r > 0 && i >= bpp) ? raw[(r - 1) * rowBytes + i - bpp] : 0;
            int predictor = 0;
            switch (filter) {
            case 1:
                predictor = a;
                break;
            case 2:
                predictor = b;
                break;
            case 3:
                predictor = (a + b) / 2;
                break;
            case 4:
                predictor = Paeth(a, b, c);
                break;
            // Type 0 predicts nothing. Any other type byte is still written, followed by the
            // unchanged row.
            default:
                break;
            }
            // The difference wraps modulo 256: 3 with predictor 10 is stored as 249, and adding 10
            // back gives 3 again.
            out.push_back(static_cast<unsigned char>(x - predictor));
        }
    }
    return out;
}

// A complete file: IHDR, optional PLTE and tRNS, the compressed stream split into IDAT chunks
// of at most idatChunk bytes, IEND.
struct PngSpec {
    int32_t width{1};
    int32_t height{1};
    int depth{8};
    int colorType{6};
    Bytes palette; // RGB triples
    Bytes trns;
    Bytes filters{0};
    // Must be at least 1, or the loop in BuildPng would never advance.
    size_t idatChunk{1 << 20};
};

// Bytes in a row without its filter byte, rounded up to whole bytes: 5 pixels of 4 bits take 3
// bytes, 5 RGB pixels of 8 bits take 15. The table is indexed by colour type, 0 to 6; 1 and 5 do
// not exist in PNG and have no channels.
inline size_t RowBytesOf(const PngSpec& s) {
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const size_t bits = size_t(channels[s.colorType]) * size_t(s.depth);
    return bits < 8 ? (bits * size_t(s.width) + 7) / 8 : bits / 8 * size_t(s.width);
}

// The header takes its height from the spec, while the number of rows written follows from the
// size of `rawRows`; the caller keeps them in step.
inline Bytes BuildPng(const PngSpec& s, const Bytes& rawRows) {
    Bytes file = Signature();
    AppendChunk(file, "IHDR", Ihdr(s.width, s.height, s.depth, s.colorType));
    if (!s.palette.empty())
        AppendChunk(file, "PLTE", s.palette);
    if (!s.trns.empty())
        AppendChunk(file, "tRNS", s.trns);
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    // Filters look back by whole bytes, so pixels smaller than a byte use a distance of 1: 4 bits
    // / 8 would give 0.
    const size_t bpp = std::max<size_t>(1, size_t(channels[s.colorType]) * size_t(s.depth) / 8);
    const Bytes stream = Compress(FilterRows(rawRows, RowBytesOf(s), bpp, s.filters));
    for (size_t at = 0; at < stream.size(); at += s.idatChunk) {
        const size_t n = std::min(s.idatChunk, stream.size() - at);
        AppendChunk(file, "IDAT", Bytes(stream.begin() + long(at), stream.begin() + long(at + n)));
    }
    AppendChunk(file, "IEND", {});
    return file;
}

} // namespace pngtest
