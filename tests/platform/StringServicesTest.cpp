#include "ServicesFixture.h"
#include "Utf8Walk.h"

#include <climits>
#include <vector>

namespace {

// U+4E2D and U+6587, three bytes each.
#define ZHONG "\xE4\xB8\xAD"
#define WEN "\xE6\x96\x87"

using StringServices = ServicesTest;

} // namespace

TEST(Utf8Walk, LeadLengthReadsOnlyTheFirstByte) {
    struct Range {
        int first, last, length;
    } ranges[] = {
        {0x00, 0x7F, 1}, {0x80, 0xBF, 0}, {0xC0, 0xDF, 2}, {0xE0, 0xEF, 3}, {0xF0, 0xF7, 4},
        {0xF8, 0xFB, 5}, {0xFC, 0xFD, 6}, {0xFE, 0xFE, 7}, {0xFF, 0xFF, 0},
    };
    for (const Range& r : ranges)
        for (int b = r.first; b <= r.last; ++b)
            EXPECT_EQ(Utf8Walk::LeadLength(static_cast<unsigned char>(b)), r.length) << b;
}

TEST_F(StringServices, LengthCountsCharactersUpToAByteThatCannotLead) {
    struct Case {
        String text;
        int length;
    } cases[] = {
        {"abc", 3},
        {ZHONG WEN, 2},
        {"a\x80"
         "b",
         1}, // a lone continuation byte ends the text
        {"a\xFF"
         "b",
         1},
        {"", 0},
        {String(), 4},                        // "null"
        {"\xF0\x9F\x98\x80!", 2},             // four bytes
        {"\xF8\x88\x80\x80\x80!", 2},         // five
        {"\xFE\x80\x80\x80\x80\x80\x80!", 2}, // seven
        {"\xC3"
         "A",
         1}, // continuation bytes are not examined
        {"a"
         "\xE4\xB8",
         2}, // cut short by the end: still one character
        {"\xFE", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform.StringLength(c.text), c.length) << Text(c.text);
}

TEST_F(StringServices, CharAtAndCharCodeAtFindTheSameCharacters) {
    struct Case {
        String text;
        int index;
        const char* character;
        int code;
    } cases[] = {
        {"a" ZHONG "b", 0, "a", 0x61},
        {"a" ZHONG "b", 1, ZHONG, 0x4E2D},
        {"a" ZHONG "b", 2, "b", 0x62},
        {"a" ZHONG "b", 3, "", 0},
        {"abc", 3, "", 0},
        {"abc", 5, "", 0},
        {"abc", -1, "", 0},
        {"abc", INT_MIN, "", 0},
        {"\xC3\xA9", 0, "\xC3\xA9", 0xE9},
        {"a\x80"
         "b",
         1, "", 0},               // the byte that cannot lead comes first
        {"ab\x80", 0, "a", 0x61}, // ... or only after the character
        {"\xF0\x9F\x98\x80"
         "b",
         0, "\xF0\x9F\x98\x80", 0}, // beyond 16 bits: no code
        {"\xF0\x9F\x98\x80"
         "b",
         1, "b", 0x62},
        {"\xC3"
         "A",
         0,
         "\xC3"
         "A",
         0}, // its bytes do not decode
        {"a"
         "\xE4\xB8",
         1, "\xE4\xB8", 0}, // cut short by the end
        {"\xC0\x80"
         "x",
         0, "\xC0\x80", 0}, // an overlong NUL decodes to 0
        {String(), 0, "n", 'n'},
        {String(), 3, "l", 'l'},
        {String(), 4, "", 0},
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        // Each on a fresh copy (no cache) and again on the copy with its cache built.
        const String text(c.text);
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Text(platform.StringCharAt(text, c.index)), c.character)
                << Text(c.text) << " at " << c.index << " pass " << pass;
            EXPECT_EQ(platform.StringCharCodeAt(text, c.index, 1), c.code)
                << Text(c.text) << " at " << c.index << " pass " << pass;
        }
    }
}

TEST_F(StringServices, TheWalkCachesEveryOffsetItPasses) {
    const String text("a" ZHONG "b");
    EXPECT_TRUE(text.CharOffsetCache().empty());
    platform.StringLength(text); // counting needs no cache
    EXPECT_TRUE(text.CharOffsetCache().empty());

    platform.StringCharAt(text, 0);
    EXPECT_EQ(text.CharOffsetCache(), (std::vector<int>{0, 1, 4}));

    // A byte that cannot lead keeps the offsets found before it.
    const String broken("ab\x80"
                        "c");
    EXPECT_EQ(Text(platform.StringCharAt(broken, 3)), "");
    EXPECT_EQ(broken.CharOffsetCache(), (std::vector<int>{0, 1}));

    // The cache is never copied, and changing the text drops it.
    const String copy(text);
    EXPECT_TRUE(copy.CharOffsetCache().empty());
    String changed(text);
    platform.StringCharAt(changed, 1);
    changed.Append("x");
    EXPECT_TRUE(changed.CharOffsetCache().empty());
    EXPECT_EQ(Text(platform.StringCharAt(changed, 3)), "x");
}

TEST_F(StringServices, ABuiltCacheIsReadInsteadOfTheText) {
    // An index the cache covers is read from it: the text is not walked again. Shown here by
    // an entry pointing elsewhere.
    const String text("abc");
    platform.StringCharAt(text, 0);
    text.CharOffsetCache()[0] = 2;
    EXPECT_EQ(Text(platform.StringCharAt(text, 0)), "c");
    // An index at or past the end walks again and rebuilds it.
    EXPECT_EQ(Text(platform.StringCharAt(text, 3)), "");
    EXPECT_EQ(text.CharOffsetCache(), (std::vector<int>{0, 1, 2}));
}

TEST_F(StringServices, IndexOfSearchesBytesFromTheStart) {
    struct Case {
        String text;
        String needle;
        int start;
        int expected;
    } cases[] = {
        {"a" ZHONG "b", "b", 0, 4}, // a byte offset
        {"abc", "x", 0, -1},
        {"abcabc", "bc", 0, 1},
        {"abcabc", "bc", 2, 4},
        {"abcabc", "bc", 5, -1},
        {"abc", "abcd", 0, -1},
        {"abc", "", 0, 0},
        {"abc", "", 3, 3}, // the empty needle is found at the end
        {"abc", "", 4, -1},
        {"abc", "a", -3, 0}, // a negative start counts as 0
        {"abc", "", INT_MIN, 0},
        {"abc", "c", INT_MAX, -1},   // beyond the text: nothing
        {"is null", String(), 0, 3}, // a null needle is "null"
        {String(), "ul", 0, 1},
        {"", "", 0, 0},
        {"", "a", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform.StringIndexOf(c.text, c.needle, c.start), c.expected)
            << Text(c.text) << " / " << Text(c.needle) << " from " << c.start;
}

TEST_F(StringServices, FromCharCodeGivesOneUnencodedByte) {
    struct Case {
        int code;
        int flag;
        const char* expected;
    } cases[] = {
        {0x41, 0, "A"},  {0x41, 1, ""},     {0x41, 2, ""},
        {0x141, 0, "A"}, {0xE9, 0, "\xE9"},             // not UTF-8 encoded
        {-1, 0, "\xFF"}, {0x4E2D, 0, "-"},  {0, 0, ""}, // a zero byte cannot be held in a text
    };
    for (const Case& c : cases) {
        const String result = platform.StringFromCharCode(c.code, c.flag);
        EXPECT_FALSE(result.IsNull());
        EXPECT_EQ(Text(result), c.expected) << c.code << " flag " << c.flag;
    }
}
