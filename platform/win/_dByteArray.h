#pragma once

#include "dObject.h"

#include <cstdint>
#include <memory>
#include <string>

// The platform's byte array: a growable buffer with a read and write position, a length and a
// byte order (big-endian until changed). The valid bytes are those before `length`; reads at or
// past it give 0 and leave the position where it is. The position always lies within 0 and
// `length`, and `length` within the buffer's capacity, so no read or write leaves the buffer.
class _dByteArray : public dObject {
public:
    _dByteArray() = default;
    ~_dByteArray() override = default;
    _dByteArray(const _dByteArray&) = delete;
    _dByteArray& operator=(const _dByteArray&) = delete;

    // ---- Reading, in the array's byte order -----------------------------------------------
    // The byte at the position (position + 1), or 0 at the end.
    uint8_t ReadUInt8();
    uint16_t ReadUInt16();
    uint32_t ReadUInt32();
    // Two 32-bit halves joined; the first is the high half when big-endian.
    uint64_t ReadUInt64();
    // The next `count` bytes as text (only those there are; the text ends at a zero byte).
    std::string ReadText(int count);

    // ---- Writing at the position, which moves past what was written ----------------------
    void WriteUInt8(uint8_t value);
    void WriteUInt16(uint16_t value);
    // As two 16-bit halves, the high one first when big-endian.
    void WriteUInt32(uint32_t value);
    // As four 16-bit quarters in the byte order.
    void WriteUInt64(uint64_t value);
    // `count` bytes of `source` from its position (count < 1: all remaining; those past its
    // end 0). The source's position is restored afterwards; `source` may be this array.
    void WriteFrom(_dByteArray& source, int count);

    // ---- Position, length, byte order --------------------------------------------------------
    int GetPosition() const { return position; }
    // Kept within 0 and the length.
    void SetPosition(int value);
    int GetLength() const { return length; }
    int GetBytesAvailable() const { return length - position; }
    bool IsLittleEndian() const { return littleEndian; }
    void SetLittleEndian(bool value) { littleEndian = value; }

    // Loading: nothing is loaded; the array forgets its contents and keeps its buffer.
    void ForgetContents();

    // ---- State, for loading and tests --------------------------------------------------------
    bool HasBuffer() const { return data != nullptr; }
    bool OwnsData() const { return ownsData; }
    int GetCapacity() const { return capacity; }

private:
    // Makes sure `n` bytes fit from the position, taking a new buffer when they do not.
    void MakeRoom(int64_t n);
    void Write(const uint8_t* bytes, int n);

    // Every buffer an array holds is its own, so it is freed when it is replaced or the array
    // goes, whatever `ownsData` says (loading clears that flag but hands over no buffer).
    std::unique_ptr<uint8_t[]> data;
    bool ownsData{true};
    int capacity{0};
    int length{0};
    int position{0};
    bool littleEndian{false};
};
