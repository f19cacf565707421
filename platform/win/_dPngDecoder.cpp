#include "_dPngDecoder.h"

#include "PixelCount.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr size_t kChunkOverhead = 12; // length, type, CRC
// The window of rows the stream inflates into: about this many bytes, at least one row.
constexpr size_t kWindowBytes = 32 * 1024;
// IDAT chunks shorter than this are collected up to this size before they go to the stream:
// each call of inflate costs, and some files cut their data into chunks of a few bytes.
constexpr size_t kBatchBytes = 4096;

uint32_t ReadBigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool IsType(const unsigned char type[4], const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// The image data's stream: zlib header, 15-bit window. The Adler-32 of the inflated bytes is
// never looked at, so it is not computed; the bytes are the same.
bool StartStream(z_stream& stream) {
    if (inflateInit(&stream) != Z_OK)
        return false;
    inflateValidate(&stream, 0);
    return true;
}

} // namespace

void _dPngDecoder::StreamEnd::operator()(z_stream_s* s) const {
    inflateEnd(s);
    delete s;
}

_dPngDecoder::_dPngDecoder() = default;
_dPngDecoder::~_dPngDecoder() = default;

void _dPngDecoder::Clear() {
    std::memset(signature, 0, sizeof signature);
    width = height = 0;
    bitDepth = colorType = compressionMethod = filterMethod = interlaceMethod = 0;
    std::memset(palette, 0, sizeof palette);
    pixels = PixelArray();
    readPosition = nextPixel = 0;
    column = 0;
    idatStarted = idatDecoded = false;
    ReleaseStream();
    pixelsWritten = false;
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
        if (idatStarted && !idatDecoded && !IsType(type, "IDAT"))
            FinishImageData();
        const ChunkResult result = HandleChunk(type, chunk + 8, n);
        if (result == ChunkResult::Fail)
            return false;
        if (result == ChunkResult::End)
            break;
        offset += kChunkOverhead + n;
    }
    // A file may end right after its image data.
    if (idatStarted && !idatDecoded)
        FinishImageData();
    // Pixels no image data reached are 0.
    if (!pixelsWritten && !pixels.empty())
        std::memset(pixels.data(), 0, pixels.size() * sizeof(uint32_t));
    pixelsWritten = true;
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
        pixels = PixelArray(count);
        pixelsWritten = false;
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
        // Only the first run of image data counts; a chunk without data does not begin it.
        if (!idatDecoded && n > 0) {
            if (!idatStarted)
                StartImageData();
            if (!converting)
                return ChunkResult::Continue;
            if (idat.size() + n <= kBatchBytes) {
                idat.insert(idat.end(), data, data + n);
            } else {
                FeedCollected();
                FeedImageData(data, n);
            }
        }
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

// The header cannot change within a run of IDAT chunks, so the run is read or dropped as a
// whole from its start. Other formats would be inflated only to be dropped: their pixels stay
// 0 either way.
void _dPngDecoder::StartImageData() {
    idatStarted = true;
    converting = IsConvertedFormat() && !pixels.empty();
    if (!converting)
        return;
    // Without a stream every row reads as zeros.
    auto s = std::unique_ptr<z_stream_s, StreamEnd>(new z_stream{});
    if (!StartStream(*s)) {
        delete s.release();
        return;
    }
    stream = std::move(s);
    stride = RowBytes() + 1;
    windowRows = std::min(std::max<size_t>(1, kWindowBytes / stride), size_t(height));
    // Slot 0 holds the row above the window; before the first row it is never read.
    inflated.assign((windowRows + 1) * stride, 0);
    readPosition = slotsDone = 0;
    rowsDone = 0;
    streamEnded = false;
}

void _dPngDecoder::FeedCollected() {
    if (!idat.empty())
        FeedImageData(idat.data(), uint32_t(idat.size()));
    idat.clear();
}

