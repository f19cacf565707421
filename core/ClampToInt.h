#pragma once

#include <cstdint>
#include <limits>

// Positions and sizes are summed in 64 bits; a sum beyond the int range is held at its end
// rather than wrapped, as the platform does with window positions.
constexpr int ClampToInt(int64_t value) {
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The same for a product in floating point, truncated toward zero as a conversion is.
constexpr int ClampFloatToInt(double value) {
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
