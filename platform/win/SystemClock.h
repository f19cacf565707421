#pragma once

#include <cstdint>
#include <functional>

// The platform's millisecond clock: 32 bits, wrapping after about 49.7 days.
uint32_t ReadPlatformClock();

// Test seam: while a source is set the clock reads it instead; an empty one restores the system.
void SetPlatformClockSource(std::function<uint32_t()> source);

// The system's own clock: GetTickCount in the .exe (SystemClock_Win32.cpp), a steady clock
// natively (SystemClock.cpp).
uint32_t SystemTickCount();
