#include "Utf8Walk.h"

#include <vector>

namespace Utf8Walk {

namespace {

// The length of the character at `bytes`, read from its lead byte and cut short at the NUL, so
// no walk reads past the terminator whatever the lead byte claims. 0 for a byte that cannot lead.
int LengthAt(const char* bytes) {
    const int claimed = LeadLength(static_cast<unsigned char>(bytes[0]));
    int length = claimed > 0 ? 1 : 0;
    while (length < claimed && bytes[length] != '\0')
        ++length;
    return length;
}

} // namespace

int LeadLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0 || lead == 0xFF)
        return 0;
    // 110xxxxx: 2 ... 11111110: 7, one more for every further leading one.
    int length = 2;
    for (unsigned bit = 0x20; lead & bit; bit >>= 1)
        ++length;
    return length;
}

int Count(const char* text) {
    int count = 0;
    for (const char* p = text; *p != '\0'; ++count) {
        const int length = LengthAt(p);
        if (length == 0)
            break;
        p += length;
    }
    return count;
}

bool Find(const String& text, int index, Span& span) {
    if (index < 0)
        return false;
    const char* bytes = text.CStr();
    std::vector<int>& cache = text.CharOffsetCache();
    if (static_cast<size_t>(index) < cache.size()) {
        span.offset = cache[static_cast<size_t>(index)];
        span.length = LengthAt(bytes + span.offset);
        return true;
    }

    // A full walk from the start; it also serves every later index below the text's length.
    cache.clear();
    bool found = false;
    int offset = 0;
    for (int i = 0; bytes[offset] != '\0'; ++i) {
        const int length = LengthAt(bytes + offset);
        // A byte that cannot lead ends the text; the offsets before it stay cached.
        if (length == 0)
            break;
        cache.push_back(offset);
        if (i == index) {
            span.offset = offset;
            span.length = length;
            found = true;
        }
        offset += length;
    }
    return found;
}

} // namespace Utf8Walk
