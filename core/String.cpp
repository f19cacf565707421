/*
 * Keeps text as bytes plus a null flag, and drops the cached character offsets whenever the bytes
 * change, since they describe the old ones. Copying, comparing and joining text work on the bytes
 * alone, while number conversion, character access and searching go through the platform, which
 * must be installed by then. Null stays distinct from empty until something is appended; then it
 * turns into the word "null".
 */
#include "String.h"

#include "dInterface.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace {

const char kNullText[] = "null";

dInterface& Platform() {
    assert(g_interface && "the platform must be installed before any text is used");
    return *g_interface;
}

} // namespace

// ---- Construction and assignment -------------------------------------------------------------

String::String(const char* text) {
    Assign(text);
}

String::String(const std::string& bytes) {
    Assign(bytes);
}

// Unlike the constructors from text, this one needs the installed platform, which does the
// conversion.
String::String(int value) {
    Assign(FromInt(value));
}

// The base is built afresh, not copied, and the offsets are left out, so the copy builds its own
// when they are needed.
String::String(const String& other) : dObject(), m_bytes(other.m_bytes), m_isNull(other.m_isNull) {}

String::String(String&& other) noexcept
    : dObject(), m_bytes(std::move(other.m_bytes)), m_isNull(other.m_isNull) {
    // A moved-from std::string holds unspecified bytes, so the source is reset to a proper null
    // String with no stale offsets.
    other.m_bytes.clear();
    other.m_isNull = true;
    other.m_charOffsets.clear();
}

String& String::operator=(const String& other) {
    Assign(other);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    // Without this test, moving a String into itself would end with its own text cleared below.
    if (this != &other) {
        m_charOffsets.clear();
        m_bytes = std::move(other.m_bytes);
        m_isNull = other.m_isNull;
        other.m_bytes.clear();
        other.m_isNull = true;
        other.m_charOffsets.clear();
    }
    return *this;
}

String& String::operator=(const char* text) {
    Assign(text);
    return *this;
}

String& String::operator=(const std::string& bytes) {
    Assign(bytes);
    return *this;
}

// Every assignment takes its copy before touching this String, so a source that is this
// String, or points into its bytes, is read intact.
void String::Assign(const String& other) {
    std::string bytes = other.m_bytes;
    const bool isNull = other.m_isNull;
    m_charOffsets.clear();
    m_bytes.swap(bytes);
    m_isNull = isNull;
}

void String::Assign(const char* text) {
    m_charOffsets.clear();
    // A null pointer makes the null String, whereas "" makes an empty, non-null one.
    if (!text) {
        m_bytes.clear();
        m_isNull = true;
        return;
    }
    std::string bytes(text);
    m_bytes.swap(bytes);
    m_isNull = false;
}

void String::Assign(const std::string& bytes) {
    // Text ends at its first NUL, as everywhere the bytes are read back through CStr.
    Assign(bytes.c_str());
}

dPtr<String> String::Clone() const {
    return MakePtr<String>(*this);
}

// ---- Building texts ----------------------------------------------------------------------------

void String::BecomeNullTextIfNull() {
    // The flag has to go along with the change of bytes, or the text would still count as null.
    // Appending "a" to the null String gives "nulla".
    if (m_isNull) {
        m_bytes = kNullText;
        m_isNull = false;
    }
}

void String::Append(const String& other) {
    const std::string tail = other.m_isNull ? std::string(kNullText) : other.m_bytes;
    m_charOffsets.clear();
    BecomeNullTextIfNull();
    m_bytes += tail;
}

void String::Append(const char* text) {
    // Copied before the bytes change, because text may point into this String, as in
    // s.Append(s.CStr()).
    const std::string tail = text ? std::string(text) : std::string(kNullText);
    m_charOffsets.clear();
    BecomeNullTextIfNull();
    m_bytes += tail;
}

void String::Append(int value) {
    Append(FromInt(value));
}

String String::Concat(const String& first, const String& second) {
    String result(first);
    result.Append(second);
    return result;
}

String String::Concat(const char* text) const {
    String result(*this);
    result.Append(text);
    return result;
}

String String::Concat(int value) const {
    String result(*this);
    result.Append(value);
    return result;
}

// The pointer leads into this String's own bytes, so it holds only until the text changes or the
// String is destroyed.
const char* String::CStr() const {
    return m_isNull ? kNullText : m_bytes.c_str();
}

// ---- Comparing ---------------------------------------------------------------------------------

String String::ToString() const {
    return *this;
}

bool String::Equals(const String& other) const {
    // The flags decide first: null and empty both have no bytes and would otherwise compare equal.
    if (m_isNull || other.m_isNull)
        return m_isNull == other.m_isNull;
    return m_bytes == other.m_bytes;
}

bool String::Equals(const char* text) const {
    // A null pointer matches only the null String. The text "null" does not match it, although
    // CStr reads the same.
    if (m_isNull || !text)
        return m_isNull && !text;
    return std::strcmp(m_bytes.c_str(), text) == 0;
}

// ---- Character services ------------------------------------------------------------------------

String String::CharAt(int index) const {
    return Platform().StringCharAt(*this, index);
}

// An empty text answers -1 at once, even for an empty needle; a null one is still passed to the
// platform.
int String::IndexOf(const String& needle) const {
    if (!m_isNull && m_bytes.empty())
        return -1;
    return Platform().StringIndexOf(*this, needle, 0);
}

int String::ToInt() const {
    return Platform().StringToInt(*this);
}

String String::FromInt(int value) {
    return Platform().IntToString(value, 10);
}

String String::FromCharCode(int code, int flag) {
    return Platform().StringFromCharCode(code, flag);
}

String String::FromCharCode(int code) {
    return FromCharCode(code, 1);
}
