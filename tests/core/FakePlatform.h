#pragma once

#include "String.h"
#include "dInterface.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// A platform for the core's tests. Its text services are plain UTF-8 walks; its platform
// objects are named ("s1", "b2", "a3", "t4") and every forwarded operation is written to
// `log` as "Operation(argument, ...)", so a test sees exactly what reached the platform.
class FakePlatform : public dInterface {
public:
    // A platform object of the fake; `name` is its kind letter and serial number.
    class Object : public dObject {
    public:
        explicit Object(std::string objectName) : name(std::move(objectName)) {}
        std::string name;
        int width{0};
        int height{0};
        int fill{0};
        dPtr<dTimerFunction> timerFunction;
        bool stopped{false};
        int endian{0};
    };

    // The log text of an argument: a fake object's name, "null", or "obj" for anything else.
    static std::string Name(const dPtr<dObject>& object);
    // Breaks the timer <-> tick wrapper <-> platform timer rings.
    ~FakePlatform();
    std::string LastCall() const { return log.empty() ? std::string() : log.back(); }

    // Delivers one tick to a timer made by StartTimer. The call goes through the timer's own
    // field, as a platform that forgets stopped timers would make it.
    void Tick(const dPtr<dObject>& timer, int count = 0);

    std::vector<std::string> log;
    std::set<std::string> images;     // names LoadBitmapByName knows
    std::vector<dPtr<Object>> timers; // every timer started, in order
    bool dropCallbackOnStop{false};   // StopTimer releases the timer's function
    int clock{0};

    // Sprites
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
    void SetSpriteCursorStyle(dPtr<dObject> sprite, int style) override;
    void SetSpriteAlpha(dPtr<dObject> sprite, int alpha) override;
    void SetSpriteColorTransform(dPtr<dObject> sprite, int brightness, int contrast, int saturation,
                                 int hue) override;
    bool Reserved2(dPtr<dObject> sprite, int value) override;
    void ApplySpriteCircleMask(dPtr<dObject> sprite) override;
    void CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) override;
    void DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr, int db,
                      int sl, int st, int sr, int sb, dPtr<dRect> clip) override;
    void DrawToSprite2(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr, int db,
                       int sl, int st, int sr, int sb, dPtr<dRect> clip) override;
    void SetSpriteText(dPtr<dObject> sprite, int a, String text, int b, int c,
                       dPtr<dBitmapDataFunction> callback, dPtr<dObject> object, int d) override;
    void ClearSpriteText(dPtr<dObject> sprite) override;
    void SetSpriteTextSelection(dPtr<dObject> sprite, int begin, int end) override;
    int GetSpriteTextSelectionBegin(dPtr<dObject> sprite) override;
    int GetSpriteTextSelectionEnd(dPtr<dObject> sprite) override;
    void Reserved3(dPtr<dObject> sprite, int value) override;

    // Bitmaps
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
    dPtr<dVector<int>> GetBitmapPixels(dPtr<dObject> bitmap, int x, int y, int width,
                                       int height) override;
    void SetBitmapPixels(dPtr<dObject> bitmap, dPtr<dVector<int>> pixels, int x, int y, int width,
                         int height) override;
    dPtr<dObject> Reserved5(dPtr<dObject> bitmap, int a, int b, int c, int d) override;
    void Reserved6(dPtr<dObject> bitmap, dPtr<dObject> object, int a, int b, int c, int d) override;
    dPtr<dRect> GetBitmapRect(dPtr<dObject> bitmap) override;
    void ApplyBitmapColorTransform(dPtr<dObject> bitmap, int brightness, int contrast,
                                   int saturation, int hue) override;

    // Byte arrays: only what the handle's own logic needs (order and position bookkeeping).
    dPtr<dObject> CreateByteArray() override;
    int ReadByte(dPtr<dObject> bytes) override;
    String ReadString(dPtr<dObject> bytes, int count, int flag) override;
    dPtr<dObject> ReadBytes(dPtr<dObject> bytes, int count) override;
    void WriteString(dPtr<dObject> bytes, String text, int a, int b) override;
    void WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count) override;
    int GetEndian(dPtr<dObject> bytes) override;
    void SetPosition(dPtr<dObject> bytes, int position) override;
    void SetEndian(dPtr<dObject> bytes, int endian) override;
    void LoadBytes(dPtr<dObject> bytes, String name, dPtr<dLoadFunction> onComplete,
                   dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) override;
    void Reserved14(dPtr<dObject> bytes) override;

    // Timers and clock
    dPtr<dObject> StartTimer(int milliseconds, dPtr<dTimerFunction> function) override;
    void StopTimer(dPtr<dObject> timer) override;
    int GetTimer() override { return clock; }

    // Text
    int StringIndexOf(const String& text, const String& needle, int start) override;
    int StringCharCodeAt(const String& text, int index, int flag) override;
    String StringFromCharCode(int code, int flag) override;
    String StringCharAt(const String& text, int index) override;
    int StringLength(const String& text) override;
    int StringToInt(const String& text) override;
    String IntToString(int value, int radix) override;

private:
    dPtr<Object> Make(char kind);
    void Log(const std::string& call) { log.push_back(call); }

    int m_serial{0};
};

// One handle operation and the platform call it must turn into.
struct ForwardCase {
    std::function<void()> call;
    std::string expected;
};

// Runs each case alone and checks that exactly its expected call reached the platform and that
// the counts of `held` (the objects the calls pass) are back where they were.
void ExpectForwarded(FakePlatform& platform, const std::vector<ForwardCase>& cases,
                     const std::vector<const dObject*>& held);

// Installs a platform as g_interface for the life of a test and puts the previous one back.
class PlatformScope {
public:
    explicit PlatformScope(dInterface& platform) : m_previous(g_interface) {
        g_interface = &platform;
    }
    ~PlatformScope() { g_interface = m_previous; }
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    dInterface* m_previous;
};

// A plain object that notes its destruction, for ownership checks.
class Probe : public dObject {
public:
    explicit Probe(int* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Probe() override {
        if (m_destroyed)
            ++*m_destroyed;
    }

private:
    int* m_destroyed;
};
