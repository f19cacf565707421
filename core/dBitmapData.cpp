/*
 * Wraps a platform bitmap in a handle: m_impl refers to the bitmap itself, and the methods pass it
 * to g_interface, which does the work. The handle keeps no size or pixels of its own, so what it
 * reports comes from the platform at each call. Several handles may share one bitmap after Assign.
 * Loads take callbacks, and the completion callback is wrapped in U1 so that it receives this
 * handle and keeps it alive meanwhile. The platform must be installed before a handle is made and
 * while it is used.
 */
#include "dBitmapData.h"

#include "dByteArray.h"

#include <cassert>

dBitmapData::dBitmapData() {
    assert(g_interface && "the platform must be installed before any bitmap is made");
    // A null target asks for a new bitmap, here 0 x 0. Create later passes m_impl instead, which
    // keeps the same bitmap and changes its size.
    m_impl = g_interface->CreateBitmap(nullptr, 0, 0, 0);
}

dBitmapData::~dBitmapData() = default;

// ---- Contents -----------------------------------------------------------------------------------

void dBitmapData::Create(int width, int height, int fill) {
    // Resized in place; the answer is that same bitmap.
    g_interface->CreateBitmap(m_impl, width, height, fill);
}

// Shares the bitmap instead of copying pixels: afterwards, drawing through either handle shows in
// both. This handle lets go of its former bitmap. A null source, or this handle itself, changes
// nothing.
void dBitmapData::Assign(dPtr<dBitmapData> other) {
    if (!other || other.Get() == this)
        return;
    m_impl = other->m_impl;
}

void dBitmapData::Fill(int colour) {
    g_interface->FillBitmap(m_impl, colour);
}

void dBitmapData::LoadFromBytes(dPtr<dByteArray> bytes, dPtr<dInterface::dLoadFunction> onComplete,
                                dPtr<dInterface::dLoadFunction> onError) {
    // The completion wrapper holds this handle; unheld, the wrapper's release would delete it.
    assert(RefCount() > 0 && "hold the bitmap in a dPtr before loading into it");
    dPtr<dObject> bytesImpl = bytes ? bytes->GetImpl() : nullptr;
    // Only completion is wrapped; the error callback goes to the platform as it came. U1 is made
    // even when onComplete is null, so the handle is held either way.
    g_interface->LoadBitmapFromBytes(m_impl, bytesImpl,
                                     MakePtr<U1>(dPtr<dBitmapData>(this), std::move(onComplete)),
                                     std::move(onError));
}

void dBitmapData::Load(String name, dPtr<dInterface::dLoadFunction> onComplete,
                       dPtr<dInterface::dLoadFunction> onProgress,
                       dPtr<dInterface::dLoadFunction> onError) {
    assert(RefCount() > 0 && "hold the bitmap in a dPtr before loading into it");
    // As with bytes, the wrapper holds this handle for as long as the platform holds the wrapper;
    // progress and error callbacks pass through unwrapped.
    g_interface->LoadBitmapByName(m_impl, name,
                                  MakePtr<U1>(dPtr<dBitmapData>(this), std::move(onComplete)),
                                  std::move(onProgress), std::move(onError));
}

void dBitmapData::DrawTextLine(int a, String text, int b, int c,
                               dPtr<dInterface::dBitmapDataFunction> callback,
                               dPtr<dObject> object) {
    g_interface->DrawBitmapText(m_impl, a, text, b, c, std::move(callback), std::move(object));
}

int dBitmapData::GetWidth() {
    return g_interface->GetBitmapWidth(m_impl);
}
int dBitmapData::GetHeight() {
    return g_interface->GetBitmapHeight(m_impl);
}

// ---- Drawing ----------------------------------------------------------------------------------

void dBitmapData::Draw(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl, int st,
                       int sr, int sb, dPtr<dRect> clip) {
    dPtr<dObject> sourceImpl = source ? source->GetImpl() : nullptr;
    // Covers both a missing source and a source handle without a platform bitmap; either way
    // nothing is drawn.
    if (!sourceImpl)
        return;
    g_interface->DrawBitmap(m_impl, sourceImpl, dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
}

void dBitmapData::DrawRotated(dPtr<dBitmapData> source, float radians, bool flagA, bool flagB) {
    if (!source)
        return;
    g_interface->DrawBitmapRotated(m_impl, source->GetImpl(), radians, flagA, flagB);
}

void dBitmapData::Reserved4(dPtr<dBitmapData> source, int a, int b) {
    if (!source)
        return;
    g_interface->Reserved4(m_impl, source->GetImpl(), a, b);
}

// ---- Pixels -----------------------------------------------------------------------------------

dPtr<dVector<int>> dBitmapData::GetPixels() {
    // The zeros reach the platform as they are; this class does not replace them with the bitmap's
    // size.
    return GetPixels(0, 0, 0, 0);
}

dPtr<dVector<int>> dBitmapData::GetPixels(int x, int y, int width, int height) {
    return g_interface->GetBitmapPixels(m_impl, x, y, width, height);
}

void dBitmapData::SetPixels(dPtr<dVector<int>> pixels) {
    SetPixels(std::move(pixels), 0, 0, 0, 0);
}

void dBitmapData::SetPixels(dPtr<dVector<int>> pixels, int x, int y, int width, int height) {
    g_interface->SetBitmapPixels(m_impl, std::move(pixels), x, y, width, height);
}

dPtr<dObject> dBitmapData::Reserved5() {
    return Reserved5(0, 0, 0, 0);
}

dPtr<dObject> dBitmapData::Reserved5(int a, int b, int c, int d) {
    return g_interface->Reserved5(m_impl, a, b, c, d);
}

void dBitmapData::Reserved6(dPtr<dObject> object, int a, int b, int c, int d) {
    g_interface->Reserved6(m_impl, std::move(object), a, b, c, d);
}

dPtr<dRect> dBitmapData::GetRect() {
    return g_interface->GetBitmapRect(m_impl);
}

void dBitmapData::ApplyColorTransform(int brightness, int contrast, int saturation, int hue) {
    g_interface->ApplyBitmapColorTransform(m_impl, brightness, contrast, saturation, hue);
}

// ---- Load completion --------------------------------------------------------------------------

dBitmapData::U1::U1(dPtr<dBitmapData> bitmap, dPtr<dInterface::dLoadFunction> onComplete)
    : m_bitmap(std::move(bitmap)), m_onComplete(std::move(onComplete)) {}

// The object the platform hands over is ignored: the caller gets the dBitmapData that started the
// load, not the platform's own object.
void dBitmapData::U1::OnComplete(dPtr<dObject>) {
    // Held locally: the callee may drop the platform's last reference to this wrapper.
    dPtr<dInterface::dLoadFunction> onComplete = m_onComplete;
    // Copied for the same reason, so the handle outlives the callback even if this wrapper is
    // deleted during it.
    dPtr<dBitmapData> bitmap = m_bitmap;
    // A load may be started without a completion callback; the wrapper then only keeps the handle
    // alive.
    if (onComplete)
        onComplete->OnComplete(bitmap);
}
