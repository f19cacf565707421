/*
 * Forwards the clock query to the platform, which must be installed first.
 */
#include "GetTimer.h"

#include "dInterface.h"

int GetTimer() {
    return g_interface->GetTimer();
}
