/*
 * Answers the sprite operations without making or remembering anything: creation gives null,
 * setters drop their arguments, and queries give 0, false or null. dSprite keeps the result of
 * CreateSprite and passes it first in its later calls, so with these bodies that argument is null.
 * Nothing that is set here can be read back through the matching query.
 */
#include "dBitmapData.h"
#include "dInterface.h"

// Default sprite operations: no sprites at all.

void dInterface::Reserved1(String) {}
// dSprite's constructor stores this null without testing it, so a body added below has to cope
// with a null sprite.
dPtr<dObject> dInterface::CreateSprite() {
    return nullptr;
}
void dInterface::AddSpriteChild(dPtr<dObject>, dPtr<dObject>, int) {}
void dInterface::RemoveSpriteFromParent(dPtr<dObject>) {}
void dInterface::SetSpritePosition(dPtr<dObject>, int, int) {}
void dInterface::SetSpriteSize(dPtr<dObject>, int, int) {}
void dInterface::SetSpriteBitmap(dPtr<dObject>, dPtr<dObject>) {}
// The handler is neither kept nor called; its reference goes with the call, and so does a handler
// that nobody else holds.
void dInterface::SetSpriteMouseHandler(dPtr<dObject>, dPtr<dSpriteFunction>) {}
void dInterface::SetSpriteMoveHandler(dPtr<dObject>, dPtr<dSpriteFunction>) {}
void dInterface::SetSpriteKeyHandler(dPtr<dObject>, dPtr<dSpriteFunction>) {}
void dInterface::SetSpriteEventHandler(dPtr<dObject>, dPtr<dSpriteFunction>) {}
bool dInterface::SetSpriteCapture(dPtr<dObject>, bool) {
    return false;
}
void dInterface::SetSpriteVisible(dPtr<dObject>, bool) {}
int dInterface::GetSpriteMouseX(dPtr<dObject>) {
    return 0;
}
int dInterface::GetSpriteMouseY(dPtr<dObject>) {
    return 0;
}
void dInterface::SetSpriteCursorStyle(dPtr<dObject>, int) {}
void dInterface::SetSpriteAlpha(dPtr<dObject>, int) {}
void dInterface::SetSpriteColorTransform(dPtr<dObject>, int, int, int, int) {}
bool dInterface::Reserved2(dPtr<dObject>, int) {
    return false;
}
void dInterface::ApplySpriteCircleMask(dPtr<dObject>) {}
void dInterface::CreateSpriteBitmap(dPtr<dObject>, int, int) {}
// Stays null even after CreateSpriteBitmap, which makes no bitmap here.
dPtr<dBitmapData> dInterface::GetSpriteBitmap(dPtr<dObject>) {
    return nullptr;
}
void dInterface::DrawToSprite(dPtr<dObject>, dPtr<dObject>, int, int, int, int, int, int, int, int,
                              dPtr<dRect>) {}
void dInterface::DrawToSprite2(dPtr<dObject>, dPtr<dObject>, int, int, int, int, int, int, int, int,
                               dPtr<dRect>) {}
// The callback is dropped uncalled, so a caller must not wait for it.
void dInterface::SetSpriteText(dPtr<dObject>, int, String, int, int, dPtr<dBitmapDataFunction>,
                               dPtr<dObject>, int) {}
void dInterface::ClearSpriteText(dPtr<dObject>) {}
void dInterface::SetSpriteTextSelection(dPtr<dObject>, int, int) {}
// After a selection from 2 to 5 has been set, the begin and the end both still read 0.
int dInterface::GetSpriteTextSelectionBegin(dPtr<dObject>) {
    return 0;
}
int dInterface::GetSpriteTextSelectionEnd(dPtr<dObject>) {
    return 0;
}
void dInterface::Reserved3(dPtr<dObject>, int) {}
