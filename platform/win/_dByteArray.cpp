/*
 * Reads and writes numbers, text and blocks at one shared position, building every wider number
 * from smaller ones. Numeric reads all end in ReadUInt8, whose end check makes missing bytes read
 * as 0. Writes all end in Write, which has MakeRoom secure the space before it copies and moves
 * the position and length. Byte order is applied at each joining or splitting step, so changing it
 * affects later calls and not the bytes already stored.
 */
#include "_dByteArray.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <vector>

// ---- Reading ---------------------------------------------------------------------------------

uint8_t _dByteArray::ReadUInt8() {
    if (position >= length)
        return 0;
    return data[static_cast<size_t>(position++)];
}

uint16_t _dByteArray::ReadUInt16() {
    // Separate statements fix the order of the two reads; inside one expression C++ could make
    // either call first. With only 0x12 left, the result is 0x1200 big-endian and 0x0012
    // little-endian.
    const uint16_t first = ReadUInt8();
    const uint16_t second = ReadUInt8();
    return littleEndian ? static_cast<uint16_t>(first | second << 8)
                        : static_cast<uint16_t>(first << 8 | second);
}

uint32_t _dByteArray::ReadUInt32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t byte = ReadUInt8();
        // Bytes 01 02 03 04 give 0x01020304 big-endian and 0x04030201 little-endian.
        value = littleEndian ? value | byte << (8 * i) : value << 8 | byte;
    }
    return value;
}

uint64_t _dByteArray::ReadUInt64() {
    const uint64_t first = ReadUInt32();
    const uint64_t second = ReadUInt32();
    return littleEndian ? second << 32 | first : first << 32 | second;
}

std::string _dByteArray::ReadText(int count) {
    // Bytes past the end would read as 0 and end the text there, so only those there are read.
    const int n = std::max(0, std::min(count, length - position));
    const char* bytes = reinterpret_cast<const char*>(data.get()) + position;
    // Moves past all n bytes even when a zero byte ends the text sooner, so a padded field is
    // skipped whole.
    position += n;
    return std::string(bytes, std::find(bytes, bytes + n, '\0'));
}

// ---- Writing ---------------------------------------------------------------------------------

void _dByteArray::MakeRoom(int64_t n) {
    const int64_t end = int64_t{position} + n;
    // An exact fit also takes a new buffer. A first one-byte write has end 1 and capacity 0, so it
    // gets 17 bytes.
    if (end < capacity)
        return;
    // 16 spare bytes, so runs of small writes do not take a new buffer each time.
    const int64_t size = end + 16;
    // Thrown before any field changes, so the array keeps its contents; the 64-bit sum cannot wrap
    // on the way here.
    if (size > INT_MAX)
        throw std::bad_alloc();
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[static_cast<size_t>(size)]());
    if (length > 0)
        std::memcpy(buffer.get(), data.get(), static_cast<size_t>(length));
    data = std::move(buffer);
    ownsData = true;
    capacity = static_cast<int>(size);
}

void _dByteArray::Write(const uint8_t* bytes, int n) {
    if (n <= 0)
        return;
    MakeRoom(n);
    // `bytes` must not point into this array's own buffer, which MakeRoom may just have freed.
    std::memcpy(data.get() + position, bytes, static_cast<size_t>(n));
    position += n;
    // Overwriting in the middle leaves the length alone; only a write past the end extends it.
    length = std::max(length, position);
}

void _dByteArray::WriteUInt8(uint8_t value) {
    Write(&value, 1);
}

void _dByteArray::WriteUInt16(uint16_t value) {
    const uint8_t high = static_cast<uint8_t>(value >> 8);
    const uint8_t low = static_cast<uint8_t>(value);
    WriteUInt8(littleEndian ? low : high);
    WriteUInt8(littleEndian ? high : low);
}

void _dByteArray::WriteUInt32(uint32_t value) {
    const uint16_t high = static_cast<uint16_t>(value >> 16);
    const uint16_t low = static_cast<uint16_t>(value);
    WriteUInt16(littleEndian ? low : high);
    WriteUInt16(littleEndian ? high : low);
}

void _dByteArray::WriteUInt64(uint64_t value) {
    for (int i = 0; i < 4; ++i) {
        // Big-endian starts with quarter 3, a shift by 48, so the top 16 bits go first.
        const int quarter = littleEndian ? i : 3 - i;
        WriteUInt16(static_cast<uint16_t>(value >> (16 * quarter)));
    }
}

void _dByteArray::WriteFrom(_dByteArray& source, int count) {
    const int available = source.length - source.position;
    const int n = count < 1 ? available : count;
    if (n <= 0)
        return;
    // Taken out first: the source may be this array, whose buffer the write can replace.
    std::vector<uint8_t> block(static_cast<size_t>(n), 0);
    // With 3 bytes available and a count of 5, 3 are copied and the last 2 stay zero from the
    // block's initialisation.
    const int copied = std::min(n, available);
    if (copied > 0)
        std::memcpy(block.data(), source.data.get() + source.position, static_cast<size_t>(copied));
    const int sourcePosition = source.position;
    Write(block.data(), n);
    // Needed when the source is this array, since Write moved its position. The length never
    // shrinks in a write, so the clamp cannot alter the saved value.
    source.SetPosition(sourcePosition);
}

// ---- Position and loading --------------------------------------------------------------------

void _dByteArray::SetPosition(int value) {
    position = std::max(0, std::min(value, length));
}

void _dByteArray::ForgetContents() {
    ownsData = false;
    // Zero capacity makes the next write take a new buffer, although the old one is held until
    // then. The byte order is kept.
    capacity = 0;
    length = 0;
    position = 0;
}
