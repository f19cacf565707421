/*
 * Walks the string one sequence at a time: the lead byte sets how many continuation bytes follow,
 * their low bits build the code point, and the first broken rule returns false; an empty string
 * passes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Whether the bytes are UTF-8 as the targets' plain models read it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF (RFC 3629).
inline bool IsValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        uint32_t code = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            n = 1;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3;
            code = b & 0x07;
        } else {
            // A continuation byte with no lead (0x80 to 0xBF) ends up here, as does 0xF8 and
            // above.
            return false;
        }
        for (size_t k = 1; k <= n; ++k) {
            // Checked before the read, so a sequence cut short by the end of the string fails.
            if (i + k >= s.size())
                return false;
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = code << 6 | (c & 0x3F);
        }
        // Indexed by n: C0 80 has n = 1 and decodes to 0, below 0x80, so it is refused.
        static const uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}
