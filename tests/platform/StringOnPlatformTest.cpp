// String, Split and dMap on the real text services: what the core's own tests check against a
// stand-in platform must hold with the services of the program too.
#include "ServicesFixture.h"
#include "SplitCases.h"

#include "Integer.h"
#include "Split.h"
#include "String.h"
#include "dMap.h"

#include <string>
#include <vector>

namespace {

using StringOnPlatform = ServicesTest;

} // namespace

TEST_F(StringOnPlatform, NullReadsAndAppendsAsNull) {
    String nullb;
    nullb.Append("b");
    EXPECT_EQ(Text(nullb), "nullb");
    String anull("a");
    anull.Append(String());
    EXPECT_EQ(Text(anull), "anull");
    EXPECT_STREQ(String().CStr(), "null");

    // Null is a value of its own: it equals another null and a null char pointer, but neither the
    // empty text nor the letters "null", although those letters are what it reads as.
    EXPECT_FALSE(String().Equals(String("")));
    EXPECT_TRUE(String().Equals(String()));
    EXPECT_TRUE(String().Equals(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(String().Equals("null"));
}

TEST_F(StringOnPlatform, IndexOfCountsBytesWhileCharAtCountsCharacters) {
    // The bytes are a, C3, A9, #, b, so # is at byte 3, but é counts as one character, so # is
    // character 2. After a multi-byte character, a result of IndexOf is therefore not an index for
    // CharAt.
    const String text("a\xC3\xA9#b");
    EXPECT_EQ(text.IndexOf(String("#")), 3);
    EXPECT_EQ(Text(text.CharAt(2)), "#");
    EXPECT_EQ(String("").IndexOf(String("")), -1); // the empty text never asks the platform
    EXPECT_EQ(String().IndexOf(String("ll")), 2);
}

TEST_F(StringOnPlatform, NumbersComeFromThePlatform) {
    EXPECT_EQ(Text(String("x").Concat(-5)), "x-5");
    // Written as a subtraction because 2147483648 does not fit an int, and negating it would give
    // a wider type.
    EXPECT_EQ(Text(String(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(Text(String::FromInt(42)), "42");
    EXPECT_EQ(String(" 12px").ToInt(), 12);
    // 2^32 is clamped to the largest int; wrapping would give 0.
    EXPECT_EQ(String("4294967296").ToInt(), 2147483647);
    EXPECT_EQ(Text(String::FromCharCode(0x41)), ""); // flag 1: nothing on this platform
    EXPECT_EQ(Text(String::FromCharCode(0x41, 0)), "A");
}

TEST_F(StringOnPlatform, ACopyHasNoCacheAndItsOwnBytes) {
    // The literal is broken before b because b is a hex digit and would be taken into the \xAD
    // escape.
    String original("a\xE4\xB8\xAD"
                    "b");
    EXPECT_EQ(Text(original.CharAt(2)), "b");
    // If CharAt had built no cache here, the empty cache of the copy would prove nothing.
    ASSERT_FALSE(original.CharOffsetCache().empty());
    String copy(original);
    EXPECT_TRUE(copy.CharOffsetCache().empty());
    copy.Append("c");
    EXPECT_EQ(Text(original), "a\xE4\xB8\xAD"
                              "b");
    EXPECT_EQ(Text(copy.CharAt(3)), "c");
    EXPECT_EQ(Text(original.CharAt(3)), "");
}

TEST_F(StringOnPlatform, StringsOrderByTheirBytes) {
    EXPECT_TRUE(String("10").LessThan(String("9")));
    EXPECT_TRUE(String("ab").LessThan(String("abc")));
    EXPECT_FALSE(String("abc").LessThan(String("abc")));
    // z is 0x7A and the first byte of é is 0xC3; compared as signed chars, the order would turn
    // round.
    EXPECT_TRUE(String("z").LessThan(String("\xC3\xA9")));
}

TEST_F(StringOnPlatform, SplitCutsAtEveryDelimiter) {
    for (const SplitCase& c : SplitCases())
        EXPECT_EQ(Parts(Split(String(c.text), String(c.delimiter))), c.parts)
            << '"' << c.text << "\" at \"" << c.delimiter << '"';
}

TEST_F(StringOnPlatform, IntegerKeysOrderByTheirDecimalText) {
    // Twelve parts give the keys 0 to 11, enough to include two-digit ones: as text, "10" sorts
    // before "2".
    dPtr<dMap<Integer, String>> parts =
        Split(String("p0,p1,p2,p3,p4,p5,p6,p7,p8,p9,p10,p11"), String(","));
    EXPECT_EQ(parts->Length(), 12);
    EXPECT_EQ(Keys(*parts), (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6",
                                                      "7", "8", "9"}));
    EXPECT_EQ(Text(parts->Get(Integer(5))), "p5");

    dMap<Integer, String> negatives;
    // The minus sign sorts before the digits, and -1 comes before -2, the reverse of their numeric
    // order.
    for (int k : {0, -1, -2, 3})
        negatives.Set(Integer(k), String(""));
    EXPECT_EQ(Keys(negatives), (std::vector<std::string>{"-1", "-2", "0", "3"}));
}

TEST_F(StringOnPlatform, StringKeysOrderByTheirBytes) {
    dMap<String, String> map;
    for (const char* key : {"ab", "B", "a"})
        map.Set(String(key), String("v"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"B", "a", "ab"}));

    // Get inserts a missing key with the null String; Find leaves the map alone.
    EXPECT_TRUE(map.Get(String("zz")).IsNull());
    EXPECT_EQ(map.Length(), 4);
    EXPECT_FALSE(map.Find(String("yy")));
    EXPECT_EQ(map.Length(), 4);
}
