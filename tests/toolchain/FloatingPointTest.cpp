#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// volatile keeps the compiler from folding the arithmetic at compile time, where it is exact
// whatever the target's floating-point unit does.
volatile float g_seven = 7.0f;
volatile float g_twentyThree = 23.0f;
volatile double g_big = 1e308;

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

TEST(FloatingPoint, SinglePrecisionRoundsEveryStep) {
    // With x87 excess precision the quotient keeps extra bits and the product is exactly 7.
    float quotient = g_seven / g_twentyThree;
    float product = quotient * g_twentyThree;
    EXPECT_EQ(bitsOf(product), 0x40dfffffu) << product;
    EXPECT_NE(product, 7.0f);
}

TEST(FloatingPoint, DoubleIntermediatesOverflow) {
    // An 80-bit intermediate would hold 1e309 and give 1e308 back.
    double result = g_big * 10.0 / 10.0;
    EXPECT_TRUE(std::isinf(result)) << result;
}

TEST(FloatingPoint, FloatToIntTruncatesTowardZero) {
    volatile float values[] = {2.9f, -2.9f, 0.5f, -0.5f, 16777217.0f};
    const int expected[] = {2, -2, 0, 0, 16777216};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(values[i]), expected[i]) << values[i];
}
