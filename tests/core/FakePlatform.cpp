/*
 * Implements the platform interface for tests by logging calls as text and returning small fixed
 * answers. An operation builds its line with Call, which joins the arguments through the Text
 * overloads, and tests compare that line exactly. Objects made here carry a name such as s1 or b2
 * plus the few fields that later calls read back, for example a bitmap's size or an array's byte
 * order. The text functions do real work instead and are not logged, so strings behave while other
 * calls are being checked. ExpectForwarded at the end runs a table of calls against the log.
 */
#include "FakePlatform.h"

#include "TextConversion.h"
#include "dBitmapData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

std::string Text(int value) {
    return std::to_string(value);
}
// Without its own overload a bool would be promoted to int and logged as 1 or 0.
std::string Text(bool value) {
    return value ? "true" : "false";
}
// %g drops trailing zeros, so 0.5f is logged as "0.5", where std::to_string would give "0.500000".
std::string Text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}
std::string Text(const String& value) {
    return std::string("'") + value.CStr() + "'";
}
// Accepts a pointer to any object type and converts it for Name, so handlers, rectangles and
// vectors can be passed to Call without overloads of their own.
template <class T> std::string Text(const dPtr<T>& object) {
    return FakePlatform::Name(dPtr<dObject>(object));
}

// Needed by the template below: its test is an ordinary if, so Join(rest...) is compiled even when
// rest is empty.
std::string Join() {
    return std::string();
}
template <class First, class... Rest> std::string Join(const First& first, const Rest&... rest) {
    std::string text = Text(first);
    // The separator goes in only when something follows, so two arguments give "b1, 7" with no
    // trailing comma.
    if (sizeof...(rest) > 0)
        text += ", " + Join(rest...);
    return text;
}

template <class... Args> std::string Call(const char* name, const Args&... args) {
    return std::string(name) + "(" + Join(args...) + ")";
}

// The cast is unchecked, so the object must be one that Make created. A handle such as dBitmapData
// has to be unwrapped to its platform object first.
FakePlatform::Object* AsFake(const dPtr<dObject>& object) {
    return static_cast<FakePlatform::Object*>(object.Get());
}

// Length of a UTF-8 character from its lead byte; 0 for a byte that cannot lead.
int LeadLength(unsigned char b) {
    if (b < 0x80)
        return 1;
    if (b >= 0xC0 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF7)
        return 4;
    // Reached by continuation bytes, 0x80 to 0xBF, and by 0xF8 and above. The scan in
    // CharacterBytes takes 0 as its signal to stop.
    return 0;
}

// The bytes of the index-th character, through the String's offset cache; empty outside.
std::string CharacterBytes(const String& text, int index) {
    if (index < 0)
        return std::string();
    const char* bytes = text.CStr();
    // The cache belongs to the string and maps a character index to the byte where that character
    // starts, so walking a string by index does not rescan it at each step.
    std::vector<int>& offsets = text.CharOffsetCache();
    // Scans again when the cache is too short for this index. A lookup past the end therefore
    // repeats the whole scan, as the list cannot grow far enough.
    if (static_cast<int>(offsets.size()) <= index) {
        offsets.clear();
        // For "aé", bytes 61 C3 A9, the offsets become 0 and 1: the first character moves p by 1,
        // the second by 2, and the terminator at 3 ends the loop.
        for (int p = 0; bytes[p] != 0;) {
            const int length = LeadLength(static_cast<unsigned char>(bytes[p]));
            // Characters after a byte that cannot lead are treated as absent, so the text seems to
            // end there.
            if (length == 0)
                break;
            offsets.push_back(p);
            p += length;
            if (static_cast<int>(std::strlen(bytes)) < p)
                break;
        }
        if (static_cast<int>(offsets.size()) <= index)
            return std::string();
    }
    const int begin = offsets[static_cast<size_t>(index)];
    return std::string(bytes + begin,
                       static_cast<size_t>(LeadLength(static_cast<unsigned char>(bytes[begin]))));
}

} // namespace

std::string FakePlatform::Name(const dPtr<dObject>& object) {
    // Tested first because a dynamic_cast of null also gives null, and a missing object would then
    // be logged as "obj".
    if (!object)
        return "null";
    // Tells the fake's own objects, which have a name, from everything else a test may pass in.
    if (auto* fake = dynamic_cast<Object*>(object.Get()))
        return fake->name;
    return "obj";
}

