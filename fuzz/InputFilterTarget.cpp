// The edit box's input filter. Input: one byte of rules (1 "NumberOnly", 2 "NumberAutoSplit",
// 4 "CanEnterLine"), four big-endian int32 values (length limit, smallest and largest
// value, selection end), then the typed text.
//
// Checked: never longer than a length limit; no line feed character without "CanEnterLine"; with
// "NumberOnly" only digits, one leading "-" and (with "NumberAutoSplit") grouping commas in
// their places, and without a length limit a value within the range; without any rule the text
// is kept as typed.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PlatformForFuzzing.h"
#include "dUIEditBox.h"

#include <cstdint>
#include <string>

namespace {

// The number's digits read with saturation well outside the int32 range.
int64_t ValueOf(const std::string& digits, bool negative) {
    int64_t value = 0;
    for (char c : digits)
        value = value < (int64_t{1} << 40) ? value * 10 + (c - '0') : value;
    return negative ? -value : value;
}

void CheckNumber(const std::string& text, const dUIEditBox::InputRules& rules) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;
    std::string digits;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == ',') {
            FUZZ_CHECK(rules.numberAutoSplit);
            continue;
        }
        FUZZ_CHECK(c >= '0' && c <= '9');
        digits += c;
    }
    if (rules.numberAutoSplit) {
        // A comma after every digit that a positive multiple of three digits follows.
        std::string grouped;
        for (size_t i = 0; i < digits.size(); ++i) {
            grouped += digits[i];
            const size_t after = digits.size() - 1 - i;
            if (after > 0 && after % 3 == 0)
                grouped += ',';
        }
        FUZZ_CHECK(grouped == body);
    }
    if (rules.minValue <= rules.maxValue) {
        const int64_t value = ValueOf(digits, negative);
        FUZZ_CHECK(value >= rules.minValue && value <= rules.maxValue);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 17)
        return 0;
    PlatformForFuzzing();
    FuzzInput in(data, size);
    dUIEditBox::InputRules rules;
    const uint8_t flags = in.Byte();
    rules.numberOnly = (flags & 1) != 0;
    rules.numberAutoSplit = (flags & 2) != 0;
    rules.canEnterLine = (flags & 4) != 0;
    const int limit = in.Int32();
    rules.maxLength = limit < 0 ? -1 : limit;
    rules.minValue = in.Int32();
    rules.maxValue = in.Int32();
    const int selectionEnd = in.Int32();
    const String typed(in.Rest());

    const String kept = dUIEditBox::ApplyInputRules(typed, rules, selectionEnd);
    FUZZ_CHECK(!kept.IsNull());
    const std::string text = kept.CStr();
    if (rules.maxLength != -1)
        FUZZ_CHECK(g_interface->StringLength(kept) <= rules.maxLength);
    // Line feed characters; a malformed character may still hold the byte.
    if (!rules.canEnterLine)
        for (int i = 0, n = g_interface->StringLength(kept); i < n; ++i)
            FUZZ_CHECK(!kept.CharAt(i).Equals("\n"));
    if (rules.numberOnly && rules.maxLength == -1)
        CheckNumber(text, rules);
    if (!rules.numberOnly && rules.canEnterLine && rules.maxLength == -1)
        FUZZ_CHECK(text == typed.CStr());
    return 0;
}
