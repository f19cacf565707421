/*
 * Supplies the Windows tick count that ReadPlatformClock falls back on without a source.
 */
#include "SystemClock.h"

#include <windows.h>

uint32_t SystemTickCount() {
    return GetTickCount();
}
