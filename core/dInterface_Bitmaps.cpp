/*
 * Supplies the bodies a platform inherits for bitmap operations it does not override. Commands
 * only release their arguments, sizes are 0, and operations that answer an object give null.
 */
#include "dInterface.h"

// Default bitmap operations: no bitmaps, and loads that never call back.

dPtr<dObject> dInterface::CreateBitmap(dPtr<dObject>, int, int, int) {
    // A bitmap passed in for reuse is not handed back either, so a caller that stores the result
    // ends up holding null.
    return nullptr;
}
void dInterface::FillBitmap(dPtr<dObject>, int) {}
// The callbacks are released unfired. A dCompleteCallback that counted this load with Add stays
// above 0, and its target is not told.
void dInterface::LoadBitmapByName(dPtr<dObject>, String, dPtr<dLoadFunction>, dPtr<dLoadFunction>,
                                  dPtr<dLoadFunction>) {}
void dInterface::LoadBitmapFromBytes(dPtr<dObject>, dPtr<dObject>, dPtr<dLoadFunction>,
                                     dPtr<dLoadFunction>) {}
void dInterface::DrawBitmapText(dPtr<dObject>, int, String, int, int, dPtr<dBitmapDataFunction>,
                                dPtr<dObject>) {}
void dInterface::DrawBitmap(dPtr<dObject>, dPtr<dObject>, int, int, int, int, int, int, int, int,
                            dPtr<dRect>) {}
void dInterface::DrawBitmapRotated(dPtr<dObject>, dPtr<dObject>, float, bool, bool) {}
void dInterface::Reserved4(dPtr<dObject>, dPtr<dObject>, int, int) {}
int dInterface::GetBitmapWidth(dPtr<dObject>) {
    return 0;
}
int dInterface::GetBitmapHeight(dPtr<dObject>) {
    return 0;
}
// Null, not an empty rectangle, so callers must test the result before using it; GetBitmapPixels
// answers the same way.
dPtr<dRect> dInterface::GetBitmapRect(dPtr<dObject>) {
    return nullptr;
}
dPtr<dVector<int>> dInterface::GetBitmapPixels(dPtr<dObject>, int, int, int, int) {
    return nullptr;
}
void dInterface::SetBitmapPixels(dPtr<dObject>, dPtr<dVector<int>>, int, int, int, int) {}
dPtr<dObject> dInterface::Reserved5(dPtr<dObject>, int, int, int, int) {
    return nullptr;
}
void dInterface::Reserved6(dPtr<dObject>, dPtr<dObject>, int, int, int, int) {}
void dInterface::ApplyBitmapColorTransform(dPtr<dObject>, int, int, int, int) {}
