#pragma once

#include "String.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dVector.h"

class dBitmapData;

// The codes of dInterface::dSpriteFunction's operations. The Windows platform produces the left
// button, over, out and move codes only, and no key or wheel codes.

// OnMouse.
enum SpriteMouseCode : int {
    kSpriteMouseLeftDown = 1,
    kSpriteMouseLeftUp = 2,
    kSpriteMouseRightDown = 5,
    kSpriteMouseRightUp = 6,
    kSpriteMouseOver = 7,
    kSpriteMouseOut = 8,
    kSpriteMouseMove = 18, // to the move handler, unless a sprite holds the capture
};
// OnKey, each named after the widget event it becomes; their meaning is the platform's.
enum SpriteKeyCode : int {
    kSpriteKey = 10,
    kSpriteKey11 = 11,
    kSpriteTextInput = 14,
    kSpriteKey16 = 16,
    kSpriteKey17 = 17,
};
// OnEvent.
enum SpriteEventCode : int {
    kSpriteEventWheel = 12,
};

// The abstract platform: everything the framework needs from the machine is one virtual
// operation here, and every one has a default body (release the object arguments, answer the
// empty result), so a platform overrides only what it supports. Platform objects (sprites,
// bitmaps, maps, byte arrays, timers) are opaque dObjects of the platform's own classes and
// always come first. Object arguments are references the callee releases; texts of the text
// services are borrowed, other texts are copies.
//
// One instance exists, reached through g_interface; it is never destroyed, hence no virtual
// destructor.
class dInterface {
public:
    // Load completion, progress and error.
    class dLoadFunction : public dObject {
    public:
        virtual void OnComplete(dPtr<dObject> loaded);
        virtual void OnProgress(dPtr<dObject> object, int progress);
        virtual void OnError(dPtr<dObject> object, int code);
    };

    // One tick of a platform timer.
    class dTimerFunction : public dObject {
    public:
        virtual void OnTimer(dPtr<dObject> timer, int count) = 0;
        virtual void Reserved(dPtr<dObject> a, dPtr<dObject> b);
    };

    // A bitmap that was asked for is ready.
    class dBitmapDataFunction : public dObject {
    public:
        virtual void OnBitmapData(dPtr<dObject> a, dPtr<dObject> b) = 0;
    };

    // Sprite input, with the codes above. OnMouse answers non-zero when it took the event;
    // coordinates are relative to the sprite whose handler runs, and the sprite argument may be
    // null.
    class dSpriteFunction : public dObject {
    public:
        virtual int OnMouse(dPtr<dObject> sprite, int code, int x, int y);
        virtual int OnKey(dPtr<dObject> sprite, int code, int key, String text);
        virtual int OnEvent(dPtr<dObject> sprite, int code, int value, int extra,
                            dPtr<dObject> object);
    };

