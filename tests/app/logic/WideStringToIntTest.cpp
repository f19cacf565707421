/*
 * Checks WideStringToInt against a table of texts and against the standard wide stream it is to
 * agree with. Each table row is read both ways, so a wrong expectation shows up as a stream
 * failure. Further tests cover non-ASCII digits and blanks, which are checked without the stream,
 * and views that end inside a longer string.
 */
#include "WideStringToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

namespace {

// The reading of a standard wide stream, which WideStringToInt stands for.
int StreamRead(const std::wstring& text) {
    // The stream's state needs no check: since C++11 a failed read stores 0 and an overflowing one
    // stores the nearest limit of int.
    std::wistringstream stream(text);
    int value = 0;
    stream >> value;
    return value;
}

struct NumberCase {
    const wchar_t* text;
    int expected;
};

// A sign counts only directly before a digit, so "- 5" gives 0. Reading is decimal, so "0x1A"
// stops at the x with 0. Leading zeros don't count towards overflow.
const NumberCase kNumberCases[] = {
    {L"12", 12},
    {L"0", 0},
    {L"007", 7},
    {L"", 0},
    {L"abc", 0},
    {L"+5", 5},
    {L"-5", -5},
    {L"-0", 0},
    {L"+", 0},
    {L"-", 0},
    {L"+-5", 0},
    {L"- 5", 0},
    {L"  42", 42},
    {L"\t\n\v\f\r 9", 9},
    {L" ", 0},
    {L"12abc", 12},
    {L"12&x=3", 12},
    {L"3 4", 3},
    {L"1.9", 1},
    {L"0x1A", 0},
    {L"2147483647", INT_MAX},
    {L"2147483648", INT_MAX},
    {L"99999999999999999999999", INT_MAX},
    {L"-2147483648", INT_MIN},
    {L"-2147483649", INT_MIN},
    {L"-99999999999999999999999", INT_MIN},
    {L"000000000000000000000000000012", 12},
};

TEST(WideStringToIntTest, ReadsAsAWideStreamReadsAnInt) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(WideStringToInt(c.text), c.expected);
        EXPECT_EQ(StreamRead(c.text), c.expected);
    }
}

TEST(WideStringToIntTest, StopsAtCharactersThatAreNotAsciiDigitsOrBlanks) {
    // A full-width digit, an Arabic-Indic digit, a no-break space and an ideographic space.
    for (const wchar_t* text : {L"\xFF11", L"\x0661",
                                L"\x00A0"
                                L"5",
                                L"\x3000"
                                L"5",
                                L"5\xFF11"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        // Only the last text starts with an ASCII digit; it gives 5 and stops at the full-width
        // digit. The others stop at their first character.
        EXPECT_EQ(WideStringToInt(text), text[0] == L'5' ? 5 : 0);
    }
}

TEST(WideStringToIntTest, ReadsOnlyTheViewItIsGiven) {
    const std::wstring text = L"123456";
    // The view has no terminator after "123", so reading past its end would take in the 4.
    EXPECT_EQ(WideStringToInt(std::wstring_view(text).substr(0, 3)), 123);
    // A start equal to the length is allowed and gives an empty view, which reads as 0.
    EXPECT_EQ(WideStringToInt(std::wstring_view(text).substr(6)), 0);
}

} // namespace
