/*
 * Checks how String tells null from empty text and how it appends, copies, searches and orders.
 * The fixture hands its own platform to a scope for the length of a test and counts the searches
 * that reach it, so a test sees both a result and whether the platform was needed for it. Results
 * are compared as raw bytes, and accented characters are written as UTF-8 escapes, which keeps
 * byte offsets and character indexes visibly apart.
 */
#include "FakePlatform.h"

#include "String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts how often the platform is asked to search.
class SearchCountingPlatform : public FakePlatform {
public:
    int StringIndexOf(const String& text, const String& needle, int start) override {
        ++searches;
        return FakePlatform::StringIndexOf(text, needle, start);
    }
    int searches{0};
};

class StringTest : public ::testing::Test {
protected:
    // Must stay declared before the scope, which is built from it and, as members go in reverse
    // order, is destroyed first.
    SearchCountingPlatform platform;
    PlatformScope scope{platform};
};

// Reads up to the terminator. A null String comes out as "null", so a test that cares about the
// difference must ask IsNull.
std::string Bytes(const String& s) {
    return s.CStr();
}

} // namespace

TEST_F(StringTest, NullIsDistinctFromEmpty) {
    String null;
    String nullFromPointer(static_cast<const char*>(nullptr));
    String empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(nullFromPointer.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_FALSE(String(std::string()).IsNull());
    EXPECT_STREQ(null.CStr(), "null");
    EXPECT_STREQ(empty.CStr(), "");

    EXPECT_FALSE(null.Equals(empty));
    EXPECT_FALSE(empty.Equals(null));
    EXPECT_TRUE(null.Equals(String()));
    EXPECT_TRUE(null.Equals(static_cast<const char*>(nullptr)));
    // Equality looks at nullness, not at the text CStr gives: null reads as "null" but doesn't
    // equal it.
    EXPECT_FALSE(null.Equals("null"));
    EXPECT_FALSE(empty.Equals(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(String("abc").Equals("abc"));
    EXPECT_FALSE(String("abc").Equals(String("abd")));
}

TEST_F(StringTest, AppendReadsNullAsNull) {
    struct Case {
        const char* start; // nullptr: the null String
        const char* tail;  // nullptr: a null pointer / the null String
        const char* expected;
    } cases[] = {{nullptr, "b", "nullb"},
                 {"a", nullptr, "anull"},
                 {nullptr, nullptr, "nullnull"},
                 {"", "", ""},
                 {"ab", "cd", "abcd"}};
    for (const Case& c : cases) {
        String byPointer(c.start);
        byPointer.Append(c.tail);
        EXPECT_EQ(Bytes(byPointer), c.expected);
        String byString(c.start);
        byString.Append(String(c.tail));
        EXPECT_EQ(Bytes(byString), c.expected);
        // Appending turns even a null String into real text, also when the tail is null.
        EXPECT_FALSE(byString.IsNull());
    }
    String number("x");
    number.Append(12);
    EXPECT_EQ(Bytes(number), "x12");
}

TEST_F(StringTest, ConcatLeavesItsSourcesAlone) {
    String x("x");
    EXPECT_EQ(Bytes(x.Concat(-5)), "x-5");
    EXPECT_EQ(Bytes(x.Concat("yz")), "xyz");
    EXPECT_EQ(Bytes(String::Concat(String(), x)), "nullx");
    EXPECT_EQ(Bytes(x), "x");
}

TEST_F(StringTest, AssigningOrAppendingItselfIsSafe) {
    String s("ab");
    s.Append(s);
    EXPECT_EQ(Bytes(s), "abab");
    // The argument points into the String's own text, which must be read before it is overwritten
    // or freed. From "abab", offset 1 is "bab", giving "ababbab".
    s.Append(s.CStr() + 1);
    EXPECT_EQ(Bytes(s), "ababbab");
    s.Assign(s);
    EXPECT_EQ(Bytes(s), "ababbab");
    s.Assign(s.CStr() + 4);
    EXPECT_EQ(Bytes(s), "bab");
    s = s;
    EXPECT_EQ(Bytes(s), "bab");

    String null;
    null.Append(null);
    EXPECT_EQ(Bytes(null), "nullnull");
}

TEST_F(StringTest, CopiesAreDeepAndStartWithoutCache) {
    String source("a\xC3\xA9#b");
    EXPECT_EQ(Bytes(source.CharAt(2)), "#"); // builds the cache
    EXPECT_FALSE(source.CharOffsetCache().empty());

    String copy(source);
    EXPECT_TRUE(copy.CharOffsetCache().empty());
    // The count belongs to the object, not its text: no dPtr holds this copy, while the clone
    // below starts at 1.
    EXPECT_EQ(copy.RefCount(), 0);
    copy.Append("!");
    EXPECT_EQ(Bytes(source), "a\xC3\xA9#b");

    source.Append("c"); // every change drops the cache
    EXPECT_TRUE(source.CharOffsetCache().empty());
    // The fifth character exists only since the append; offsets kept from before would cover four.
    EXPECT_EQ(Bytes(source.CharAt(4)), "c");

    dPtr<String> clone = source.Clone();
    EXPECT_EQ(clone->RefCount(), 1);
    EXPECT_TRUE(clone->Equals(source));
    EXPECT_TRUE(String().Clone()->IsNull());
}

TEST_F(StringTest, IndexOfCountsBytesAndSkipsThePlatformForEmptyText) {
    EXPECT_EQ(String("").IndexOf(String("")), -1);
    EXPECT_EQ(String("").IndexOf(String("a")), -1);
    EXPECT_EQ(platform.searches, 0);

    String text("a\xC3\xA9#b");
    // The two-byte character makes "#" byte 3 but character 2.
    EXPECT_EQ(text.IndexOf(String("#")), 3);
    EXPECT_EQ(Bytes(text.CharAt(2)), "#");
    EXPECT_EQ(text.IndexOf(String("z")), -1);
    EXPECT_EQ(String().IndexOf(String("ul")), 1); // the null String is searched as "null"
    // The searches for "#", "z" and "ul"; neither the empty texts nor CharAt added one.
    EXPECT_EQ(platform.searches, 3);
}

TEST_F(StringTest, NumbersAndCharacterCodesComeFromThePlatform) {
    EXPECT_EQ(Bytes(String(-17)), "-17");
    EXPECT_EQ(Bytes(String::FromInt(2147483647)), "2147483647");
    EXPECT_EQ(String("  42abc").ToInt(), 42);
    EXPECT_EQ(Bytes(String::FromCharCode(0x41, 0)), "A");
    EXPECT_EQ(Bytes(String::FromCharCode(0x41)), ""); // flag 1
    EXPECT_EQ(Bytes(String("abc").CharAt(3)), "");
    EXPECT_EQ(Bytes(String("abc").CharAt(-1)), "");
}

// "10" sorts before "9" because '1' is below '9'. Bytes compare as unsigned: 0xC3 is above 'z'
// (0x7A), but as a signed char it would be negative and sort first.
TEST_F(StringTest, StringsOrderByTheirBytes) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {{"10", "9", true},        {"ab", "abc", true},     {"abc", "ab", false},
                 {"\xC3\xA9", "z", false}, {"z", "\xC3\xA9", true}, {"a", "a", false},
                 {"B", "a", true}};
    for (const Case& c : cases)
        EXPECT_EQ(String(c.a).LessThan(String(c.b)), c.less) << c.a << " < " << c.b;
    EXPECT_TRUE(String("x").ToString().Equals("x"));
}