// A callback may refer back to its timer, and counted pointers would then keep both alive.
// Dropping the callbacks breaks such a ring; this body runs before the timers list itself is
// destroyed.
FakePlatform::~FakePlatform() {
    for (const dPtr<Object>& timer : timers)
        timer->timerFunction.Release();
}

dPtr<FakePlatform::Object> FakePlatform::Make(char kind) {
    // The serial is shared by all kinds and raised before use, so a sprite and then a bitmap are
    // s1 and b2. Making one more object early in a test renames those that follow.
    return MakePtr<Object>(std::string(1, kind) + std::to_string(++m_serial));
}

// Fires a timer by hand, as no clock runs here. The stopped mark is not consulted, so a test can
// deliver a late tick, but the timer must still hold its callback.
void FakePlatform::Tick(const dPtr<dObject>& timer, int count) {
    Object* fake = AsFake(timer);
    fake->timerFunction->OnTimer(timer, count);
}

// ---- Sprites ----------------------------------------------------------------------------------

dPtr<dObject> FakePlatform::CreateSprite() {
    return Make('s');
}
void FakePlatform::AddSpriteChild(dPtr<dObject> sprite, dPtr<dObject> parent, int index) {
    Log(Call("AddSpriteChild", sprite, parent, index));
}
void FakePlatform::RemoveSpriteFromParent(dPtr<dObject> sprite) {
    Log(Call("RemoveSpriteFromParent", sprite));
}
void FakePlatform::SetSpritePosition(dPtr<dObject> sprite, int x, int y) {
    Log(Call("SetSpritePosition", sprite, x, y));
}
void FakePlatform::SetSpriteSize(dPtr<dObject> sprite, int width, int height) {
    Log(Call("SetSpriteSize", sprite, width, height));
}
void FakePlatform::SetSpriteBitmap(dPtr<dObject> sprite, dPtr<dObject> bitmap) {
    Log(Call("SetSpriteBitmap", sprite, bitmap));
}
void FakePlatform::SetSpriteMouseHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    Log(Call("SetSpriteMouseHandler", sprite, handler));
}
void FakePlatform::SetSpriteMoveHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    Log(Call("SetSpriteMoveHandler", sprite, handler));
}
void FakePlatform::SetSpriteKeyHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    Log(Call("SetSpriteKeyHandler", sprite, handler));
}
void FakePlatform::SetSpriteEventHandler(dPtr<dObject> sprite, dPtr<dSpriteFunction> handler) {
    Log(Call("SetSpriteEventHandler", sprite, handler));
}
bool FakePlatform::SetSpriteCapture(dPtr<dObject> sprite, bool on) {
    Log(Call("SetSpriteCapture", sprite, on));
    // True, where the interface's default is false, so a test can tell that the answer came from
    // the platform.
    return true;
}
void FakePlatform::SetSpriteVisible(dPtr<dObject> sprite, bool visible) {
    Log(Call("SetSpriteVisible", sprite, visible));
}
int FakePlatform::GetSpriteMouseX(dPtr<dObject> sprite) {
    Log(Call("GetSpriteMouseX", sprite));
    // Differs from the 32 returned for y, so a handle that mixes up the two axes is caught. The
    // selection's 3 and 7 work the same way.
    return 31;
}
int FakePlatform::GetSpriteMouseY(dPtr<dObject> sprite) {
    Log(Call("GetSpriteMouseY", sprite));
    return 32;
}
void FakePlatform::SetSpriteCursorStyle(dPtr<dObject> sprite, int style) {
    Log(Call("SetSpriteCursorStyle", sprite, style));
}
void FakePlatform::SetSpriteAlpha(dPtr<dObject> sprite, int alpha) {
    Log(Call("SetSpriteAlpha", sprite, alpha));
}
void FakePlatform::SetSpriteColorTransform(dPtr<dObject> sprite, int brightness, int contrast,
                                           int saturation, int hue) {
    Log(Call("SetSpriteColorTransform", sprite, brightness, contrast, saturation, hue));
}
bool FakePlatform::Reserved2(dPtr<dObject> sprite, int value) {
    Log(Call("Reserved2", sprite, value));
    return true;
}
void FakePlatform::ApplySpriteCircleMask(dPtr<dObject> sprite) {
    Log(Call("ApplySpriteCircleMask", sprite));
}
void FakePlatform::CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) {
    Log(Call("CreateSpriteBitmap", sprite, width, height));
}
void FakePlatform::DrawToSprite(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                                int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    Log(Call("DrawToSprite", sprite, source, dl, dt, dr, db, sl, st, sr, sb, clip));
}
void FakePlatform::DrawToSprite2(dPtr<dObject> sprite, dPtr<dObject> source, int dl, int dt, int dr,
                                 int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    Log(Call("DrawToSprite2", sprite, source, dl, dt, dr, db, sl, st, sr, sb, clip));
}
void FakePlatform::SetSpriteText(dPtr<dObject> sprite, int a, String text, int b, int c,
                                 dPtr<dBitmapDataFunction> callback, dPtr<dObject> object, int d) {
    Log(Call("SetSpriteText", sprite, a, text, b, c, callback, object, d));
}
void FakePlatform::ClearSpriteText(dPtr<dObject> sprite) {
    Log(Call("ClearSpriteText", sprite));
}
void FakePlatform::SetSpriteTextSelection(dPtr<dObject> sprite, int begin, int end) {
    Log(Call("SetSpriteTextSelection", sprite, begin, end));
}
int FakePlatform::GetSpriteTextSelectionBegin(dPtr<dObject> sprite) {
    Log(Call("GetSpriteTextSelectionBegin", sprite));
    return 3;
}
int FakePlatform::GetSpriteTextSelectionEnd(dPtr<dObject> sprite) {
    Log(Call("GetSpriteTextSelectionEnd", sprite));
    return 7;
}
void FakePlatform::Reserved3(dPtr<dObject> sprite, int value) {
    Log(Call("Reserved3", sprite, value));
}

