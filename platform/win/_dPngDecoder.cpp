#include "_dPngDecoder.h"

#include "PixelCount.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr size_t kChunkOverhead = 12; // length, type, CRC

uint32_t ReadBigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool IsType(const unsigned char type[4], const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

template <class T> void ReleaseBuffer(std::vector<T>& buffer) {
    std::vector<T>().swap(buffer);
}

} // namespace

void _dPngDecoder::Clear() {
    *this = _dPngDecoder();
}

// =============================================================================================
// Chunk walk
// =============================================================================================

bool _dPngDecoder::Decode(const unsigned char* data, uint32_t length) {
    Clear();
    if (!data || length < sizeof kSignature || std::memcmp(data, kSignature, 8) != 0)
        return false;
    std::memcpy(signature, data, sizeof signature);

    // 64-bit offsets: a chunk length near 2^32 must not wrap on a 32-bit build.
    uint64_t offset = sizeof kSignature;
    while (offset + kChunkOverhead <= length) {
        const unsigned char* chunk = data + offset;
        const uint32_t n = ReadBigEndian32(chunk);
        // The CRC is never read, so only the data has to be inside the file.
        if (uint64_t(n) > length - offset - 8)
            break;
        const unsigned char* type = chunk + 4;
        if (!idat.empty() && !idatDecoded && !IsType(type, "IDAT"))
            DecodeCollected();
        const ChunkResult result = HandleChunk(type, chunk + 8, n);
        if (result == ChunkResult::Fail)
            return false;
        if (result == ChunkResult::End)
            break;
        offset += kChunkOverhead + n;
    }
    // A file may end right after its image data.
    if (!idat.empty() && !idatDecoded)
        DecodeCollected();
    return true;
}

_dPngDecoder::ChunkResult _dPngDecoder::HandleChunk(const unsigned char type[4],
                                                    const unsigned char* data, uint32_t n) {
    if (IsType(type, "IHDR")) {
        if (n < 13)
            return ChunkResult::Fail;
        const int32_t w = static_cast<int32_t>(ReadBigEndian32(data));
        const int32_t h = static_cast<int32_t>(ReadBigEndian32(data + 4));
        const size_t count = PixelCount(w, h);
        if (count == 0)
            return ChunkResult::Fail;
        width = w;
        height = h;
        bitDepth = data[8];
        colorType = data[9];
        compressionMethod = data[10];
        filterMethod = data[11];
        interlaceMethod = data[12];
        pixels.assign(count, 0);
        nextPixel = 0;
    } else if (IsType(type, "PLTE")) {
        const uint32_t entries = std::min<uint32_t>(n / 3, 256);
        for (uint32_t i = 0; i < entries; ++i) {
            const unsigned char* rgb = data + 3 * i;
            palette[i] = 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        }
    } else if (IsType(type, "tRNS")) {
        // Applied to the palette whatever the colour type; only palette images read it.
        const uint32_t entries = std::min<uint32_t>(n, 256);
        for (uint32_t i = 0; i < entries; ++i)
            palette[i] = (palette[i] & 0x00FFFFFFu) | uint32_t(data[i]) << 24;
    } else if (IsType(type, "IDAT")) {
        // Only the first run of image data counts.
        if (!idatDecoded)
            idat.insert(idat.end(), data, data + n);
    } else if (IsType(type, "IEND")) {
        return ChunkResult::End;
    }
    return ChunkResult::Continue;
}

// =============================================================================================
// Image data
// =============================================================================================

uint32_t _dPngDecoder::BitsPerPixel() const {
    uint32_t channels = 0;
    switch (colorType) {
    case 0:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 3:
        channels = 1;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        break;
    }
    return channels * bitDepth;
}

size_t _dPngDecoder::RowBytes() const {
    const uint64_t bits = BitsPerPixel();
    const uint64_t w = width > 0 ? uint64_t(width) : 0;
    return static_cast<size_t>(bits < 8 ? (bits * w + 7) / 8 : (bits / 8) * w);
}

bool _dPngDecoder::IsConvertedFormat() const {
    if (bitDepth == 8)
        return colorType == 2 || colorType == 3 || colorType == 6;
    return bitDepth == 4 && colorType == 3;
}

void _dPngDecoder::DecodeCollected() {
    // Other formats would be inflated only to be dropped: their pixels stay 0 either way.
    if (IsConvertedFormat() && !pixels.empty()) {
        const uint64_t size = uint64_t(height) * (uint64_t(RowBytes()) + 1);
        inflated.assign(static_cast<size_t>(size), 0);
        Inflate(idat.data(), idat.size(), inflated.data(), inflated.size());
        ConvertRows();
    }
    ReleaseBuffer(inflated);
    ReleaseBuffer(idat);
    idatDecoded = true;
}

size_t _dPngDecoder::Inflate(const unsigned char* in, size_t inLength, unsigned char* out,
                             size_t outLength) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inLength);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(outLength);
    // A damaged or short stream is not an error here: what it gave is kept.
    inflate(&stream, Z_PARTIAL_FLUSH);
    const size_t written = outLength - stream.avail_out;
    inflateEnd(&stream);
    return written;
}

// =============================================================================================
// Conversion
// =============================================================================================

void _dPngDecoder::ConvertRows() {
    if (!IsConvertedFormat() || width <= 0)
        return;
    const size_t rowBytes = RowBytes();
    const size_t stride = rowBytes + 1;
    const size_t bpp = std::max<size_t>(1, BitsPerPixel() / 8);
    const size_t rows = inflated.size() / stride;
    const size_t total = pixels.size();

    for (size_t r = 0; r < rows; ++r) {
        readPosition = r * stride;
        unsigned char* line = inflated.data() + readPosition + 1;
        const unsigned char filter = line[-1];
        if (filter != 0)
            UnfilterRow(filter, line, r > 0 ? line - stride : nullptr, rowBytes, bpp);

        const size_t count = std::min<size_t>(size_t(width), total - nextPixel);
        uint32_t* out = pixels.data() + nextPixel;
        const unsigned char* in = line;
        if (colorType == 3 && bitDepth == 8) {
            for (size_t k = 0; k < count; ++k)
                out[k] = palette[in[k]];
        } else if (colorType == 3) { // 4 bits, high nibble first
            for (size_t k = 0; k < count; ++k) {
                const unsigned char byte = in[k >> 1];
                out[k] = palette[(k & 1) ? (byte & 0x0F) : (byte >> 4)];
            }
        } else if (colorType == 2) {
            for (size_t k = 0; k < count; ++k, in += 3)
                out[k] = 0xFF000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
        } else {
            for (size_t k = 0; k < count; ++k, in += 4)
                out[k] =
                    uint32_t(in[3]) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
        }
        nextPixel += count;
        column = static_cast<int32_t>(count);
    }
    readPosition = rows * stride;
}

uint32_t _dPngDecoder::GetPixel(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= width || row >= height)
        return 0;
    const size_t index = size_t(row) * size_t(width) + size_t(column);
    return index < pixels.size() ? pixels[index] : 0;
}
