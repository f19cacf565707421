#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Widget geometry is summed in 64 bits; a result beyond the int range is held at its end rather
// than wrapped, so sizes and positions near the limits stay ordered.
inline int ClampToInt32(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}
