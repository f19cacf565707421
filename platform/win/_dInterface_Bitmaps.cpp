/*
 * Turns calls on untyped bitmap handles into calls on the platform bitmap behind them. Creating,
 * filling, measuring and drawing test the handle for null before converting it, then leave the
 * pixel work to _dBitmapData. The remaining operations ignore their arguments and return at once,
 * with an empty result where one is due.
 */
#include "_dInterface.h"

dPtr<dObject> _dInterface::CreateBitmap(dPtr<dObject> bitmap, int width, int height, int fill) {
    // A given bitmap is resized in place and returned, so everyone already holding it sees the new
    // size and fill; only a null handle makes a new object.
    dPtr<_dBitmapData> target =
        bitmap ? dPtr<_dBitmapData>(_dBitmapData::From(bitmap)) : MakePtr<_dBitmapData>();
    // The cast keeps the bit pattern: a fill of -1 becomes 0xFFFFFFFF.
    target->Resize(width, height, uint32_t(fill));
    return target;
}

void _dInterface::FillBitmap(dPtr<dObject> bitmap, int colour) {
    if (bitmap)
        _dBitmapData::From(bitmap)->Fill(uint32_t(colour));
}

// A handle on a sprite without a bitmap holds no platform bitmap: it reads as 0 x 0.
int _dInterface::GetBitmapWidth(dPtr<dObject> bitmap) {
    return bitmap ? _dBitmapData::From(bitmap)->GetWidth() : 0;
}

int _dInterface::GetBitmapHeight(dPtr<dObject> bitmap) {
    return bitmap ? _dBitmapData::From(bitmap)->GetHeight() : 0;
}

void _dInterface::DrawBitmap(dPtr<dObject> destination, dPtr<dObject> source, int dl, int dt,
                             int dr, int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    if (!destination || !source || !_dBitmapData::From(destination)->HasPixels())
        return;
    // These are edges, not sizes: dl 10 and dr 30 span 20 pixels. A source span of 10 is therefore
    // drawn at double width.
    const dRect d(dl, dt, dr, db), s(sl, st, sr, sb);
    // A null clip leaves the whole destination rectangle open to drawing.
    _dBitmapData::From(destination)->Blit(*_dBitmapData::From(source), d, s, clip.Get());
}

// ---- Operations without an effect on this platform -------------------------------------

dPtr<dRect> _dInterface::GetBitmapRect(dPtr<dObject>) {
    return nullptr;
}

dPtr<dVector<int>> _dInterface::GetBitmapPixels(dPtr<dObject>, int, int, int, int) {
    // An empty vector rather than null, so a caller can ask for its length without a check.
    return MakePtr<dVector<int>>();
}

void _dInterface::SetBitmapPixels(dPtr<dObject>, dPtr<dVector<int>>, int, int, int, int) {}

// Neither callback is called, unlike LoadBytes, which can report through its own.
void _dInterface::LoadBitmapFromBytes(dPtr<dObject>, dPtr<dObject>, dPtr<dLoadFunction>,
                                      dPtr<dLoadFunction>) {}

void _dInterface::DrawBitmapRotated(dPtr<dObject>, dPtr<dObject>, float, bool, bool) {}

void _dInterface::Reserved4(dPtr<dObject>, dPtr<dObject>, int, int) {}

dPtr<dObject> _dInterface::Reserved5(dPtr<dObject>, int, int, int, int) {
    return nullptr;
}

void _dInterface::Reserved6(dPtr<dObject>, dPtr<dObject>, int, int, int, int) {}

void _dInterface::ApplyBitmapColorTransform(dPtr<dObject>, int, int, int, int) {}