// ---- Bitmaps ----------------------------------------------------------------------------------

dPtr<dObject> FakePlatform::CreateBitmap(dPtr<dObject> bitmap, int width, int height, int fill) {
    // A bitmap passed in is reused, so everyone holding it sees the new size; a new one is made
    // only for null.
    dPtr<dObject> target = bitmap ? bitmap : dPtr<dObject>(Make('b'));
    // Logs the argument and not the target, so a first creation reads "CreateBitmap(null, ...)"
    // and a resize "CreateBitmap(b1, ...)".
    Log(Call("CreateBitmap", bitmap, width, height, fill));
    AsFake(target)->width = width;
    AsFake(target)->height = height;
    AsFake(target)->fill = fill;
    return target;
}
void FakePlatform::FillBitmap(dPtr<dObject> bitmap, int colour) {
    Log(Call("FillBitmap", bitmap, colour));
    AsFake(bitmap)->fill = colour;
}
void FakePlatform::LoadBitmapByName(dPtr<dObject> bitmap, String name,
                                    dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onProgress,
                                    dPtr<dLoadFunction> onError) {
    Log(Call("LoadBitmapByName", bitmap, name, onComplete, onProgress, onError));
    // Like the Windows platform: answered before returning, with a null object.
    if (images.count(name.CStr())) {
        if (onComplete)
            onComplete->OnComplete(nullptr);
    } else if (onError) {
        onError->OnError(nullptr, 404);
    }
}
void FakePlatform::LoadBitmapFromBytes(dPtr<dObject> bitmap, dPtr<dObject> bytes,
                                       dPtr<dLoadFunction> onComplete,
                                       dPtr<dLoadFunction> onError) {
    Log(Call("LoadBitmapFromBytes", bitmap, bytes, onComplete, onError));
    // Never fails: the bytes are not looked at and onError is only logged.
    if (onComplete)
        onComplete->OnComplete(nullptr);
}
void FakePlatform::DrawBitmapText(dPtr<dObject> bitmap, int a, String text, int b, int c,
                                  dPtr<dBitmapDataFunction> callback, dPtr<dObject> object) {
    Log(Call("DrawBitmapText", bitmap, a, text, b, c, callback, object));
}
void FakePlatform::DrawBitmap(dPtr<dObject> destination, dPtr<dObject> source, int dl, int dt,
                              int dr, int db, int sl, int st, int sr, int sb, dPtr<dRect> clip) {
    Log(Call("DrawBitmap", destination, source, dl, dt, dr, db, sl, st, sr, sb, clip));
}
void FakePlatform::DrawBitmapRotated(dPtr<dObject> destination, dPtr<dObject> source, float radians,
                                     bool flagA, bool flagB) {
    Log(Call("DrawBitmapRotated", destination, source, radians, flagA, flagB));
}
void FakePlatform::Reserved4(dPtr<dObject> bitmap, dPtr<dObject> source, int a, int b) {
    Log(Call("Reserved4", bitmap, source, a, b));
}
// Size queries are not logged, so a test can check width and height without disturbing the last
// entry.
int FakePlatform::GetBitmapWidth(dPtr<dObject> bitmap) {
    return AsFake(bitmap)->width;
}
int FakePlatform::GetBitmapHeight(dPtr<dObject> bitmap) {
    return AsFake(bitmap)->height;
}
dPtr<dVector<int>> FakePlatform::GetBitmapPixels(dPtr<dObject> bitmap, int x, int y, int width,
                                                 int height) {
    // The area shows up in the log alone; the vector returned is new and empty whatever size was
    // asked for.
    Log(Call("GetBitmapPixels", bitmap, x, y, width, height));
    return MakePtr<dVector<int>>();
}
void FakePlatform::SetBitmapPixels(dPtr<dObject> bitmap, dPtr<dVector<int>> pixels, int x, int y,
                                   int width, int height) {
    Log(Call("SetBitmapPixels", bitmap, pixels, x, y, width, height));
}
dPtr<dObject> FakePlatform::Reserved5(dPtr<dObject> bitmap, int a, int b, int c, int d) {
    Log(Call("Reserved5", bitmap, a, b, c, d));
    return nullptr;
}
void FakePlatform::Reserved6(dPtr<dObject> bitmap, dPtr<dObject> object, int a, int b, int c,
                             int d) {
    Log(Call("Reserved6", bitmap, object, a, b, c, d));
}
dPtr<dRect> FakePlatform::GetBitmapRect(dPtr<dObject> bitmap) {
    Log(Call("GetBitmapRect", bitmap));
    // Reads the fields directly rather than through the handle, so one request leaves one log
    // line. The rectangle starts at 0, 0.
    return MakePtr<dRect>(0, 0, AsFake(bitmap)->width, AsFake(bitmap)->height);
}
void FakePlatform::ApplyBitmapColorTransform(dPtr<dObject> bitmap, int brightness, int contrast,
                                             int saturation, int hue) {
    Log(Call("ApplyBitmapColorTransform", bitmap, brightness, contrast, saturation, hue));
}

