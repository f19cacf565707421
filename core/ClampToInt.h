#pragma once

#include <climits>
#include <cstdint>

// Positions and sizes are summed in 64 bits; a sum beyond the int range is held at its end
// rather than wrapped, as the platform does with window positions.
constexpr int ClampToInt(int64_t value) {
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// The same for a product in floating point, truncated toward zero as a conversion is.
constexpr int ClampFloatToInt(double value) {
    if (value <= double(INT_MIN))
        return INT_MIN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}
