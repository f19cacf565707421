/*
 * Parses in one pass, an index moving over spaces, one sign and the digits, and applies the sign
 * last.
 */
#include "WideStringToInt.h"

#include "ClampToInt.h"

#include <climits>

namespace {

bool IsStreamSpace(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

} // namespace

int WideStringToInt(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && IsStreamSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';

    // The magnitude, held at one past the int range once it gets there.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - L'0');
        // Capping at each digit keeps the next multiplication within long long however many digits
        // follow; the limit, negated, is still INT_MIN.
        if (magnitude > limit)
            magnitude = limit;
    }
    return ClampToInt(negative ? -magnitude : magnitude);
}
