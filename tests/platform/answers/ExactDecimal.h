#pragma once

#include <cstdint>
#include <string>

// The exact decimal text of mantissa x 2^exponent ("0.0078125", "340282346638528859..."), with
// no exponent and no trailing zeros after the point: the inputs on which a reader's rounding is
// hardest to get right (halfway points between neighbouring doubles or floats).
std::string ExactDecimal(uint64_t mantissa, int exponent);
