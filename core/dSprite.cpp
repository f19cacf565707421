/*
 * Each sprite asks the platform for an object once, in its constructor, and hands it to
 * g_interface as the first argument of later calls. Setters for position, size and visibility
 * store the values and then pass them on, so the getters answer what was last set even if the
 * platform ignored it. A child holds a counted reference to its parent; global coordinates are
 * found by walking these links, which SetParent keeps free of loops.
 */
#include "dSprite.h"

#include "dBitmapData.h"

#include <cassert>

// The assert disappears when NDEBUG is defined, so installing the platform first remains the
// caller's duty in such a build.
dSprite::dSprite() {
    assert(g_interface && "the platform must be installed before any sprite is made");
    // No other method assigns m_impl, so the sprite stays on this one platform object until it is
    // released.
    m_impl = g_interface->CreateSprite();
}

dSprite::~dSprite() {
    // The platform sprite goes before the parent.
    m_impl.Release();
    // This can delete the parent if the child held its last reference, and then further ancestors
    // in the same way.
    m_parent.Release();
}

dPtr<dObject> dSprite::GetImpl() {
    return m_impl;
}

// ---- Tree -------------------------------------------------------------------------------------

void dSprite::SetParent(dPtr<dSprite> parent, int index) {
    // A sprite under itself would make the parent chain a loop: the global position would
    // never finish and the sprites would keep each other alive.
    for (dPtr<dSprite> ancestor = parent; ancestor; ancestor = ancestor->GetParent())
        if (ancestor.Get() == this)
            return;
    // Reached only if the walk did not meet this sprite. With A over B over C, making C the parent
    // of A visits C, B and A, and returns above with nothing changed. A null parent skips the walk
    // and clears the link.
    m_parent = parent;
    // The platform gets platform objects, not dSprite handles; the index goes through unchecked.
    g_interface->AddSpriteChild(m_impl, parent ? parent->GetImpl() : nullptr, index);
}

// GetParent and the global coordinates still count the old parent afterwards, and this sprite
// still keeps it alive. SetParent with a null parent is what clears the link.
void dSprite::RemoveFromParent() {
    g_interface->RemoveSpriteFromParent(m_impl);
}

dPtr<dSprite> dSprite::GetParent() {
    return m_parent;
}

// ---- Geometry and visibility (kept here as well as on the platform) -----------------------

void dSprite::SetPosition(int x, int y) {
    // Stored before the platform call, so code that runs during that call already reads the new
    // position.
    m_x = x;
    m_y = y;
    g_interface->SetSpritePosition(m_impl, x, y);
}

int dSprite::GetX() {
    return m_x;
}
int dSprite::GetY() {
    return m_y;
}

namespace {

// The coordinate summed over the sprite and every ancestor it stores.
int SumOverAncestors(dSprite& sprite, int (dSprite::*coordinate)()) {
    // GetX and GetY are virtual, so calling through the member pointer still reaches a subclass's
    // override.
    int sum = (sprite.*coordinate)();
    // A sprite at x 5, in a parent at 10 that itself sits in one at 100, gives 5 + 10 + 100 = 115.
    // Without a parent the sum is the sprite's own coordinate.
    for (dPtr<dSprite> ancestor = sprite.GetParent(); ancestor; ancestor = ancestor->GetParent())
        sum += (ancestor.Get()->*coordinate)();
    return sum;
}

} // namespace

int dSprite::GetGlobalX() {
    return SumOverAncestors(*this, &dSprite::GetX);
}
int dSprite::GetGlobalY() {
    return SumOverAncestors(*this, &dSprite::GetY);
}

// Zero and negative sizes are stored and forwarded as they come.
void dSprite::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
    g_interface->SetSpriteSize(m_impl, width, height);
}

int dSprite::GetWidth() {
    return m_width;
}
int dSprite::GetHeight() {
    return m_height;
}

void dSprite::SetVisible(bool visible) {
    m_visible = visible;
    g_interface->SetSpriteVisible(m_impl, visible);
}

// Tells only this sprite's own flag; a hidden ancestor does not change the answer.
bool dSprite::IsVisible() {
    return m_visible;
}

// ---- Forwarded to the platform ----------------------------------------------------------------

void dSprite::SetBitmap(dPtr<dBitmapData> bitmap) {
    // A null bitmap is passed on as null rather than skipped, unlike a null source in the drawing
    // methods.
    g_interface->SetSpriteBitmap(m_impl, bitmap ? bitmap->GetImpl() : nullptr);
}

