#pragma once

#include "String.h"
#include "_dBitmapData.h"
#include "_dSprite.h"
#include "_dSprite_Update.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dVector.h"

#include <cstdint>
#include <functional>
#include <vector>

class _dTimer;

// The platform: a tree of sprites under one root, composited in software into a back buffer
// whose pixels belong to the window, with a dirty rectangle that collects every change of the
// tree until the next repaint. Mouse input enters through DispatchMouse.
//
// The operations are grouped in files by concern: _dInterface_Sprites, _dInterface_Bitmaps,
// _dInterface_Render, _dInterface_Mouse, _dInterface_Images, _dInterface_Text and the services
// (_dInterface_Strings, _dInterface_Maps, _dInterface_ByteArrays, _dInterface_Timers).
class _dInterface : public dInterface, public _dSprite_Update {
public:
    _dInterface();
    // The one interface of the program is never destroyed; tests make and drop their own.
    ~_dInterface();
    _dInterface(const _dInterface&) = delete;
    _dInterface& operator=(const _dInterface&) = delete;

    // Makes the root sprite (0 x 0) and an empty back buffer.
    void Init();
    // Binds the window's pixels (width x height words it keeps owning) as the back buffer and
    // gives the root that size.
    void Resize(uint32_t* pixels, int width, int height);

    // Repaints the dirty rectangle of the back buffer, then presents it.
    void Render();
    // Draws the sprite and its subtree into the back buffer, only inside the clip.
    void DrawSprite(const dPtr<_dSprite>& sprite, const dRect& clip);
    // Hands the back buffer to the window, through the hook the window layer installs.
    void Present();
    void SetPresentHook(std::function<void()> hook) { presentHook = std::move(hook); }

    // ---- _dSprite_Update ----------------------------------------------------------------
    // Grows the dirty rectangle to cover `rectangle`.
    void Update(dPtr<dRect> rectangle) override;