// ---- Byte arrays ------------------------------------------------------------------------------

dPtr<dObject> FakePlatform::CreateByteArray() {
    return Make('a');
}
int FakePlatform::ReadByte(dPtr<dObject> bytes) {
    Log(Call("ReadByte", bytes));
    // Negative on purpose of the check: a handle that treated the byte as unsigned would return
    // 249.
    return -7;
}
String FakePlatform::ReadString(dPtr<dObject> bytes, int count, int flag) {
    Log(Call("ReadString", bytes, count, flag));
    return String("text");
}
dPtr<dObject> FakePlatform::ReadBytes(dPtr<dObject> bytes, int count) {
    Log(Call("ReadBytes", bytes, count));
    // A new array for each call, with its own name, so a test can see which object a wrapper ended
    // up holding. The count is logged but changes nothing in the result.
    return Make('a');
}
void FakePlatform::WriteString(dPtr<dObject> bytes, String text, int a, int b) {
    Log(Call("WriteString", bytes, text, a, b));
}
void FakePlatform::WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count) {
    Log(Call("WriteBytes", bytes, source, count));
}
int FakePlatform::GetEndian(dPtr<dObject> bytes) {
    // Not logged, unlike SetEndian, so copying the order from one array to another leaves a single
    // entry.
    return AsFake(bytes)->endian;
}
void FakePlatform::SetPosition(dPtr<dObject> bytes, int position) {
    Log(Call("SetPosition", bytes, position));
}
void FakePlatform::SetEndian(dPtr<dObject> bytes, int endian) {
    Log(Call("SetEndian", bytes, endian));
    AsFake(bytes)->endian = endian;
}
void FakePlatform::LoadBytes(dPtr<dObject> bytes, String name, dPtr<dLoadFunction> onComplete,
                             dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) {
    Log(Call("LoadBytes", bytes, name, onComplete, onProgress, onError));
}
void FakePlatform::Reserved14(dPtr<dObject> bytes) {
    Log(Call("Reserved14", bytes));
}

// ---- Timers -----------------------------------------------------------------------------------