// The reference moves on to the platform and no copy stays here, so the handler lives only as long
// as the platform or another owner holds it. The other three handler setters work the same way.
void dSprite::SetMouseHandler(dPtr<dInterface::dSpriteFunction> handler) {
    g_interface->SetSpriteMouseHandler(m_impl, std::move(handler));
}

void dSprite::SetMoveHandler(dPtr<dInterface::dSpriteFunction> handler) {
    g_interface->SetSpriteMoveHandler(m_impl, std::move(handler));
}

void dSprite::SetKeyHandler(dPtr<dInterface::dSpriteFunction> handler) {
    g_interface->SetSpriteKeyHandler(m_impl, std::move(handler));
}

void dSprite::SetEventHandler(dPtr<dInterface::dSpriteFunction> handler) {
    g_interface->SetSpriteEventHandler(m_impl, std::move(handler));
}

bool dSprite::SetCapture(bool on) {
    return g_interface->SetSpriteCapture(m_impl, on);
}

int dSprite::GetMouseX() {
    return g_interface->GetSpriteMouseX(m_impl);
}
int dSprite::GetMouseY() {
    return g_interface->GetSpriteMouseY(m_impl);
}

void dSprite::SetCursorStyle(int style) {
    g_interface->SetSpriteCursorStyle(m_impl, style);
}

void dSprite::SetSpriteAlpha(int alpha) {
    g_interface->SetSpriteAlpha(m_impl, alpha);
}

void dSprite::SetSpriteColorTransform(int brightness, int contrast, int saturation, int hue) {
    // All four values are plain ints, so the compiler would not notice two of them swapped; keep
    // this order.
    g_interface->SetSpriteColorTransform(m_impl, brightness, contrast, saturation, hue);
}

bool dSprite::Reserved2(int value) {
    return g_interface->Reserved2(m_impl, value);
}

void dSprite::ApplyCircleMask() {
    g_interface->ApplySpriteCircleMask(m_impl);
}

void dSprite::CreateSpriteBitmap(int width, int height) {
    g_interface->CreateSpriteBitmap(m_impl, width, height);
}

// Asked of the platform on each call and not cached; the result can be null.
dPtr<dBitmapData> dSprite::GetSpriteBitmap() {
    return g_interface->GetSpriteBitmap(m_impl);
}

void dSprite::DrawToSprite(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl, int st,
                           int sr, int sb, dPtr<dRect> clip) {
    dPtr<dObject> sourceImpl = source ? source->GetImpl() : nullptr;
    if (!sourceImpl)
        return;
    // The d rectangle goes before the s rectangle, and a null clip is passed on untested.
    g_interface->DrawToSprite(m_impl, sourceImpl, dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
}

// Has the same source test and argument order as DrawToSprite; only the platform operation
// differs.
void dSprite::DrawToSprite2(dPtr<dBitmapData> source, int dl, int dt, int dr, int db, int sl,
                            int st, int sr, int sb, dPtr<dRect> clip) {
    dPtr<dObject> sourceImpl = source ? source->GetImpl() : nullptr;
    if (!sourceImpl)
        return;
    g_interface->DrawToSprite2(m_impl, sourceImpl, dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
}

void dSprite::SetSpriteText(int a, String text, int b, int c,
                            dPtr<dInterface::dBitmapDataFunction> callback, dPtr<dObject> object,
                            int d) {
    g_interface->SetSpriteText(m_impl, a, text, b, c, std::move(callback), std::move(object), d);
}

void dSprite::ClearSpriteText() {
    g_interface->ClearSpriteText(m_impl);
}

// The bounds are neither swapped nor clamped here, and the two getters below ask the platform, so
// they may answer something other than what was set.
void dSprite::SetSpriteTextSelection(int begin, int end) {
    g_interface->SetSpriteTextSelection(m_impl, begin, end);
}

int dSprite::GetSpriteTextSelectionBegin() {
    return g_interface->GetSpriteTextSelectionBegin(m_impl);
}

int dSprite::GetSpriteTextSelectionEnd() {
    return g_interface->GetSpriteTextSelectionEnd(m_impl);
}

void dSprite::Reserved3(int value) {
    g_interface->Reserved3(m_impl, value);
}
