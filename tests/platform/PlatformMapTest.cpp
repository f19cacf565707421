/*
 * Checks the platform's map operations from outside: storing and looking up by the key's text,
 * letting go of a value when it is replaced or when the map goes away, and the fixed answers of
 * GetMapLength and the Reserved calls. The tests reach the map through the fixture's platform
 * object and watch ownership in two ways, by RefCount and by a value that counts its own
 * destruction.
 */
#include "ServicesFixture.h"
#include "_dMap.h"

#include "Integer.h"

namespace {

using PlatformMaps = ServicesTest;

// Counts its own destruction, to see when a map lets go of a value.
class Tracked : public dObject {
public:
    explicit Tracked(int& destroyed) : destroyed(destroyed) {}
    ~Tracked() override { ++destroyed; }
    int& destroyed;
};

} // namespace

TEST_F(PlatformMaps, SetAndGetByTheKeysText) {
    dPtr<dObject> map = platform.CreateMap();
    ASSERT_TRUE(map);
    platform.MapSet(map, MakePtr<String>("a"), MakePtr<Integer>(1));
    platform.MapSet(map, MakePtr<Integer>(10), MakePtr<Integer>(2));

    // Another object with the same text is the same key.
    dPtr<dObject> a = platform.MapGet(map, MakePtr<String>("a"), nullptr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Cast<Integer>()->Value(), 1);
    EXPECT_EQ(platform.MapGet(map, MakePtr<String>("10"), nullptr).Cast<Integer>()->Value(), 2);

    // An absent key gives the default, and the map stays as it was.
    dPtr<dObject> fallback = MakePtr<Integer>(-1);
    EXPECT_EQ(platform.MapGet(map, MakePtr<String>("b"), fallback), fallback);
    EXPECT_FALSE(platform.MapGet(map, MakePtr<String>("b"), nullptr));
    // Still the two keys "a" and "10": looking up "b" twice added no entry.
    EXPECT_EQ(map.Cast<_dMap>()->EntryCount(), 2);
}

TEST_F(PlatformMaps, SetReplacesAndReleasesTheEarlierValue) {
    // Declared before the map and the values, so the counter outlives every Tracked that holds a
    // reference to it.
    int destroyed = 0;
    dPtr<dObject> map = platform.CreateMap();
    platform.MapSet(map, MakePtr<String>("k"), MakePtr<Tracked>(destroyed));
    EXPECT_EQ(destroyed, 0);
    dPtr<dObject> second = MakePtr<Tracked>(destroyed);
    platform.MapSet(map, MakePtr<String>("k"), second);
    // The map held the sole reference to the first value, so replacing it destroys it at once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(platform.MapGet(map, MakePtr<String>("k"), nullptr), second);
    EXPECT_EQ(second->RefCount(), 2); // this test's and the map's

    map.Release();
    EXPECT_EQ(second->RefCount(), 1);
}

TEST_F(PlatformMaps, LengthIsAlwaysZero) {
    dPtr<dObject> map = platform.CreateMap();
    platform.MapSet(map, MakePtr<String>("a"), MakePtr<String>("1"));
    platform.MapSet(map, MakePtr<String>("b"), MakePtr<String>("2"));
    // Two entries were stored, yet the answer is 0, the same as for a null map.
    EXPECT_EQ(platform.GetMapLength(map), 0);
    EXPECT_EQ(platform.GetMapLength(nullptr), 0);
}

TEST_F(PlatformMaps, OperationsWithoutARoleAnswerNullOrTheirObject) {
    dPtr<dObject> map = platform.CreateMap();
    dPtr<dObject> object = MakePtr<String>("x");
    EXPECT_FALSE(platform.Reserved7(map));
    EXPECT_EQ(platform.Reserved8(map, object), object);
    EXPECT_EQ(platform.Reserved9(map, object), object);
    EXPECT_FALSE(platform.Reserved11(map, object));
    EXPECT_FALSE(platform.Reserved12(map, object));
    platform.Reserved10(map, object);
    platform.Reserved13(map);
    // Every argument's reference came back.
    EXPECT_EQ(object->RefCount(), 1);
    EXPECT_EQ(map->RefCount(), 1);
}
