#include "NumberText.h"

#include "ClampToInt.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace NumberText {

namespace {

// White space as the C locale's isspace has it.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int ParseInt(const char* text) {
    const char* p = text;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Accumulated as a magnitude that stops growing just past the 32-bit range, so any number
    // of digits is read without overflow.
    const int64_t limit = int64_t{INT_MAX} + 1;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (magnitude < limit)
            magnitude = magnitude * 10 + (*p - '0');
    }
    return ClampToInt(negative ? -magnitude : magnitude);
}

float ParseFloat(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // MinGW's strtod keeps the sign of a text such as "-x" although it converts nothing.
    if (end == text)
        return 0.0f;
    // The runtimes read what a NaN's parentheses hold differently (glibc a number in C syntax,
    // MinGW hexadecimal digits), so a NaN keeps its sign and nothing else.
    if (std::isnan(value))
        return std::copysign(std::numeric_limits<float>::quiet_NaN(), static_cast<float>(value));
    return static_cast<float>(value);
}

std::string FormatInt(int value, int radix) {
    if (radix != 10 && radix != 16)
        return std::string();
    char digits[16];
    char* p = digits + sizeof digits;
    if (radix == 16) {
        uint32_t pattern = static_cast<uint32_t>(value);
        do {
            *--p = "0123456789abcdef"[pattern & 15];
            pattern >>= 4;
        } while (pattern != 0);
        return std::string(p, digits + sizeof digits);
    }
    // The magnitude as unsigned, which holds that of the most negative value too.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return std::string(p, digits + sizeof digits);
}

std::string FormatFloat(float value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    // The largest float has 39 integer digits; with the sign, the point and six decimals this
    // fits with room to spare.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

} // namespace NumberText
