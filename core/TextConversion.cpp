#include "TextConversion.h"

#include <cstddef>
#include <cstring>

// ---- UTF-16 to UTF-8 -------------------------------------------------------------------------

std::unique_ptr<char[]> Utf16ToUtf8Buffer(const char16_t* text, int& byteCount) {
    size_t units = 0;
    if (text)
        while (text[units] != 0)
            ++units;
    // Three bytes per unit is the worst case: surrogates are encoded one unit at a time.
    std::unique_ptr<char[]> buffer(new char[3 * units + 1]());
    unsigned char* out = reinterpret_cast<unsigned char*>(buffer.get());
    size_t n = 0;
    for (size_t i = 0; i < units; ++i) {
        const unsigned u = static_cast<unsigned>(text[i]);
        if (u <= 0x7F) {
            out[n++] = static_cast<unsigned char>(u);
        } else if (u <= 0x7FF) {
            out[n++] = static_cast<unsigned char>(0xC0 | (u >> 6));
            out[n++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else {
            out[n++] = static_cast<unsigned char>(0xE0 | (u >> 12));
            out[n++] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            out[n++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
    out[n] = 0;
    byteCount = static_cast<int>(n);
    return buffer;
}

std::string Utf16ToUtf8(const char16_t* text) {
    int byteCount = 0;
    std::unique_ptr<char[]> buffer = Utf16ToUtf8Buffer(text, byteCount);
    return std::string(buffer.get());
}

std::string Utf16ToUtf8(const std::u16string& text) {
    return Utf16ToUtf8(text.c_str());
}

// ---- UTF-8 to UTF-16 -------------------------------------------------------------------------

namespace {

bool HasTopBit(unsigned char b) {
    return (b & 0x80) != 0;
}

} // namespace

bool Utf8ToUtf16Buffer(const char* text, std::unique_ptr<char16_t[]>& units, int& byteCount) {
    units.reset();
    byteCount = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text ? text : "");
    const size_t m = std::strlen(reinterpret_cast<const char*>(in));
    // One unit per byte at most.
    std::unique_ptr<char16_t[]> buffer(new char16_t[m + 1]());
    size_t n = 0;
    size_t p = 0;
    while (in[p] != 0) {
        const unsigned b1 = in[p];
        if (b1 <= 0x7F) {
            buffer[n++] = static_cast<char16_t>(b1);
            p += 1;
        } else if (b1 >= 0xC0 && b1 <= 0xDF) {
            const unsigned char b2 = in[p + 1];
            if (!HasTopBit(b2))
                return false;
            buffer[n++] = static_cast<char16_t>(((b1 & 0x1F) << 6) | (b2 & 0x3F));
            p += 2;
        } else if (b1 >= 0xE0 && b1 <= 0xEF) {
            const unsigned char b2 = in[p + 1];
            if (!HasTopBit(b2))
                return false;
            size_t q = p + 2;
            if (!HasTopBit(in[q])) {
                // A line break inside the character (text wrapped mid-sequence) is stepped
                // over; whatever follows it is taken as the third byte.
                if (in[q] != 0x0D)
                    return false;
                ++q;
                if (in[q] == 0x0A) {
                    ++q;
                    if (in[q] == 0x20)
                        ++q;
                }
                if (in[q] == 0)
                    return false;
            }
            const unsigned char b3 = in[q];
            buffer[n++] =
                static_cast<char16_t>(((b1 & 0x0F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F));
            p = q + 1;
        } else {
            // A continuation byte out of place, or the lead of a sequence beyond 16 bits: each
            // such byte is dropped, so characters outside the 16-bit range vanish.
            p += 1;
        }
    }
    buffer[n] = 0;
    byteCount = static_cast<int>(2 * n + 2);
    units = std::move(buffer);
    return true;
}

std::u16string Utf8ToUtf16(const char* text) {
    std::unique_ptr<char16_t[]> units;
    int byteCount = 0;
    if (!Utf8ToUtf16Buffer(text, units, byteCount))
        return std::u16string();
    return std::u16string(units.get());
}
