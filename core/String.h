#pragma once

#include "dObject.h"
#include "dPtr.h"

#include <string>
#include <vector>

// The framework's text: UTF-8 bytes, or the null String (distinct from the empty text, read and
// appended as "null"). Copies are deep. Character-level services (length, character at, code at)
// come from the installed platform interface and count UTF-8 characters; IndexOf counts bytes.
class String : public dObject {
public:
    String() = default;
    String(const char* text);
    String(const std::string& bytes);
    explicit String(int value);
    String(const String& other);
    String(String&& other) noexcept;
    ~String() override = default;

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text);
    String& operator=(const std::string& bytes);

    String ToString() const override;
    using dObject::Equals;
    // Same bytes, or both null; the null String never equals the empty one.
    virtual bool Equals(const String& other) const;

    void Assign(const String& other);
    void Assign(const char* text);
    void Assign(const std::string& bytes);
    dPtr<String> Clone() const;

    void Append(const String& other);
    void Append(const char* text);
    void Append(int value);
    static String Concat(const String& first, const String& second);
    String Concat(const char* text) const;
    String Concat(int value) const;

    // The NUL-terminated bytes; "null" for the null String.
    const char* CStr() const;
    bool IsNull() const { return m_isNull; }
    bool Equals(const char* text) const;

    String CharAt(int index) const;
    int IndexOf(const String& needle) const;
    int ToInt() const;
    static String FromInt(int value);
    static String FromCharCode(int code, int flag);
    static String FromCharCode(int code);

    // Byte offset of each character, built and read by the platform's character services.
    // Every change of the text empties it; it is never copied.
    std::vector<int>& CharOffsetCache() const { return m_charOffsets; }

private:
    void BecomeNullTextIfNull();

    std::string m_bytes;
    bool m_isNull{true};
    mutable std::vector<int> m_charOffsets;
};
