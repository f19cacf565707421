#pragma once

#include "dRect.h"

#include <ostream>

// A rectangle's four edges as a value that tests compare and print.
struct Bounds {
    int left, top, right, bottom;
    bool operator==(const Bounds& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
inline Bounds Of(const dRect& r) {
    return {r.Left(), r.Top(), r.Right(), r.Bottom()};
}
inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "(" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}
