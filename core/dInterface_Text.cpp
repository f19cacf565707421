#include "dInterface.h"

// Default text services: no characters, no numbers. The length is still derived from the
// character codes, so a platform that only supplies StringCharCodeAt gets a consistent length.

int dInterface::StringIndexOf(const String&, const String&, int) {
    return -1;
}
int dInterface::StringCharCodeAt(const String&, int, int) {
    return 0;
}
String dInterface::StringFromCharCode(int, int) {
    return String("");
}
String dInterface::StringCharAt(const String&, int) {
    return String("");
}
int dInterface::StringLength(const String& text) {
    int i = 0;
    while (StringCharCodeAt(text, i, 0) != 0)
        ++i;
    return i;
}
int dInterface::StringToInt(const String&) {
    return 0;
}
float dInterface::StringToFloat(const String&) {
    return 0.0f;
}
String dInterface::IntToString(int, int) {
    return String("");
}
String dInterface::FloatToString(float) {
    return String("");
}