    // ---- Sprites ------------------------------------------------------------------------
    dPtr<dObject> CreateSprite() override;
    void AddSpriteChild(dPtr<dObject> sprite, dPtr<dObject> parent, int index) override;
    void RemoveSpriteFromParent(dPtr<dObject> sprite) override;
    void SetSpritePosition(dPtr<dObject> sprite, int x, int y) override;
    void SetSpriteSize(dPtr<dObject> sprite, int width, int height) override;
    void SetSpriteBitmap(dPtr<dObject> sprite, dPtr<dObject> bitmap) override;
    void SetSpriteMouseHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) override;
    void SetSpriteMoveHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) override;
    void SetSpriteKeyHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) override;
    void SetSpriteEventHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) override;
    bool SetSpriteCapture(dPtr<dObject> sprite, bool on) override;
    void SetSpriteVisible(dPtr<dObject> sprite, bool visible) override;
    int GetSpriteMouseX(dPtr<dObject> sprite) override;
    int GetSpriteMouseY(dPtr<dObject> sprite) override;
    void CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) override;
    dPtr<dBitmapData> GetSpriteBitmap(dPtr<dObject> sprite) override;
    void DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr, int db,
                      int sl, int st, int sr, int sb, dPtr<dRect> clip) override;

    // ---- Bitmaps ------------------------------------------------------------------------
    dPtr<dObject> CreateBitmap(dPtr<dObject> bitmap, int width, int height, int fill) override;
    void FillBitmap(dPtr<dObject> bitmap, int colour) override;
    void LoadBitmapByName(dPtr<dObject> bitmap, String name, dPtr<dLoadFunction> onComplete,
                          dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) override;
    void LoadBitmapFromBytes(dPtr<dObject> bitmap, dPtr<dObject> bytes,
                             dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onError) override;
    void DrawBitmapText(dPtr<dObject> bitmap, int a, String text, int b, int c,
                        dPtr<dBitmapDataFunction> callback, dPtr<dObject> object) override;
    void DrawBitmap(dPtr<dObject> destination, dPtr<dObject> source, int dl, int dt, int dr, int db,
                    int sl, int st, int sr, int sb, dPtr<dRect> clip) override;
    void DrawBitmapRotated(dPtr<dObject> destination, dPtr<dObject> source, float radians,
                           bool flagA, bool flagB) override;
    void Reserved4(dPtr<dObject> bitmap, dPtr<dObject> source, int a, int b) override;
    int GetBitmapWidth(dPtr<dObject> bitmap) override;
    int GetBitmapHeight(dPtr<dObject> bitmap) override;
    dPtr<dRect> GetBitmapRect(dPtr<dObject> bitmap) override;
    dPtr<dVector<int>> GetBitmapPixels(dPtr<dObject> bitmap, int x, int y, int width,
                                       int height) override;
    void SetBitmapPixels(dPtr<dObject> bitmap, dPtr<dVector<int>> pixels, int x, int y, int width,
                         int height) override;
    dPtr<dObject> Reserved5(dPtr<dObject> bitmap, int a, int b, int c, int d) override;
    void Reserved6(dPtr<dObject> bitmap, dPtr<dObject> object, int a, int b, int c, int d) override;
    void ApplyBitmapColorTransform(dPtr<dObject> bitmap, int brightness, int contrast,
                                   int saturation, int hue) override;

    // ---- Platform maps ------------------------------------------------------------------
    dPtr<dObject> CreateMap() override;
    void MapSet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> value) override;
    dPtr<dObject> MapGet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> fallback) override;
    dPtr<dObject> Reserved7(dPtr<dObject> map) override;
    dPtr<dObject> Reserved8(dPtr<dObject> map, dPtr<dObject> object) override;
    dPtr<dObject> Reserved9(dPtr<dObject> map, dPtr<dObject> object) override;
    void Reserved10(dPtr<dObject> map, dPtr<dObject> object) override;
    dPtr<dObject> Reserved11(dPtr<dObject> map, dPtr<dObject> object) override;
    dPtr<dObject> Reserved12(dPtr<dObject> map, dPtr<dObject> object) override;
    int GetMapLength(dPtr<dObject> map) override;
    void Reserved13(dPtr<dObject> map) override;

    // ---- Byte arrays --------------------------------------------------------------------
    dPtr<dObject> CreateByteArray() override;
    int ReadByte(dPtr<dObject> bytes) override;
    int ReadUnsignedByte(dPtr<dObject> bytes) override;
    int ReadShort(dPtr<dObject> bytes) override;
    int ReadUnsignedShort(dPtr<dObject> bytes) override;
    int ReadInt(dPtr<dObject> bytes) override;
    float ReadFloat(dPtr<dObject> bytes) override;
    double ReadDouble(dPtr<dObject> bytes) override;
    String ReadString(dPtr<dObject> bytes, int count, int flag) override;
    String ReadAllAsString(dPtr<dObject> bytes) override;
    dPtr<dObject> ReadBytes(dPtr<dObject> bytes, int count) override;
    void WriteByte(dPtr<dObject> bytes, int value) override;
    void WriteShort(dPtr<dObject> bytes, int value) override;
    void WriteInt(dPtr<dObject> bytes, int value) override;
    void WriteUnsignedInt(dPtr<dObject> bytes, int value) override;
    void WriteDouble(dPtr<dObject> bytes, double value) override;
    void WriteString(dPtr<dObject> bytes, String text, int a, int b) override;
    void WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count) override;
    int GetPosition(dPtr<dObject> bytes) override;
    int GetLength(dPtr<dObject> bytes) override;
    int GetBytesAvailable(dPtr<dObject> bytes) override;
    int GetEndian(dPtr<dObject> bytes) override;
    void SetPosition(dPtr<dObject> bytes, int position) override;
    void SetEndian(dPtr<dObject> bytes, int endian) override;
    void LoadBytes(dPtr<dObject> bytes, String name, dPtr<dLoadFunction> onComplete,
                   dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) override;

    // ---- Timers and clock ---------------------------------------------------------------
    dPtr<dObject> StartTimer(int milliseconds, dPtr<dTimerFunction> function) override;
    void StopTimer(dPtr<dObject> timer) override;
    int GetTimer() override;

    // ---- Text services ------------------------------------------------------------------
    int StringIndexOf(const String& text, const String& needle, int start) override;
    int StringCharCodeAt(const String& text, int index, int flag) override;
    String StringFromCharCode(int code, int flag) override;
    String StringCharAt(const String& text, int index) override;
    int StringLength(const String& text) override;
    int StringToInt(const String& text) override;
    float StringToFloat(const String& text) override;
    String IntToString(int value, int radix) override;
    String FloatToString(float value) override;

    // ---- Mouse input (this platform's own operations) ------------------------------------
    // A move, left press or left release (a SpriteMouseCode) at client position (x, y); true
    // when a sprite took it.
    virtual bool DispatchMouse(int x, int y, int code);
    // No role; releases its argument.
    virtual void Reserved52(dPtr<dObject> object);

    // Offers the event to the sprite's subtree, top-most first, then to the sprite itself.
    // (originX, originY) is the sprite's window position, `clip` where it may be hit.
    bool DispatchMouseAt(int x, int y, int64_t originX, int64_t originY, const dRect& clip,
                         const dPtr<_dSprite>& sprite, int code);
    // Offers the event to the sprite's mouse handler, then to its ancestors', until one takes
    // it; the coordinates stay those given.
    void BubbleMouseEvent(const dPtr<_dSprite>& sprite, int x, int y, int code);

    // ---- State, for the window layer and tests ----------------------------------------------
    const dPtr<_dSprite>& GetRoot() const { return root; }
    const dPtr<_dBitmapData>& GetBackBuffer() const { return backBuffer; }
    const dRect& GetDirty() const { return dirty; }
    const dPtr<_dSprite>& GetCapture() const { return capture; }
    const dPtr<_dSprite>& GetHover() const { return hover; }
    const std::vector<dPtr<_dTimer>>& GetTimers() const { return timers; }
    int GetMouseX() const { return mouseX; }
    int GetMouseY() const { return mouseY; }

private:
    void DrawSubtree(const _dSprite& sprite, int64_t originX, int64_t originY, const dRect& clip);

    dPtr<_dSprite> root;
    dPtr<_dSprite> capture;
    std::vector<dPtr<_dTimer>> timers;
    int mouseX{0};
    int mouseY{0};
    dPtr<_dBitmapData> backBuffer;
    dRect dirty;
    dPtr<_dSprite> hover;
    dPtr<_dSprite> hit;
    std::function<void()> presentHook;
    // Inside Render: the dirty rectangle is still to be cleared, by the first sprite drawn.
    bool clearPending{false};
};
