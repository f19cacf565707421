/*
 * Holds the C library's number formatting and parsing to glibc's answers, so a build on a runtime
 * that answers differently fails here. The formatting tests pass each table row through a format
 * overload, which wraps snprintf, and compare the exact text. The parsing tests call strtod and
 * atoi directly and compare the value and, where it matters, the number of characters read or
 * errno. Rows don't depend on each other, and a failing one doesn't stop those after it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The longest "%f" text of a double has a sign, 309 digits, the point and 6 decimals, 317
// characters, so 512 is enough for the patterns used here.
std::string format(const char* pattern, double value) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The type of value picks the overload and must suit the pattern: "%d" and "%x" need an int, and
// passing them a double would be undefined.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// msvcrt's printf differs from glibc's: three-digit exponents, "1.#INF00", rounding of
// halves, and digits of large values. The program's number texts must not depend on that.
TEST(NumberText, FormatsFloatingPointLikeGlibc) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // Exact halves go to the even neighbour, so 0.5 gives "0" and 2.5 gives "2". 1.005 is no tie:
    // the nearest double lies slightly below it, hence "1.00".
    const Case cases[] = {
        {"%f", 0.5, "0.500000"},
        {"%f", -0.0, "-0.000000"},
        {"%f", 1e-7, "0.000000"},
        {"%f", double(7.0f / 23.0f), "0.304348"},
        {"%f", double(16777217.0f), "16777216.000000"},
        {"%f", 1e20, "100000000000000000000.000000"},
        {"%f", double(3.4028235e38f), "340282346638528859811704183484516925440.000000"},
        {"%.0f", 0.5, "0"},
        {"%.0f", 2.5, "2"},
        {"%.2f", 1.005, "1.00"},
        {"%f", HUGE_VAL, "inf"},
        {"%f", -HUGE_VAL, "-inf"},
        {"%g", 1e10, "1e+10"},
        {"%e", 1e-5, "1.000000e-05"},
        {"%.17g", 0.1, "0.10000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.pattern, c.value), c.expected) << c.pattern << " of " << c.value;
}

TEST(NumberText, FormatsIntegersLikeGlibc) {
    struct Case {
        const char* pattern;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"%d", 0, "0"},         {"%d", INT_MIN, "-2147483648"}, {"%d", INT_MAX, "2147483647"},
        {"%x", -1, "ffffffff"}, {"%x", 0x7fffffff, "7fffffff"}, {"%x", 0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.pattern, c.value), c.expected) << c.pattern << " of " << c.value;
}

TEST(NumberText, ParsesLikeGlibc) {
    struct Case {
        const char* text;
        double expected;
        int consumed;
    };
    // consumed counts from the start of the text, skipped blanks included: two blanks and "1.5e3"
    // make 7. In "1e" the exponent has no digits, so reading stops after the 1.
    const Case cases[] = {
        {"  1.5e3xyz", 1500.0, 7},
        {"-0.25", -0.25, 5},
        {"+7.", 7.0, 3},
        {".5", 0.5, 2},
        {"0x10", 16.0, 4},
        {"1e", 1.0, 1},
        {"abc", 0.0, 0},
        {"", 0.0, 0},
        // Nothing read, which the text services rely on; MinGW answers -0 here, glibc +0.
        {"-x", 0.0, 0},
        {"- 5", 0.0, 0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308, 23},
        {"0.1", 0.1, 3},
    };
    for (const Case& c : cases) {
        char* end = nullptr;
        double value = std::strtod(c.text, &end);
        // -0 and +0 compare equal, so either zero passes for "-x"; the consumed count below is
        // what shows that nothing was read.
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(end - c.text, c.consumed) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParsesSpecialValuesLikeGlibc) {
    EXPECT_TRUE(std::isinf(std::strtod("inf", nullptr)));
    EXPECT_TRUE(std::isinf(std::strtod("-Infinity", nullptr)));
    EXPECT_TRUE(std::isnan(std::strtod("nan", nullptr)));
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so it becomes infinite
    // only in the cast.
    EXPECT_TRUE(std::isinf(static_cast<float>(std::strtod("1e39", nullptr))));

    // strtod sets errno on a range error but doesn't clear it on success, so an older value has to
    // be removed first. 1e-400 lies below the smallest subnormal double and underflows to 0.
    errno = 0;
    EXPECT_EQ(std::strtod("1e-400", nullptr), 0.0);
    EXPECT_EQ(errno, ERANGE);
}

TEST(NumberText, ReadsLeadingIntegers) {
    struct Case {
        const char* text;
        int expected;
    };
    // atoi returns 0 both for "0" and for text without a number. The values stay within int, as
    // its behaviour beyond that range is undefined.
    const Case cases[] = {
        {"42", 42}, {"  -17abc", -17}, {"+8", 8},  {"\t\n 5", 5},
        {"x9", 0},  {"", 0},           {"- 3", 0}, {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::atoi(c.text), c.expected) << '"' << c.text << '"';
}
