#include "FloatBits.h"
#include "ServicesFixture.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <limits>

// These run natively and in the .exe under Wine: the same texts from both C runtimes.

namespace {

using NumberServices = ServicesTest;

} // namespace

TEST_F(NumberServices, IntToStringInDecimalAndHexadecimal) {
    struct Case {
        int value;
        int radix;
        const char* expected;
    } cases[] = {
        {0, 10, "0"},
        {-5, 10, "-5"},
        {1234567, 10, "1234567"},
        {INT_MAX, 10, "2147483647"},
        {INT_MIN, 10, "-2147483648"},
        {255, 16, "ff"},
        {0, 16, "0"},
        {-1, 16, "ffffffff"}, // the 32-bit pattern
        {INT_MIN, 16, "80000000"},
        {0xABCDEF, 16, "abcdef"},
        {10, 8, ""},
        {10, 2, ""},
        {10, 0, ""},
        {10, -10, ""},
    };
    for (const Case& c : cases) {
        const String text = platform.IntToString(c.value, c.radix);
        EXPECT_FALSE(text.IsNull());
        EXPECT_EQ(Text(text), c.expected) << c.value << " radix " << c.radix;
    }
}

TEST_F(NumberServices, StringToIntReadsTheLeadingIntegerAndSaturates) {
    struct Case {
        String text;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+8", 8},
        {"\t\n\v\f\r 5", 5},
        {"x9", 0},
        {"", 0},
        {"- 3", 0},
        {"+-3", 0},
        {"0x1A", 0},
        {"007", 7},
        {String(), 0}, // "null"
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Out of range: the nearest 32-bit value, however many digits.
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
        {"-0000000000000000000000000001", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform.StringToInt(c.text), c.expected) << '"' << Text(c.text) << '"';
        EXPECT_EQ(c.text.ToInt(), c.expected) << '"' << Text(c.text) << '"';
    }
}

TEST_F(NumberServices, FloatToStringHasSixDecimals) {
    struct Case {
        float value;
        const char* expected;
    } cases[] = {
        {0.1f, "0.100000"},
        {0.0f, "0.000000"},
        {-0.0f, "-0.000000"},
        {-2.5f, "-2.500000"},
        {123456.789f, "123456.789062"},
        {0.0078125f, "0.007812"}, // an exact half rounds to even
        {0.0234375f, "0.023438"},
        {0.0000005f, "0.000000"}, // just below the half
        {1e-45f, "0.000000"},
        {16777217.0f, "16777216.000000"},
        {1e10f, "10000000000.000000"},
        {FLT_MAX, "340282346638528859811704183484516925440.000000"},
        {-FLT_MAX, "-340282346638528859811704183484516925440.000000"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {FloatFromBits(0x7FC00000), "nan"},
        {FloatFromBits(0xFFC00000), "-nan"}, // MinGW's printf alone would drop the sign
        {FloatFromBits(0x7F800001), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(platform.FloatToString(c.value)), c.expected) << std::hex << BitsOf(c.value);
}

TEST_F(NumberServices, StringToFloatReadsTheLeadingNumberInSinglePrecision) {
    struct Case {
        String text;
        uint32_t bits;
    } cases[] = {
        {"0.1", BitsOf(0.1f)},
        {"  1.5e3xyz", BitsOf(1500.0f)},
        {"+.5", BitsOf(0.5f)},
        {"1,5", BitsOf(1.0f)},
        {"2.5e", BitsOf(2.5f)},
        {"-0", 0x80000000},
        {"abc", 0},
        {"", 0},
        {String(), 0}, // "null" is not "nan"
        {"16777217", BitsOf(16777216.0f)},
        {"3.4028235e38", BitsOf(FLT_MAX)},
        {"1e39", 0x7F800000}, // beyond single precision
        {"-1e39", 0xFF800000},
        {"1e400", 0x7F800000},
        {"1e-46", 0},
        {"1.17549435e-38", 0x00800000},
        {"0x1p-3", BitsOf(0.125f)},
        {"inf", 0x7F800000},
        {"-Infinity", 0xFF800000},
        {"-0x", 0x80000000}, // "-0" is read
        {"0x1p-1075", 0},
        {"0x1.0000010000000001p0", 0x3F800000}, // a double first, then a tie between floats
        {"nan", 0x7FC00000},
        {"-nan", 0xFFC00000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitsOf(platform.StringToFloat(c.text)), c.bits) << '"' << Text(c.text) << '"';
}

// Compared by bit pattern, since -0 == +0: the .exe's strtod once kept the minus sign.
TEST_F(NumberServices, StringToFloatOfASignWithoutANumberIsPositiveZero) {
    const char* const texts[] = {"-x", "-e5", "--1",  "-.",  "- 5",        "-+1", " -abc", "-",
                                 "+",  "+x",  "-.e1", "\t-", "-\302\2401", "-in", "-na",   ""};
    for (const char* text : texts) {
        EXPECT_EQ(BitsOf(platform.StringToFloat(text)), 0u) << '"' << text << '"';
        EXPECT_EQ(platform.StringToInt(text), 0) << '"' << text << '"';
    }
}

// What the parentheses hold is read as a decimal number by glibc and as hexadecimal digits by
// MinGW, and the two payloads differed in the float; a NaN now keeps only its sign.
TEST_F(NumberServices, StringToFloatOfANanKeepsOnlyItsSign) {
    struct Case {
        const char* text;
        uint32_t bits;
    } cases[] = {
        {"nan(ffffffffffffffff)", 0x7FC00000},
        {"nan(12345678901234567890)", 0x7FC00000},
        {"naN(12345678901234567890) 1", 0x7FC00000},
        {"nan(0x7fffffffffffff)", 0x7FC00000},
        {"-nan(123)", 0xFFC00000},
        {"-NAN(0xfffffffffffff)", 0xFFC00000},
        {"nan(", 0x7FC00000}, // "nan" is read
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitsOf(platform.StringToFloat(c.text)), c.bits) << '"' << c.text << '"';
}
