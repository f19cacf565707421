#include "_dInterface.h"

#include "dBitmapData.h"

namespace {

// Platform objects come first in every operation and are this platform's own classes.
_dSprite* AsSprite(const dPtr<dObject>& object) {
    return static_cast<_dSprite*>(object.Get());
}
_dBitmapData* AsBitmap(const dPtr<dObject>& object) {
    return static_cast<_dBitmapData*>(object.Get());
}

} // namespace

dPtr<dObject> _dInterface::CreateSprite() {
    return MakePtr<_dSprite>(this);
}

void _dInterface::AddSpriteChild(dPtr<dObject> sprite, dPtr<dObject> parent, int index) {
    dPtr<_dSprite> target = parent ? dPtr<_dSprite>(AsSprite(parent)) : root;
    AsSprite(sprite)->AddToParent(target, index);
}

void _dInterface::RemoveSpriteFromParent(dPtr<dObject> sprite) {
    AsSprite(sprite)->RemoveFromParent();
}

void _dInterface::SetSpritePosition(dPtr<dObject> sprite, int x, int y) {
    AsSprite(sprite)->SetPosition(x, y);
}

void _dInterface::SetSpriteSize(dPtr<dObject> sprite, int width, int height) {
    AsSprite(sprite)->SetSize(width, height);
}

void _dInterface::SetSpriteVisible(dPtr<dObject> sprite, bool visible) {
    AsSprite(sprite)->SetVisible(visible);
}

void _dInterface::SetSpriteBitmap(dPtr<dObject> sprite, dPtr<dObject> bitmap) {
    AsSprite(sprite)->SetBitmap(dPtr<_dBitmapData>(AsBitmap(bitmap)));
}

void _dInterface::SetSpriteMouseHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    AsSprite(sprite)->SetMouseHandler(handler);
}

void _dInterface::SetSpriteMoveHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    AsSprite(sprite)->SetMoveHandler(handler);
}

void _dInterface::SetSpriteKeyHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    AsSprite(sprite)->SetKeyHandler(handler);
}

void _dInterface::SetSpriteEventHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    AsSprite(sprite)->SetEventHandler(handler);
}

void _dInterface::CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) {
    if (width == 0 || height == 0) {
        AsSprite(sprite)->SetBitmap(nullptr);
        return;
    }
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    bitmap->Resize(width, height, 0);
    AsSprite(sprite)->SetBitmap(bitmap);
}

dPtr<dBitmapData> _dInterface::GetSpriteBitmap(dPtr<dObject> sprite) {
    dPtr<dBitmapData> handle = MakePtr<dBitmapData>();
    handle->SetImpl(AsSprite(sprite)->GetBitmap());
    return handle;
}

void _dInterface::DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                               int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    const dPtr<_dBitmapData> bitmap = AsSprite(sprite)->GetBitmap();
    if (!bitmap)
        return;
    DrawBitmap(bitmap, source, dl, dt, dr, db, sl, st, sr, sb, clip);
}
