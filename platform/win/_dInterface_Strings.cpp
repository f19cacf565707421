#include "_dInterface.h"

#include "NumberText.h"
#include "TextConversion.h"
#include "Utf8Walk.h"

#include <string>
#include <string_view>

// Every text is read through CStr, so a null String is the four letters "null" here.

namespace {

std::string CharacterBytes(const String& text, const Utf8Walk::Span& span) {
    return std::string(text.CStr() + span.offset, static_cast<size_t>(span.length));
}

} // namespace

// ---- Characters ------------------------------------------------------------------------------

int _dInterface::StringLength(const String& text) {
    return Utf8Walk::Count(text.CStr());
}

String _dInterface::StringCharAt(const String& text, int index) {
    Utf8Walk::Span span;
    if (!Utf8Walk::Find(text, index, span))
        return String("");
    return String(CharacterBytes(text, span));
}

int _dInterface::StringCharCodeAt(const String& text, int index, int) {
    Utf8Walk::Span span;
    if (!Utf8Walk::Find(text, index, span))
        return 0;
    // Decoded as the text conversion decodes, so characters beyond three bytes give nothing.
    const std::u16string units = Utf8ToUtf16(CharacterBytes(text, span).c_str());
    return units.empty() ? 0 : units[0];
}

String _dInterface::StringFromCharCode(int code, int flag) {
    if (flag != 0)
        return String("");
    // One byte, not encoded; code 0 (low byte 0) cannot be held and gives the empty text.
    const char byte[2] = {static_cast<char>(code & 0xFF), '\0'};
    return String(byte);
}

// ---- Search ----------------------------------------------------------------------------------

int _dInterface::StringIndexOf(const String& text, const String& needle, int start) {
    const std::string_view haystack(text.CStr());
    const size_t length = haystack.size();
    // A negative start searches from the beginning; one beyond the text finds nothing.
    const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    if (from > length)
        return -1;
    const size_t at = haystack.find(needle.CStr(), from);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// ---- Numbers ---------------------------------------------------------------------------------

int _dInterface::StringToInt(const String& text) {
    return NumberText::ParseInt(text.CStr());
}

float _dInterface::StringToFloat(const String& text) {
    return NumberText::ParseFloat(text.CStr());
}

String _dInterface::IntToString(int value, int radix) {
    return String(NumberText::FormatInt(value, radix));
}

String _dInterface::FloatToString(float value) {
    return String(NumberText::FormatFloat(value));
}
