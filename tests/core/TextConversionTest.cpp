/*
 * Checks the conversions between UTF-16 and UTF-8, both as strings and as raw buffers with a
 * count. Units are converted one by one, so a surrogate pair becomes two three-byte sequences and
 * comes back as the same pair, while real four-byte sequences are dropped. A character that lacks
 * a continuation byte fails the whole text instead of giving a part of it.
 */
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(const std::string& bytes) {
    std::string text;
    // Two digits, a space and the terminator fill it exactly. The loop variable must be unsigned:
    // a negative char would print as FFFFFFC3 and be cut off.
    char buffer[4];
    for (unsigned char b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        text += buffer;
    }
    return text;
}

} // namespace

TEST(TextConversion, Utf16ToUtf8EncodesEachUnitAlone) {
    // For example 0xD83D splits into the bits 1101, 100000 and 111101, which give ED A0 BD.
    struct Case {
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {u"", ""},
        {u"A", "A"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xED\xA0\xBD\xED\xB8\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Utf16ToUtf8(c.units)), Hex(c.bytes));
        int count = -1;
        std::unique_ptr<char[]> buffer = Utf16ToUtf8Buffer(c.units.c_str(), count);
        // This count leaves out the terminator, so "A" gives 1 and the zero sits at index 1.
        EXPECT_EQ(count, static_cast<int>(c.bytes.size()));
        EXPECT_EQ(buffer[static_cast<size_t>(count)], '\0');
    }
}

TEST(TextConversion, Utf8ToUtf16DecodesTheSixteenBitRange) {
    struct Case {
        const char* bytes;
        std::u16string units;
    } cases[] = {
        {"", u""},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE4\xB8\xAD", u"\u4E2D"},
        {"\xED\xA0\xBD\xED\xB8\x80", std::u16string{char16_t(0xD83D), char16_t(0xDE00)}},
        // Four-byte sequences vanish byte by byte.
        {"\xF0\x9F\x98\x80", u""},
        {"A\xF0\x9F\x98\x80"
         "B",
         u"AB"},
        // A stray continuation byte is dropped.
        {"A\x80"
         "B",
         u"AB"},
        // A line break inside a three-byte character is stepped over.
        {"\xE4\xB8\x0D\x0A\x20\xAD", u"\u4E2D"},
        {"\xE4\xB8\x0D\x0A\xAD", u"\u4E2D"},
        {"\xE4\xB8\x0D\xAD", u"\u4E2D"},
        // The overlong C0 80 decodes to the unit 0, which ends the text.
        {"A\xC0\x80"
         "B",
         u"A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.units) << Hex(c.bytes);
}

TEST(TextConversion, MissingContinuationFailsWhole) {
    // The valid "A" in the first row is lost too. In "\xE4\x41\xAD" the final byte would fit, but
    // the one before it isn't a continuation.
    const char* failing[] = {"A\xC3",
                             "\xC3"
                             "A",
                             "\xE4\xB8"
                             "A",
                             "\xE4\xB8\x0D",
                             "\xE4\xB8\x0D\x0A",
                             "\xE4\x41\xAD",
                             "\xE4"};
    for (const char* bytes : failing) {
        EXPECT_EQ(Utf8ToUtf16(bytes), u"") << Hex(bytes);
        std::unique_ptr<char16_t[]> units;
        int count = -1;
        // Only this form tells failure from empty input; the string form gives empty text for
        // both.
        EXPECT_FALSE(Utf8ToUtf16Buffer(bytes, units, count)) << Hex(bytes);
    }
}

TEST(TextConversion, BufferCountsUnitsInBytesWithTerminator) {
    std::unique_ptr<char16_t[]> units;
    int count = 0;
    ASSERT_TRUE(Utf8ToUtf16Buffer("a\xE4\xB8\xAD", units, count));
    // Two units and the terminator, at two bytes each.
    EXPECT_EQ(count, 6);
    EXPECT_EQ(units[0], u'a');
    EXPECT_EQ(units[1], u'\u4E2D');
    EXPECT_EQ(units[2], 0);
}

TEST(TextConversion, RoundTripsTheBasicPlane) {
    std::u16string all;
    // Unit 0 is left out because it would end the text. The counter is wider than 16 bits, as a
    // char16_t would wrap to 0 after 0xFFFF and loop forever.
    for (unsigned u = 1; u <= 0xFFFF; ++u)
        all.push_back(static_cast<char16_t>(u));
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(all).c_str()), all);
}
