#pragma once

#include <memory>
#include <string>

// UTF-16 <-> UTF-8 for the 16-bit range only, with fixed tolerances: surrogates are encoded one
// unit at a time, four-byte sequences vanish, and a line break inside a three-byte sequence is
// stepped over (text that was wrapped mid-character).

// Writes the UTF-8 bytes of the NUL-terminated `text` and a terminating NUL into a new buffer;
// `byteCount` receives the bytes written before the NUL. Never fails.
std::unique_ptr<char[]> Utf16ToUtf8Buffer(const char16_t* text, int& byteCount);
// The bytes of Utf16ToUtf8Buffer up to the first NUL.
std::string Utf16ToUtf8(const char16_t* text);
std::string Utf16ToUtf8(const std::u16string& text);

// Decodes the NUL-terminated bytes into a new buffer of units ending in a 0 unit; `byteCount`
// receives 2 x (units written, terminator included). False when a continuation byte is missing;
// `units` is then left empty.
bool Utf8ToUtf16Buffer(const char* text, std::unique_ptr<char16_t[]>& units, int& byteCount);
// The units up to the first 0 unit; the empty text when the decoding fails.
std::u16string Utf8ToUtf16(const char* text);
