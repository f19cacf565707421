#pragma once

#include "Seeded.h"

#include <cstdint>
#include <string>
#include <vector>

// The inputs of the differential check: a fixed table of edge shapes followed by seeded random
// ones. They are made from integers only (no printf, no strtod), so every build makes the same.

// Texts read as numbers: blanks, signs, decimal and hexadecimal forms, exponents, inf and nan
// spellings, overflow and underflow, long digit strings and the exact halfway points between
// neighbouring doubles and floats.
std::vector<std::string> NumberTexts(Seeded& random, int randomCount);
// Bit patterns of floats to format: ties of the sixth decimal, powers of two and ten, the
// largest, the subnormals, NaNs and infinities, then random patterns.
std::vector<uint32_t> FloatPatterns(Seeded& random, int randomCount);
std::vector<int> Integers(Seeded& random, int randomCount);
// Byte texts built from UTF-8 pieces, whole and broken: two-, three- and four-byte characters,
// stray continuation bytes, leads cut short, line breaks inside a character.
std::vector<std::string> MultibyteTexts(Seeded& random, int count);
std::vector<std::u16string> WideTexts(Seeded& random, int count);

struct SplitInput {
    std::string text;
    std::string delimiter;
};
std::vector<SplitInput> SplitInputs(Seeded& random, int count);
