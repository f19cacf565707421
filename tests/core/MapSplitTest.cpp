/*
 * Pins down how dMap orders, finds and owns its entries, and what Split puts into such a map.
 * Integer and String keys both iterate by their text, so numeric order must not be assumed. Get
 * and Find differ on a missing key: the first adds an entry, the second answers null. Probe
 * counters show when the map lets go of the objects it holds.
 */
#include "FakePlatform.h"
#include "SplitCases.h"

#include "Integer.h"
#include "Split.h"
#include "String.h"
#include "dMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MapSplitTest : public ::testing::Test {
protected:
    FakePlatform platform;
    // Must stay below platform: members are destroyed in reverse, so g_interface is put back
    // before the fake it points to is gone.
    PlatformScope scope{platform};
};

} // namespace

TEST_F(MapSplitTest, SplitCutsAtEveryDelimiter) {
    for (const SplitCase& c : SplitCases())
        EXPECT_EQ(Parts(Split(String(c.text), String(c.delimiter))), c.parts)
            << "'" << c.text << "' at '" << c.delimiter << "'";
    // The temporary is the map's only holder, so Split keeps no reference of its own.
    EXPECT_EQ(Split(String("a"), String(","))->RefCount(), 1);
}

TEST_F(MapSplitTest, IntegerKeysIterateInTextOrder) {
    dPtr<dMap<Integer, String>> parts = Split(String("0,1,2,3,4,5,6,7,8,9,10,11"), String(","));
    EXPECT_EQ(parts->Length(), 12);
    // Keys compare as decimal text, which puts "10" and "11" between "1" and "2".
    EXPECT_EQ(Keys(*parts), (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6",
                                                      "7", "8", "9"}));
    EXPECT_TRUE(parts->Get(Integer(5)).Equals("5"));

    dMap<Integer, int> signedKeys;
    for (int k : {-2, 0, -1, 3})
        signedKeys.Set(Integer(k), k);
    // The minus sign sorts below the digits, and "-1" comes before "-2" because '1' is less than
    // '2'.
    EXPECT_EQ(Keys(signedKeys), (std::vector<std::string>{"-1", "-2", "0", "3"}));
}

TEST_F(MapSplitTest, StringKeysIterateInByteOrder) {
    dMap<String, String> map;
    for (const char* key : {"ab", "a", "B", "\xC3\xA9", "z"})
        map.Set(String(key), String("v"));
    // Bytes must compare as unsigned: 0xC3 then follows 'z' (0x7A), while a signed comparison
    // would put it first.
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"B", "a", "ab", "z", "\xC3\xA9"}));
}

TEST_F(MapSplitTest, GetInsertsTheEmptyValueFindDoesNot) {
    dMap<String, String> texts;
    texts.Set(String("k"), String("v"));
    EXPECT_TRUE(texts.Find(String("missing")).IsNull());
    EXPECT_EQ(texts.Length(), 1);
    EXPECT_TRUE(texts.Get(String("missing")).IsNull());
    // The failed Get left an entry behind, so even a read can change the length.
    EXPECT_EQ(texts.Length(), 2);
    EXPECT_TRUE(texts.Contains(String("missing")));

    dMap<String, bool> flags;
    EXPECT_FALSE(flags.Get(String("CanDrag")));
    dMap<String, Integer> counts;
    EXPECT_EQ(counts.Get(String("n")).Value(), 0);
    dMap<Integer, dPtr<Probe>> objects;
    EXPECT_TRUE(objects.Get(Integer(1)).IsNull());
    EXPECT_EQ(objects.Length(), 1);
}

TEST_F(MapSplitTest, FindAnswersCopiesOfValuesAndTheStoredReference) {
    dMap<String, String> texts;
    texts.Set(String("k"), String("v"));
    dPtr<String> found = texts.Find(String("k"));
    // Find boxes a copy of a plain value, so changing the answer leaves the map's entry alone.
    found->Append("changed");
    EXPECT_TRUE(texts.Get(String("k")).Equals("v"));

    dMap<String, Integer> counts;
    counts.Set(String("n"), Integer(4));
    EXPECT_EQ(counts.Find(String("n"))->Value(), 4);
    EXPECT_TRUE(counts.Find(String("m")).IsNull());

    dMap<String, dPtr<Probe>> objects;
    dPtr<Probe> probe = MakePtr<Probe>();
    objects.Set(String("p"), probe);
    EXPECT_EQ(objects.Find(String("p")), probe);
    // One count is the local pointer's, the other the map's; the pointer Find returned has already
    // gone.
    EXPECT_EQ(probe->RefCount(), 2);
}

TEST_F(MapSplitTest, SetReplacesAndReleasesTheOldValue) {
    int destroyed = 0;
    {
        dMap<String, dPtr<Probe>> objects;
        objects.Set(String("p"), MakePtr<Probe>(&destroyed));
        objects.Set(String("q"), MakePtr<Probe>(&destroyed));
        objects.Set(String("p"), MakePtr<Probe>(&destroyed));
        // Only the first "p" object has died; the replacement and "q" follow at the closing brace,
        // making three.
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(objects.Length(), 2);
    }
    EXPECT_EQ(destroyed, 3);
}
