#pragma once

#include <cstddef>
#include <cstdint>

// A small seeded generator (splitmix64) of our own: the standard library's distributions may
// draw differently in another runtime, and every build must see the very same inputs.
class Seeded {
public:
    explicit Seeded(uint64_t seed) : m_state(seed) {}

    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Bits32() { return static_cast<uint32_t>(Next() >> 32); }
    // 0 to bound - 1; the slight bias of the remainder does not matter here.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }
    // first to last, both included.
    int Between(int first, int last) {
        return first + static_cast<int>(Below(static_cast<uint32_t>(last - first + 1)));
    }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    template <class T, size_t N> const T& Pick(const T (&items)[N]) { return items[Below(N)]; }

private:
    uint64_t m_state;
};
