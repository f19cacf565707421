// The edit box's input filter on its own: numbers only, the value range, digit grouping, line
// feeds and the length limit, over the real platform's character services.
#include "UiFixture.h"
#include "dUIEditBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

enum Rule : unsigned {
    kNumber = 1,    // "NumberOnly"
    kSplit = 2,     // "NumberAutoSplit"
    kEnterLine = 4, // "CanEnterLine"
};

constexpr int kMin = -2147483647 - 1;
constexpr int kMax = 2147483647;

struct FilterCase {
    const char* label;
    unsigned rules;
    int maxLength;
    int minValue;
    int maxValue;
    int selectionEnd;
    const char* typed;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const FilterCase& c) {
    return os << c.label;
}

class InputFilter : public UiFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFilter, GivesTheKeptText) {
    const FilterCase& c = GetParam();
    dUIEditBox::InputRules rules;
    rules.numberOnly = (c.rules & kNumber) != 0;
    rules.numberAutoSplit = (c.rules & kSplit) != 0;
    rules.canEnterLine = (c.rules & kEnterLine) != 0;
    rules.maxLength = c.maxLength;
    rules.minValue = c.minValue;
    rules.maxValue = c.maxValue;
    const String kept = dUIEditBox::ApplyInputRules(c.typed, rules, c.selectionEnd);
    EXPECT_FALSE(kept.IsNull());
    EXPECT_EQ(std::string(kept.CStr()), c.expected);
}

#define N kNumber
#define NS (kNumber | kSplit)

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFilter,
    ::testing::Values(
        // Digits and one leading minus; a lone 0 gives way.
        FilterCase{"letters_and_inner_minus_dropped", N, -1, kMin, kMax, 0, "12ab-3", "123"},
        FilterCase{"negative_kept", N, -1, kMin, kMax, 0, "-12", "-12"},
        FilterCase{"second_minus_dropped", N, -1, kMin, kMax, 0, "--1", "-1"},
        FilterCase{"zero_alone", N, -1, kMin, kMax, 0, "0", "0"},
        FilterCase{"leading_zero_dropped", N, -1, kMin, kMax, 0, "05", "5"},
        FilterCase{"leading_zeros_dropped", N, -1, kMin, kMax, 0, "007", "7"},
        FilterCase{"zero_after_minus_kept", N, -1, kMin, kMax, 0, "-05", "-05"},
        FilterCase{"commas_dropped", N, -1, kMin, kMax, 0, "1,234", "1234"},
        FilterCase{"no_number_gives_empty", N, -1, kMin, kMax, 0, "abc", ""},
        FilterCase{"empty_stays", N, -1, kMin, kMax, 0, "", ""},
        FilterCase{"minus_alone_stays", N, -1, kMin, kMax, 0, "-", "-"},
        FilterCase{"full_width_digit_dropped", N, -1, kMin, kMax, 0,
                   "\xEF\xBC\x91"
                   "2中3",
                   "23"},
        // The range compares exactly: as 32-bit floats these would equal the maximum.
        FilterCase{"max_itself", N, -1, kMin, kMax, 0, "2147483647", "2147483647"},
        FilterCase{"one_above_max", N, -1, kMin, kMax, 0, "2147483648", "2147483647"},
        FilterCase{"float_equal_above_max", N, -1, kMin, kMax, 0, "2147483700", "2147483647"},
        FilterCase{"ten_digits_above", N, -1, kMin, kMax, 0, "9999999999", "2147483647"},
        FilterCase{"ten_digits_below", N, -1, kMin, kMax, 0, "-9999999999", "-2147483648"},
        FilterCase{"min_itself", N, -1, kMin, kMax, 0, "-2147483648", "-2147483648"},
        FilterCase{"one_below_min", N, -1, kMin, kMax, 0, "-2147483649", "-2147483648"},
        FilterCase{"twenty_five_nines", N, -1, kMin, kMax, 0, "9999999999999999999999999",
                   "2147483647"},
        FilterCase{"narrow_range_above", N, -1, 0, 100, 0, "150", "100"},
        FilterCase{"narrow_range_below", N, -1, 0, 100, 0, "-5", "0"},
        FilterCase{"narrow_range_minus_alone", N, -1, 1, 100, 0, "-", "1"},
        // Grouping counts digits only.
        FilterCase{"four_digits", NS, -1, kMin, kMax, 0, "1234", "1,234"},
        FilterCase{"regrouped", NS, -1, kMin, kMax, 0, "1,2345", "12,345"},
        FilterCase{"six_digits", NS, -1, kMin, kMax, 0, "123456", "123,456"},
        FilterCase{"seven_digits", NS, -1, kMin, kMax, 0, "1234567", "1,234,567"},
        FilterCase{"three_digits", NS, -1, kMin, kMax, 0, "123", "123"},
        FilterCase{"negative_four_digits", NS, -1, kMin, kMax, 0, "-1234", "-1,234"},
        FilterCase{"negative_three_digits", NS, -1, kMin, kMax, 0, "-123", "-123"},
        FilterCase{"negative_six_digits", NS, -1, kMin, kMax, 0, "-123456", "-123,456"},
        FilterCase{"grouped_max", NS, -1, kMin, kMax, 0, "99999999999", "2,147,483,647"},
        FilterCase{"split_without_number_only", kSplit, -1, kMin, kMax, 0, "1234", "1234"},
        // Line feeds.
        FilterCase{"line_feed_removed", 0, -1, kMin, kMax, 0, "a\nb", "ab"},
        FilterCase{"line_feeds_only", 0, -1, kMin, kMax, 0, "\n\n", ""},
        FilterCase{"line_feed_between_wide_characters", 0, -1, kMin, kMax, 0, "中\n文", "中文"},
        FilterCase{"line_feed_allowed", kEnterLine, -1, kMin, kMax, 0, "a\nb", "a\nb"},
        // The characters just before the selection end go; the end is clamped to the text.
        FilterCase{"limit_end_at_end", 0, 5, kMin, kMax, 6, "abcdef", "abcde"},
        FilterCase{"limit_end_inside", 0, 5, kMin, kMax, 3, "abcdef", "abdef"},
        FilterCase{"limit_end_at_start", 0, 5, kMin, kMax, 0, "abcdef", "bcdef"},
        FilterCase{"limit_end_beyond_text", 0, 5, kMin, kMax, 99, "abcdef", "abcde"},
        FilterCase{"limit_end_negative", 0, 5, kMin, kMax, -4, "abcdef", "bcdef"},
        FilterCase{"limit_not_reached", 0, 6, kMin, kMax, 6, "abcdef", "abcdef"},
        FilterCase{"limit_zero", 0, 0, kMin, kMax, 2, "ab", ""},
        FilterCase{"limit_counts_characters", 0, 2, kMin, kMax, 3, "中文字", "中文"},
        FilterCase{"limit_wide_end_inside", 0, 2, kMin, kMax, 1, "中文字", "文字"},
        FilterCase{"limit_after_number_rules", N, 3, kMin, kMax, 5, "12a345", "123"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.label; });

#undef N
#undef NS

} // namespace