dPtr<dObject> FakePlatform::StartTimer(int milliseconds, dPtr<dTimerFunction> function) {
    dPtr<Object> timer = Make('t');
    // The new timer's name is added after the arguments, as in "StartTimer(10, obj) -> t1", so a
    // test can match a timer to its start. This has to run before the move below, which would
    // leave function empty.
    Log(Call("StartTimer", milliseconds, function) + " -> " + timer->name);
    timer->timerFunction = std::move(function);
    // Keeps the timer reachable after the caller drops it, both for tests and for the destructor's
    // clean-up.
    timers.push_back(timer);
    return timer;
}
void FakePlatform::StopTimer(dPtr<dObject> timer) {
    Log(Call("StopTimer", timer));
    AsFake(timer)->stopped = true;
    // Optional, so that tests can cover a platform that lets go of the callback on stopping as
    // well as one that keeps it. The timer object remains in the list in both cases.
    if (dropCallbackOnStop)
        AsFake(timer)->timerFunction.Release();
}

// ---- Text -------------------------------------------------------------------------------------

int FakePlatform::StringIndexOf(const String& text, const String& needle, int start) {
    // Start and result are byte positions, while StringCharAt and StringLength count characters.
    // In "éa" the "a" is found at 2.
    const std::string bytes = text.CStr();
    if (start < 0)
        start = 0;
    // A start equal to the size is let through: an empty needle is then found at the very end, and
    // a longer one gives -1.
    if (start > static_cast<int>(bytes.size()))
        return -1;
    const size_t at = bytes.find(needle.CStr(), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int FakePlatform::StringCharCodeAt(const String& text, int index, int) {
    const std::u16string units = Utf8ToUtf16(CharacterBytes(text, index).c_str());
    // Gives one UTF-16 unit, so a character above U+FFFF answers with the first half of its pair.
    // An index outside the text gives 0, the same as no character.
    return units.empty() ? 0 : units[0];
}

String FakePlatform::StringFromCharCode(int code, int flag) {
    if (flag != 0)
        return String("");
    // Keeps the low eight bits as a single byte: 65 gives "A", and so does 321, which is 256 + 65.
    // Code 0 gives an empty string.
    const char bytes[2] = {static_cast<char>(code & 0xFF), 0};
    return String(bytes);
}

String FakePlatform::StringCharAt(const String& text, int index) {
    return String(CharacterBytes(text, index));
}

int FakePlatform::StringLength(const String& text) {
    int count = 0;
    // Asks for characters until one comes back empty. The first call fills the offset cache, and
    // the last one, at the index equal to the length, scans once more and finds nothing.
    while (!CharacterBytes(text, count).empty())
        ++count;
    return count;
}

int FakePlatform::StringToInt(const String& text) {
    const char* p = text.CStr();
    // The range from tab to carriage return covers codes 9 to 13, which includes newline, vertical
    // tab and form feed.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    // Takes one sign at most, so "+-5" stops at the second sign and gives 0, as does text without
    // digits.
    if (*p == '-' || *p == '+')
        ++p;
    long long value = 0;
    // Stops adding once value has passed INT_MAX but still steps over the remaining digits. The
    // largest possible value is INT_MAX * 10 + 9, which fits in a long long, so long input cannot
    // overflow.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
    // The sign is applied before the limits are tested, so "-2147483648" comes through exactly
    // while "2147483648" becomes 2147483647.
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

String FakePlatform::IntToString(int value, int radix) {
    // The longest result is "-2147483648", 11 characters and the terminator, so 16 is enough.
    char buffer[16];
    if (radix == 10)
        std::snprintf(buffer, sizeof buffer, "%d", value);
    else if (radix == 16)
        std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
    else
        return String("");
    return String(buffer);
}

// Runs each case and requires exactly one log line, equal to the expected text, with the counts of
// the held objects unchanged. The held pointers are plain ones, so the caller must keep those
// objects alive throughout.
void ExpectForwarded(FakePlatform& platform, const std::vector<ForwardCase>& cases,
                     const std::vector<const dObject*>& held) {
    for (const ForwardCase& c : cases) {
        // Counts are taken afresh for each case and compared as differences, so an object may have
        // other owners before the call.
        std::vector<int> counts;
        for (const dObject* object : held)
            counts.push_back(object->RefCount());
        // Clearing per case drops lines from setup and from the case before, so a failure points
        // at one call.
        platform.log.clear();
        c.call();
        EXPECT_EQ(platform.log, std::vector<std::string>{c.expected});
        // Runs after the call has returned, when its by-value arguments are gone, so a changed
        // count means that something kept or lost a reference.
        for (size_t i = 0; i < held.size(); ++i)
            EXPECT_EQ(held[i]->RefCount(), counts[i]) << c.expected << ", object " << i;
    }
}
