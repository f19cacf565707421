// The number conversions of the text services. Input: a 32-bit integer, a radix byte and a
// 32-bit float (big-endian, 9 bytes in all), then a text to parse.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Integer.h"
#include "PlatformForFuzzing.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void CheckInteger(dInterface& platform, int value, int radix) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d", value);
    const String decimal = platform.IntToString(value, 10);
    FUZZ_CHECK(std::strcmp(decimal.CStr(), expected) == 0);
    FUZZ_CHECK(platform.StringToInt(decimal) == value);
    FUZZ_CHECK(String(value).Equals(expected) && String::FromInt(value).Equals(expected));
    FUZZ_CHECK(Integer(value).ToString().Equals(expected));

    std::snprintf(expected, sizeof expected, "%x", unsigned(value));
    FUZZ_CHECK(std::strcmp(platform.IntToString(value, 16).CStr(), expected) == 0);
    if (radix != 10 && radix != 16)
        FUZZ_CHECK(std::strlen(platform.IntToString(value, radix).CStr()) == 0);
}

// "%f": an optional sign, digits, a point and six decimals; inf and nan as words.
void CheckFloat(dInterface& platform, float value) {
    const std::string text = platform.FloatToString(value).CStr();
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.find(std::isnan(value) ? "nan" : "inf") != std::string::npos);
        return;
    }
    const size_t point = text.find('.');
    FUZZ_CHECK(point != std::string::npos && text.size() - point - 1 == 6);
    FUZZ_CHECK(text.size() <= 48);
    // Read back, the text is within half a unit of its last decimal of the value.
    const double back = std::strtod(text.c_str(), nullptr);
    FUZZ_CHECK(std::fabs(back - double(value)) <= 5e-7 + std::fabs(double(value)) * 1e-15);
}

// Parsing is atoi's reading, saturated to the 32-bit range, and strtod's rounded to a float.
void CheckParsing(dInterface& platform, const std::string& text) {
    const String string(text);
    errno = 0;
    const long long wide = std::strtoll(text.c_str(), nullptr, 10);
    const long long clamped = wide < INT_MIN ? INT_MIN : wide > INT_MAX ? INT_MAX : wide;
    FUZZ_CHECK(platform.StringToInt(string) == int(clamped));
    FUZZ_CHECK(string.ToInt() == int(clamped));

    const float expected = float(std::strtod(text.c_str(), nullptr));
    const float parsed = platform.StringToFloat(string);
    FUZZ_CHECK(std::memcmp(&parsed, &expected, sizeof parsed) == 0 ||
               (std::isnan(parsed) && std::isnan(expected)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dInterface& platform = PlatformForFuzzing();
    if (size < 9)
        return 0;
    FuzzInput in(data, size);
    const int value = in.Int32();
    CheckInteger(platform, value, in.Byte());
    const uint32_t bits = in.Uint32();
    float number;
    std::memcpy(&number, &bits, sizeof number);
    CheckFloat(platform, number);
    const std::string text = in.Rest();
    CheckParsing(platform, text.substr(0, text.find('\0')));
    return 0;
}
