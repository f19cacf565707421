#include "SystemClock.h"

#include <utility>

#ifndef _WIN32
#include <chrono>
#endif

namespace {

std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> source;
    return source;
}

} // namespace

uint32_t ReadPlatformClock() {
    const std::function<uint32_t()>& source = Source();
    return source ? source() : SystemTickCount();
}

void SetPlatformClockSource(std::function<uint32_t()> source) {
    Source() = std::move(source);
}

#ifndef _WIN32
uint32_t SystemTickCount() {
    using namespace std::chrono;
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // Kept to 32 bits, so it wraps as the tick count of the .exe does.
    return static_cast<uint32_t>(static_cast<uint64_t>(elapsed.count()));
}
#endif
