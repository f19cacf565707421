#include "_dInterface.h"

int _dInterface::StringIndexOf(const String& text, const String& needle, int start) {
    return dInterface::StringIndexOf(text, needle, start);
}

int _dInterface::StringCharCodeAt(const String& text, int index, int flag) {
    return dInterface::StringCharCodeAt(text, index, flag);
}

String _dInterface::StringFromCharCode(int code, int flag) {
    return dInterface::StringFromCharCode(code, flag);
}

String _dInterface::StringCharAt(const String& text, int index) {
    return dInterface::StringCharAt(text, index);
}

int _dInterface::StringLength(const String& text) {
    return dInterface::StringLength(text);
}

int _dInterface::StringToInt(const String& text) {
    return dInterface::StringToInt(text);
}

float _dInterface::StringToFloat(const String& text) {
    return dInterface::StringToFloat(text);
}

String _dInterface::IntToString(int value, int radix) {
    return dInterface::IntToString(value, radix);
}

String _dInterface::FloatToString(float value) {
    return dInterface::FloatToString(value);
}