void _dPngDecoder::FeedImageData(const unsigned char* data, uint32_t n) {
    if (!stream || streamEnded)
        return;
    z_stream& s = *stream;
    s.next_in = const_cast<Bytef*>(data);
    s.avail_in = n;
    const size_t windowBytes = windowRows * stride;
    unsigned char* window = inflated.data() + stride;
    while (s.avail_in > 0 && rowsDone < height) {
        s.next_out = window + readPosition;
        s.avail_out = static_cast<uInt>(windowBytes - readPosition);
        const uInt inBefore = s.avail_in, outBefore = s.avail_out;
        // Z_FINISH spares zlib a copy of the output into its own window when the stream ends
        // in this call; otherwise it goes on as without it. A damaged or short stream is not an
        // error here: what it gave is kept.
        const int result = inflate(&s, Z_FINISH);
        readPosition = windowBytes - s.avail_out;
        ConvertCompleteRows();
        if (result == Z_STREAM_END || result == Z_NEED_DICT ||
            (result < 0 && result != Z_BUF_ERROR)) {
            streamEnded = true;
            break;
        }
        // Z_BUF_ERROR: the window is full (converted above, so there is room again) or the
        // chunk's data is used up.
        if (s.avail_in == inBefore && s.avail_out == outBefore)
            break;
    }
}

void _dPngDecoder::ConvertCompleteRows() {
    while (rowsDone < height && (slotsDone + 1) * stride <= readPosition) {
        ConvertRowAt(slotsDone);
        ++slotsDone;
    }
    // A full window starts again, its last row kept as the row above.
    if (slotsDone == windowRows) {
        std::memcpy(inflated.data(), inflated.data() + windowRows * stride, stride);
        readPosition = slotsDone = 0;
    }
}

void _dPngDecoder::ConvertRowAt(size_t slot) {
    unsigned char* line = inflated.data() + (slot + 1) * stride + 1;
    const unsigned char filter = line[-1];
    if (filter != 0) {
        const size_t bpp = std::max<size_t>(1, BitsPerPixel() / 8);
        UnfilterRow(filter, line, rowsDone > 0 ? line - stride : nullptr, stride - 1, bpp);
    }
    ConvertRow(line, pixels.data() + nextPixel);
    nextPixel += size_t(width);
    column = width;
    ++rowsDone;
}

void _dPngDecoder::FinishImageData() {
    FeedCollected();
    if (stream && rowsDone < height) {
        // The row the stream stopped in: its missing bytes are zeros.
        unsigned char* window = inflated.data() + stride;
        const size_t rowEnd = (slotsDone + 1) * stride;
        std::memset(window + readPosition, 0, rowEnd - readPosition);
        readPosition = rowEnd;
        ConvertCompleteRows();
    }
    if (converting) {
        // The rows after it are all zeros with filter 0: each pixel is what a zero byte gives.
        const uint32_t zero = colorType == 2 ? 0xFF000000u : colorType == 3 ? palette[0] : 0u;
        std::fill(pixels.data() + nextPixel, pixels.data() + pixels.size(), zero);
        nextPixel = pixels.size();
        pixelsWritten = true;
    }
    ReleaseStream();
    idatDecoded = true;
}

void _dPngDecoder::ReleaseStream() {
    stream.reset();
    std::vector<unsigned char>().swap(inflated);
    std::vector<unsigned char>().swap(idat);
    streamEnded = false;
    converting = false;
    stride = windowRows = slotsDone = 0;
    rowsDone = 0;
}

size_t _dPngDecoder::Inflate(const unsigned char* in, size_t inLength, unsigned char* out,
                             size_t outLength) {
    z_stream stream{};
    if (!StartStream(stream))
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

uint32_t _dPngDecoder::GetPixel(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= width || row >= height)
        return 0;
    const size_t index = size_t(row) * size_t(width) + size_t(column);
    return index < pixels.size() ? pixels[index] : 0;
}
