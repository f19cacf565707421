#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Window positions are summed in 64 bits; a value beyond the int range is held at its end
// rather than wrapped.
inline int ClampToInt(int64_t v) {
    return int(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
