#pragma once

#include "PixelArray.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct z_stream_s;

// Reads one PNG file into 32-bit 0xAARRGGBB pixels, rows top first. 8-bit RGB, 8-bit RGBA and
// 8- and 4-bit palette images are converted; any other format keeps its size and leaves every
// pixel 0. One decoder serves one load.
//
// Decode is a short pipeline whose steps are public so that each can be driven alone:
// HandleChunk (per chunk of the walk; IDAT data is inflated as it comes, short chunks a few
// together, and each row is unfiltered with UnfilterRow and converted with ConvertRow as soon
// as the stream has given it whole), FinishImageData (at the end of the first run of IDAT
// chunks).
class _dPngDecoder {
public:
    enum class ChunkResult { Continue, End, Fail };

    _dPngDecoder();
    ~_dPngDecoder();
    _dPngDecoder(const _dPngDecoder&) = delete;
    _dPngDecoder& operator=(const _dPngDecoder&) = delete;

    // Header fields and counters zero, palette zero, no buffers.
    void Clear();

    // False when the bytes are not a PNG file (fewer than 8 bytes, wrong signature) or the
    // header is unusable (short IHDR, a side below 1, more pixels than a bitmap may hold).
    // Everything else decodes: a damaged stream gives what could be inflated, a file without
    // IHDR gives 0 x 0.
    bool Decode(const unsigned char* data, uint32_t length);

    // The decoded word at (column, row); 0 outside the image.
    uint32_t GetPixel(int32_t column, int32_t row) const;

    // One chunk of the walk, `n` data bytes at `data`. The data of the first run of IDAT
    // chunks goes through the stream; End for IEND, Fail for an unusable IHDR.
    ChunkResult HandleChunk(const unsigned char type[4], const unsigned char* data, uint32_t n);

    // Ends the first run of image data: the bytes its stream did not reach read as zeros and
    // go through the filters and the conversion like the others. Afterwards further IDAT
    // chunks are ignored and the stream and its rows are released.
    void FinishImageData();

    // One zlib stream into a caller's buffer, in one call; output the stream does not reach is
    // left alone. Returns the number of bytes written. The decoder's own stream gives the same
    // bytes.
    static size_t Inflate(const unsigned char* in, size_t inLength, unsigned char* out,
                          size_t outLength);

    // Undoes the PNG filter `filter` of one row of `rowBytes` bytes in place. `above` is the
    // row above, already unfiltered, or null for the first row (read as zeros). `bpp` is the
    // byte distance of the left neighbour. Unknown filter types clear the row's first byte.
    static void UnfilterRow(unsigned char filter, unsigned char* row, const unsigned char* above,
                            size_t rowBytes, size_t bpp);

    // The `width` pixels of one unfiltered row of a converted format.
    void ConvertRow(const unsigned char* row, uint32_t* out) const;

    bool IsConvertedFormat() const;
    // Bits of one pixel by colour type and depth; 0 for an unknown colour type.
    uint32_t BitsPerPixel() const;
    // Bytes of one row without its filter byte.
    size_t RowBytes() const;

    // The record.
    unsigned char signature[8]{};
    int32_t width{0};
    int32_t height{0};
    uint8_t bitDepth{0};
    uint8_t colorType{0};
    uint8_t compressionMethod{0};
    uint8_t filterMethod{0};
    uint8_t interlaceMethod{0};
    uint32_t palette[256]{};
    // Unset until the image data or the end of the decode writes it.
    PixelArray pixels;
    // Where the rows stand: bytes of the row window the stream has filled, the next pixel, the
    // column reached in the last row.
    size_t readPosition{0};
    size_t nextPixel{0};
    int32_t column{0};
    // The rows being inflated: the row above the window, then the window.
    std::vector<unsigned char> inflated;
    // Short IDAT chunks collected for the stream, a few kilobytes at most.
    std::vector<unsigned char> idat;
    // The first run of IDAT data has begun (a chunk with data), and has ended.
    bool idatStarted{false};
    bool idatDecoded{false};

private:
    struct StreamEnd {
        void operator()(z_stream_s* stream) const;
    };

    void StartImageData();
    void FeedImageData(const unsigned char* data, uint32_t n);
    void FeedCollected();
    // Unfilters and converts every row the stream has completed.
    void ConvertCompleteRows();
    void ConvertRowAt(size_t slot);
    void ReleaseStream();

    std::unique_ptr<z_stream_s, StreamEnd> stream;
    // The run is read into the pixels (a converted format with pixels to write).
    bool converting{false};
    bool streamEnded{false};
    bool pixelsWritten{false};
    size_t stride{0};
    size_t windowRows{0};
    // Rows of the window converted, rows of the image done.
    size_t slotsDone{0};
    int32_t rowsDone{0};
};