    // ---- Sprites -------------------------------------------------------------------------
    virtual void Reserved1(String text);
    virtual dPtr<dObject> CreateSprite();
    // Null parent: the root sprite. Index -1 or at/past the end appends; other negatives put
    // the sprite first.
    virtual void AddSpriteChild(dPtr<dObject> sprite, dPtr<dObject> parent, int index);
    virtual void RemoveSpriteFromParent(dPtr<dObject> sprite);
    virtual void SetSpritePosition(dPtr<dObject> sprite, int x, int y);
    virtual void SetSpriteSize(dPtr<dObject> sprite, int width, int height);
    virtual void SetSpriteBitmap(dPtr<dObject> sprite, dPtr<dObject> bitmap);
    virtual void SetSpriteMouseHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler);
    virtual void SetSpriteMoveHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler);
    virtual void SetSpriteKeyHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler);
    virtual void SetSpriteEventHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler);
    virtual bool SetSpriteCapture(dPtr<dObject> sprite, bool on);
    virtual void SetSpriteVisible(dPtr<dObject> sprite, bool visible);
    virtual int GetSpriteMouseX(dPtr<dObject> sprite);
    virtual int GetSpriteMouseY(dPtr<dObject> sprite);
    virtual void SetSpriteCursorStyle(dPtr<dObject> sprite, int style);
    virtual void SetSpriteAlpha(dPtr<dObject> sprite, int alpha);
    virtual void SetSpriteColorTransform(dPtr<dObject> sprite, int brightness, int contrast,
                                         int saturation, int hue);
    virtual bool Reserved2(dPtr<dObject> sprite, int value);
    virtual void ApplySpriteCircleMask(dPtr<dObject> sprite);
    // A zero width or height removes the sprite's bitmap.
    virtual void CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height);
    virtual dPtr<dBitmapData> GetSpriteBitmap(dPtr<dObject> sprite);
    virtual void DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                              int db, int sl, int st, int sr, int sb, dPtr<dRect> clip);
    virtual void DrawToSprite2(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                               int db, int sl, int st, int sr, int sb, dPtr<dRect> clip);
    virtual void SetSpriteText(dPtr<dObject> sprite, int a, String text, int b, int c,
                               dPtr<dBitmapDataFunction> callback, dPtr<dObject> object, int d);
    virtual void ClearSpriteText(dPtr<dObject> sprite);
    virtual void SetSpriteTextSelection(dPtr<dObject> sprite, int begin, int end);
    virtual int GetSpriteTextSelectionBegin(dPtr<dObject> sprite);
    virtual int GetSpriteTextSelectionEnd(dPtr<dObject> sprite);
    virtual void Reserved3(dPtr<dObject> sprite, int value);

    // ---- Bitmaps (0xAARRGGBB, straight alpha, rows top first) -----------------------------
    // With a bitmap given, that bitmap is resized and filled in place and returned.
    virtual dPtr<dObject> CreateBitmap(dPtr<dObject> bitmap, int width, int height, int fill);
    virtual void FillBitmap(dPtr<dObject> bitmap, int colour);
    // Completion or error (404: no such image, or unreadable) may be reported before returning.
    virtual void LoadBitmapByName(dPtr<dObject> bitmap, String name, dPtr<dLoadFunction> onComplete,
                                  dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError);
    virtual void LoadBitmapFromBytes(dPtr<dObject> bitmap, dPtr<dObject> bytes,
                                     dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onError);
    virtual void DrawBitmapText(dPtr<dObject> bitmap, int a, String text, int b, int c,
                                dPtr<dBitmapDataFunction> callback, dPtr<dObject> object);
    // Source rectangle scaled into the destination rectangle, blended by the source's alpha,
    // only inside the clip when one is given.
    virtual void DrawBitmap(dPtr<dObject> destination, dPtr<dObject> source, int dl, int dt, int dr,
                            int db, int sl, int st, int sr, int sb, dPtr<dRect> clip);
    virtual void DrawBitmapRotated(dPtr<dObject> destination, dPtr<dObject> source, float radians,
                                   bool flagA, bool flagB);
    virtual void Reserved4(dPtr<dObject> bitmap, dPtr<dObject> source, int a, int b);
    virtual int GetBitmapWidth(dPtr<dObject> bitmap);
    virtual int GetBitmapHeight(dPtr<dObject> bitmap);
    virtual dPtr<dRect> GetBitmapRect(dPtr<dObject> bitmap);
    virtual dPtr<dVector<int>> GetBitmapPixels(dPtr<dObject> bitmap, int x, int y, int width,
                                               int height);
    virtual void SetBitmapPixels(dPtr<dObject> bitmap, dPtr<dVector<int>> pixels, int x, int y,
                                 int width, int height);
    virtual dPtr<dObject> Reserved5(dPtr<dObject> bitmap, int a, int b, int c, int d);
    virtual void Reserved6(dPtr<dObject> bitmap, dPtr<dObject> object, int a, int b, int c, int d);
    virtual void ApplyBitmapColorTransform(dPtr<dObject> bitmap, int brightness, int contrast,
                                           int saturation, int hue);

    // ---- Platform maps (no framework class uses them) -------------------------------------
    virtual dPtr<dObject> CreateMap();
    virtual void MapSet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> value);
    virtual dPtr<dObject> MapGet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> fallback);
    virtual dPtr<dObject> Reserved7(dPtr<dObject> map);
    virtual dPtr<dObject> Reserved8(dPtr<dObject> map, dPtr<dObject> object);
    virtual dPtr<dObject> Reserved9(dPtr<dObject> map, dPtr<dObject> object);
    virtual void Reserved10(dPtr<dObject> map, dPtr<dObject> object);
    virtual dPtr<dObject> Reserved11(dPtr<dObject> map, dPtr<dObject> object);
    virtual dPtr<dObject> Reserved12(dPtr<dObject> map, dPtr<dObject> object);
    virtual int GetMapLength(dPtr<dObject> map);
    virtual void Reserved13(dPtr<dObject> map);

    // ---- Byte arrays (big-endian until changed) ---------------------------------------------
    virtual dPtr<dObject> CreateByteArray();
    virtual int ReadByte(dPtr<dObject> bytes);
    virtual int ReadUnsignedByte(dPtr<dObject> bytes);
    virtual int ReadShort(dPtr<dObject> bytes);
    virtual int ReadUnsignedShort(dPtr<dObject> bytes);
    virtual int ReadInt(dPtr<dObject> bytes);
    virtual float ReadFloat(dPtr<dObject> bytes);
    virtual double ReadDouble(dPtr<dObject> bytes);
    virtual String ReadString(dPtr<dObject> bytes, int count, int flag);
    virtual String ReadAllAsString(dPtr<dObject> bytes);
    virtual dPtr<dObject> ReadBytes(dPtr<dObject> bytes, int count);
    virtual void WriteByte(dPtr<dObject> bytes, int value);
    virtual void WriteShort(dPtr<dObject> bytes, int value);
    virtual void WriteInt(dPtr<dObject> bytes, int value);
    virtual void WriteUnsignedInt(dPtr<dObject> bytes, int value);
    virtual void WriteDouble(dPtr<dObject> bytes, double value);
    virtual void WriteString(dPtr<dObject> bytes, String text, int a, int b);
    virtual void WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count);
    virtual int GetPosition(dPtr<dObject> bytes);
    virtual int GetLength(dPtr<dObject> bytes);
    virtual int GetBytesAvailable(dPtr<dObject> bytes);
    virtual int GetEndian(dPtr<dObject> bytes);
    virtual void SetPosition(dPtr<dObject> bytes, int position);
    virtual void SetEndian(dPtr<dObject> bytes, int endian);
    virtual void LoadBytes(dPtr<dObject> bytes, String name, dPtr<dLoadFunction> onComplete,
                           dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError);
    virtual void Reserved14(dPtr<dObject> bytes);
    virtual void Reserved15(dPtr<dObject> bytes);

    // ---- Timers and clock -------------------------------------------------------------------
    virtual dPtr<dObject> StartTimer(int milliseconds, dPtr<dTimerFunction> function);
    virtual void StopTimer(dPtr<dObject> timer);
    // Milliseconds of a clock that only moves forward (and may wrap).
    virtual int GetTimer();

    // ---- Reserved object operations -------------------------------------------------------
    virtual void Reserved16(int value);
    virtual void Reserved17(dPtr<dObject> a, String text, dPtr<dObject> b, dPtr<dObject> c);
    virtual void Reserved18(dPtr<dObject> a, dPtr<dObject> b);
    virtual dPtr<dObject> Reserved19();
    virtual void Reserved20(dPtr<dObject> a, String text, int value);
    virtual int Reserved21(dPtr<dObject> a, int b, int c);
    virtual void Reserved22(dPtr<dObject> a, dPtr<dObject> b, dPtr<dObject> c);
    virtual void Reserved23(dPtr<dObject> a, int value, dPtr<dObject> b);

    // ---- Text services (character indexes count UTF-8 characters; IndexOf counts bytes) -----
    virtual int StringIndexOf(const String& text, const String& needle, int start);
    // The UTF-16 code of the character at index; 0 outside the text (Split relies on that).
    virtual int StringCharCodeAt(const String& text, int index, int flag);
    virtual String StringFromCharCode(int code, int flag);
    virtual String StringCharAt(const String& text, int index);
    virtual int StringLength(const String& text);
    virtual int StringToInt(const String& text);
    virtual float StringToFloat(const String& text);
    // Radix 10: decimal; 16: lower-case hex of the 32-bit pattern; other radixes: "".
    virtual String IntToString(int value, int radix);
    virtual String FloatToString(float value);

    // ---- Reserved text and number operations ----------------------------------------------
    virtual void Reserved24(int a, int b);
    virtual String Reserved25(const String& text);
    virtual String Reserved26(const String& text);
    virtual float Reserved27();
    virtual float Reserved28(float value);
    virtual float Reserved29(float value);
    virtual float Reserved30(float value);
    virtual float Reserved31(float value);
    virtual float Reserved32(float value);
    virtual float Reserved33(float value);
    virtual float Reserved34(float value);
    virtual float Reserved35(float a, float b);
    virtual dPtr<dObject> Reserved36();
    virtual bool Reserved37(dPtr<dObject> object, String a, String b, String c, String d,
                            int value);
    virtual bool Reserved38(dPtr<dObject> object, String a, String b);
    virtual bool Reserved39(dPtr<dObject> object, String a, dVector<String> texts,
                            dVector<int> numbers, String b);
    virtual bool Reserved40(dPtr<dObject> object, String text);
    virtual bool Reserved41(dPtr<dObject> object, String text);
    virtual int Reserved42(dPtr<dObject> object);
    virtual dVector<String> Reserved43(dPtr<dObject> object);
    virtual String Reserved44(dPtr<dObject> object, String a, String b, String c);
    virtual dVector<String> Reserved45(dPtr<dObject> object, dVector<String> texts, String a,
                                       String b);
    virtual bool Reserved46(dPtr<dObject> object, String a, String b, String c);
    virtual bool Reserved47(dPtr<dObject> object, dVector<String> a, dVector<String> b,
                            String text);
    virtual String Reserved48(dPtr<dObject> object);
    virtual int Reserved49(String text, int a, int b, int c, int d);
    virtual void Reserved50(int a, int b);
    virtual void Reserved51(int value);

protected:
    dInterface() = default;
    dInterface(const dInterface&) = default;
    dInterface& operator=(const dInterface&) = default;
    ~dInterface() = default;
};

// The one platform, installed by the application before any framework object is made.
extern dInterface* g_interface;
