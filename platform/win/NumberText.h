#pragma once

#include <string>

// Number <-> text conversions of the text services. Integers are formatted and parsed here, so
// the results do not depend on the C runtime; floats go through the runtime's printf and strtod
// (MinGW's own in the .exe, which agree with glibc), except where the two differ: the sign of
// a NaN, which glibc shows and MinGW does not, the sign of a text that holds no number, and
// the payload of a NaN read from a text.
namespace NumberText {

// The decimal integer at the start of the text, as atoi reads it (white space, an optional sign,
// digits; 0 when there are none), saturated to the 32-bit range.
int ParseInt(const char* text);

// The number at the start of the text as strtod reads it, rounded to single precision; +0 when
// there is none (a sign alone is none), and a NaN only with the sign of the text.
float ParseFloat(const char* text);

// Radix 10: decimal with "-" for negative values; radix 16: lower-case hexadecimal of the 32-bit
// pattern; any other radix: "".
std::string FormatInt(int value, int radix);

// Fixed notation with six decimals ("%f"); NaN is "nan", or "-nan" with its sign bit set.
std::string FormatFloat(float value);

} // namespace NumberText
