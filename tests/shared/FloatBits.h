#pragma once

#include <cstdint>
#include <cstring>

// A float's bit pattern and back: the one comparison that tells -0 from +0 and NaNs apart.
inline uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FloatFromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
