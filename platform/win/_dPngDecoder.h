#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads one PNG file into 32-bit 0xAARRGGBB pixels, rows top first. 8-bit RGB, 8-bit RGBA and
// 8- and 4-bit palette images are converted; any other format keeps its size and leaves every
// pixel 0. One decoder serves one load.
//
// Decode is a short pipeline whose steps are public so that each can be driven alone:
// HandleChunk (per chunk of the walk, IDAT collected), DecodeCollected (Inflate, then
// ConvertRows, which calls UnfilterRow per row).
class _dPngDecoder {
public:
    enum class ChunkResult { Continue, End, Fail };

    // Header fields and counters zero, palette zero, no buffers.
    void Clear();

    // False when the bytes are not a PNG file (fewer than 8 bytes, wrong signature) or the
    // header is unusable (short IHDR, a side below 1, more pixels than a bitmap may hold).
    // Everything else decodes: a damaged stream gives what could be inflated, a file without
    // IHDR gives 0 x 0.
    bool Decode(const unsigned char* data, uint32_t length);

    // The decoded word at (column, row); 0 outside the image.
    uint32_t GetPixel(int32_t column, int32_t row) const;

    // One chunk of the walk, `n` data bytes at `data`. IDAT data is collected; End for IEND,
    // Fail for an unusable IHDR.
    ChunkResult HandleChunk(const unsigned char type[4], const unsigned char* data, uint32_t n);

    // Inflates the collected IDAT data and converts it; afterwards further IDAT chunks are
    // ignored and both buffers are released.
    void DecodeCollected();

    // One zlib stream into a caller's buffer, in one call; output the stream does not reach is
    // left alone. Returns the number of bytes written.
    static size_t Inflate(const unsigned char* in, size_t inLength, unsigned char* out,
                          size_t outLength);

    // Undoes the PNG filter `filter` of one row of `rowBytes` bytes in place. `above` is the
    // row above, already unfiltered, or null for the first row (read as zeros). `bpp` is the
    // byte distance of the left neighbour. Unknown filter types clear the row's first byte.
    static void UnfilterRow(unsigned char filter, unsigned char* row, const unsigned char* above,
                            size_t rowBytes, size_t bpp);

    // Turns the inflated rows (a filter byte, then the row) into the next pixels, never past
    // the end of the pixel array.
    void ConvertRows();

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
    std::vector<uint32_t> pixels;
    // Where ConvertRows stands: byte of the inflated data, next pixel, column in the last row.
    size_t readPosition{0};
    size_t nextPixel{0};
    int32_t column{0};
    std::vector<unsigned char> inflated;
    std::vector<unsigned char> idat;
    bool idatDecoded{false};
};
