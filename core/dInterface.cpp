#include "dInterface.h"

// Defaults of the callback interfaces and the global platform pointer. The platform's own
// default operations live in the dInterface_*.cpp files, one per family. Every default takes
// its arguments by value, so they are released when it returns.

dInterface* g_interface = nullptr;

void dInterface::dLoadFunction::OnComplete(dPtr<dObject>) {}
void dInterface::dLoadFunction::OnProgress(dPtr<dObject>, int) {}
void dInterface::dLoadFunction::OnError(dPtr<dObject>, int) {}

void dInterface::dTimerFunction::Reserved(dPtr<dObject>, dPtr<dObject>) {}

int dInterface::dSpriteFunction::OnMouse(dPtr<dObject>, int, int, int) {
    return 0;
}
int dInterface::dSpriteFunction::OnKey(dPtr<dObject>, int, int, String) {
    return 0;
}
int dInterface::dSpriteFunction::OnEvent(dPtr<dObject>, int, int, int, dPtr<dObject>) {
    return 0;
}
