#pragma once

#include "String.h"

// The character walk of the text services. A character's length is read from its lead byte
// alone (continuation bytes are not examined); a byte that cannot lead ends the text there, and
// a character cut short by the terminating NUL ends it too, counting as one character.
namespace Utf8Walk {

// Bytes of the character that `lead` starts: 1 to 7, or 0 when it cannot start one
// (10xxxxxx, 11111111). NUL leads a one-byte character; the walks stop before it.
int LeadLength(unsigned char lead);

// Characters of the NUL-terminated bytes, up to the first byte that cannot lead.
int Count(const char* text);

// Where a character lies in its text's bytes; `length` is cut short at the NUL.
struct Span {
    int offset{0};
    int length{0};
};

// Finds the index-th character (0-based) of `text`, reading and rebuilding its offset cache.
// False when index < 0 or the text has fewer characters (a byte that cannot lead coming first).
bool Find(const String& text, int index, Span& span);

} // namespace Utf8Walk
