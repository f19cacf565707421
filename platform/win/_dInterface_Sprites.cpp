/*
 * Carries out the sprite operations by turning each generic handle into its platform sprite and
 * forwarding the call. Most methods do nothing else; the bitmap methods at the end also create,
 * wrap or draw into the sprite's bitmap.
 */
#include "_dInterface.h"

#include "dBitmapData.h"

dPtr<dObject> _dInterface::CreateSprite() {
    return MakePtr<_dSprite>(this);
}

void _dInterface::AddSpriteChild(dPtr<dObject> sprite, dPtr<dObject> parent, int index) {
    // A null parent stands for the root, so top-level sprites need no handle to it.
    dPtr<_dSprite> target = parent ? dPtr<_dSprite>(_dSprite::From(parent)) : root;
    _dSprite::From(sprite)->AddToParent(target, index);
}

void _dInterface::RemoveSpriteFromParent(dPtr<dObject> sprite) {
    _dSprite::From(sprite)->RemoveFromParent();
}

void _dInterface::SetSpritePosition(dPtr<dObject> sprite, int x, int y) {
    _dSprite::From(sprite)->SetPosition(x, y);
}

void _dInterface::SetSpriteSize(dPtr<dObject> sprite, int width, int height) {
    _dSprite::From(sprite)->SetSize(width, height);
}

void _dInterface::SetSpriteVisible(dPtr<dObject> sprite, bool visible) {
    _dSprite::From(sprite)->SetVisible(visible);
}

void _dInterface::SetSpriteBitmap(dPtr<dObject> sprite, dPtr<dObject> bitmap) {
    _dSprite::From(sprite)->SetBitmap(dPtr<_dBitmapData>(_dBitmapData::From(bitmap)));
}

void _dInterface::SetSpriteMouseHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    _dSprite::From(sprite)->SetMouseHandler(handler);
}

void _dInterface::SetSpriteMoveHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    _dSprite::From(sprite)->SetMoveHandler(handler);
}

void _dInterface::SetSpriteKeyHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    _dSprite::From(sprite)->SetKeyHandler(handler);
}

void _dInterface::SetSpriteEventHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    _dSprite::From(sprite)->SetEventHandler(handler);
}

void _dInterface::CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) {
    // A zero in either dimension takes the bitmap away, so 0 by 50 leaves the sprite without one.
    if (width == 0 || height == 0) {
        _dSprite::From(sprite)->SetBitmap(nullptr);
        return;
    }
    dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
    // Sized before it is attached, so the sprite is never given a bitmap without its dimensions.
    bitmap->Resize(width, height, 0);
    _dSprite::From(sprite)->SetBitmap(bitmap);
}

// Each call makes a new wrapper, so two results differ as objects even for one bitmap. The result
// is non-null even when the sprite has no bitmap.
dPtr<dBitmapData> _dInterface::GetSpriteBitmap(dPtr<dObject> sprite) {
    dPtr<dBitmapData> handle = MakePtr<dBitmapData>();
    handle->SetImpl(_dSprite::From(sprite)->GetBitmap());
    return handle;
}

void _dInterface::DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                               int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    // The local reference keeps the bitmap alive until the drawing ends; a sprite without a bitmap
    // is skipped.
    const dPtr<_dBitmapData> bitmap = _dSprite::From(sprite)->GetBitmap();
    if (!bitmap)
        return;
    DrawBitmap(bitmap, source, dl, dt, dr, db, sl, st, sr, sb, clip);
}
