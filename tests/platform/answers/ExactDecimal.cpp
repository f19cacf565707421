#include "ExactDecimal.h"

#include <algorithm>
#include <vector>

namespace {

// Decimal digits, least significant first.
using Digits = std::vector<uint8_t>;

void MultiplyBy(Digits& digits, uint32_t factor) {
    uint64_t carry = 0;
    for (uint8_t& d : digits) {
        carry += uint64_t{d} * factor;
        d = static_cast<uint8_t>(carry % 10);
        carry /= 10;
    }
    for (; carry != 0; carry /= 10)
        digits.push_back(static_cast<uint8_t>(carry % 10));
}

// factor^count, in steps that keep each product of a digit and the step within 64 bits.
void MultiplyByPower(Digits& digits, uint32_t factor, uint32_t step, int stepCount, int count) {
    for (; count >= stepCount; count -= stepCount)
        MultiplyBy(digits, step);
    for (; count > 0; --count)
        MultiplyBy(digits, factor);
}

} // namespace

std::string ExactDecimal(uint64_t mantissa, int exponent) {
    Digits digits;
    for (; mantissa != 0; mantissa /= 10)
        digits.push_back(static_cast<uint8_t>(mantissa % 10));
    if (digits.empty())
        return "0";
    // m x 2^-k = m x 5^k / 10^k: the digits of m x 5^k with the point k places from the right.
    size_t fractionDigits = 0;
    if (exponent >= 0) {
        MultiplyByPower(digits, 2, 1u << 30, 30, exponent);
    } else {
        MultiplyByPower(digits, 5, 1220703125u, 13, -exponent); // 5^13
        fractionDigits = static_cast<size_t>(-exponent);
    }
    if (digits.size() <= fractionDigits)
        digits.resize(fractionDigits + 1, 0);
    std::string text;
    for (size_t i = digits.size(); i-- > 0;) {
        text += static_cast<char>('0' + digits[i]);
        if (i == fractionDigits && i != 0)
            text += '.';
    }
    if (fractionDigits != 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}
