/*
 * Checks dVector's growth, index rules and edits, and above all when it takes and gives up
 * references. Filled puts probes into a vector and also into the test's own list, so order can be
 * checked by identity and ownership by reference count. Once a test lets go of its own handle, the
 * vector is the sole owner, and the next release shows up as a destruction. Two tests use an
 * element that looks at its vector while it is being destroyed, to pin down the order of steps
 * inside an edit.
 */
#include "FakePlatform.h"

#include "Float.h"
#include "Integer.h"
#include "String.h"
#include "dVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Probes = dVector<dPtr<Probe>>;

class VectorTest : public ::testing::Test {
protected:
    FakePlatform platform;
    PlatformScope scope{platform};
};

// Appends to the list without clearing it, so list indexes match vector slots only if it starts
// out empty. Afterwards a probe has two references, one from the list and one from the vector.
dPtr<Probes> Filled(std::vector<dPtr<Probe>>& kept, int count, int* destroyed = nullptr) {
    dPtr<Probes> v = MakePtr<Probes>();
    for (int i = 0; i < count; ++i) {
        kept.push_back(MakePtr<Probe>(destroyed));
        v->Push(kept.back());
    }
    return v;
}

// Order and identity of a vector's elements, as indexes into `kept`.
std::vector<int> Order(const dPtr<Probes>& v, const std::vector<dPtr<Probe>>& kept) {
    std::vector<int> order;
    for (int i = 0; i < v->Count(); ++i) {
        // Stays -1 for a slot that matches no handle in the list, such as the empty slots Resize
        // adds.
        int found = -1;
        for (size_t k = 0; k < kept.size(); ++k)
            if (kept[k] == v->At(i))
                found = static_cast<int>(k);
        order.push_back(found);
    }
    return order;
}

// On destruction, looks at the vector that held it.
class Witness : public dObject {
public:
    // Holds the vector by plain pointer: a counted reference would make a ring with the vector
    // that holds it, and neither would go. The vector must therefore outlive it.
    Witness(const dVector<dPtr<dObject>>* vector, int* seenCount)
        : m_vector(vector), m_seenCount(seenCount) {}
    ~Witness() override { *m_seenCount = m_vector->Count(); }

private:
    const dVector<dPtr<dObject>>* m_vector;
    int* m_seenCount;
};

} // namespace

TEST_F(VectorTest, GrowsBySixteenAndKeepsElementsAndCounts) {
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 16);
    EXPECT_EQ(v->Capacity(), 16);
    // The seventeenth element forces the move to larger storage. The checks below show that the
    // move neither loses nor doubles a reference.
    v->Push(MakePtr<Probe>());
    EXPECT_EQ(v->Count(), 17);
    EXPECT_EQ(v->Capacity(), 32);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(v->At(i), kept[static_cast<size_t>(i)]);
        EXPECT_EQ(kept[static_cast<size_t>(i)]->RefCount(), 2); // ours and the vector's
    }
    // A new vector reserves nothing until it is given an element.
    EXPECT_EQ(MakePtr<Probes>()->Capacity(), 0);
}

TEST_F(VectorTest, AtOutsideTheRangeGivesTheEmptyElement) {
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 2);
    EXPECT_TRUE(v->At(-1).IsNull());
    EXPECT_TRUE(v->At(2).IsNull());
    EXPECT_EQ(kept[0]->RefCount(), 2);
    // Keeping what At returns adds a reference, so the element would outlive its removal from the
    // vector.
    dPtr<Probe> got = v->At(0);
    EXPECT_EQ(kept[0]->RefCount(), 3);

    dVector<Integer> integers;
    // Index 0 equals the count of an empty vector, so this appends.
    integers.Set(0, Integer(5));
    EXPECT_EQ(integers.At(0).Value(), 5);
    EXPECT_EQ(integers.At(1).Value(), 0);
    dVector<Float> floats;
    EXPECT_EQ(floats.At(0).Value(), 0.0f);
    dVector<String> strings;
    strings.Push(String("a"));
    EXPECT_TRUE(strings.At(0).Equals("a"));
    EXPECT_TRUE(strings.At(-1).IsNull());
    dVector<int> numbers;
    numbers.Push(9);
    EXPECT_EQ(numbers.At(0), 9);
    EXPECT_EQ(numbers.At(7), 0);
}

TEST_F(VectorTest, SetReplacesOrAppendsAndRefusesOtherIndexes) {
    int destroyed = 0;
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 2, &destroyed);
    dPtr<Probe> x = MakePtr<Probe>(&destroyed);
    kept.push_back(x);

    // With two elements, index 3 would leave a gap at 2. A refused call must not keep a reference
    // to x either.
    for (int refused : {-1, 3, -100}) {
        v->Set(refused, x);
        EXPECT_EQ(v->Count(), 2);
        EXPECT_EQ(x->RefCount(), 2) << refused; // ours and kept's
    }
    v->Set(2, x); // at the count: appends
    EXPECT_EQ(Order(v, kept), (std::vector<int>{0, 1, 2}));

    // Leaves the vector as the only owner, so that replacing slot 0 destroys the old probe.
    kept[0].Release();
    v->Set(0, x); // replaces, releasing the old element
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Order(v, kept), (std::vector<int>{2, 1, 2}));
}

TEST_F(VectorTest, InsertOnlyInsideTheRange) {
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 2);
    dPtr<Probe> x = MakePtr<Probe>();
    kept.push_back(x);
    // Index 2 is the count: Set would append there, but Insert refuses.
    for (int refused : {2, 3, -1}) {
        v->Insert(refused, x);
        EXPECT_EQ(v->Count(), 2) << refused;
    }
    EXPECT_EQ(x->RefCount(), 2);
    v->Insert(0, x);
    EXPECT_EQ(Order(v, kept), (std::vector<int>{2, 0, 1}));
    v->Insert(2, x);
    EXPECT_EQ(Order(v, kept), (std::vector<int>{2, 0, 2, 1}));
}

TEST_F(VectorTest, InsertGrowsAFullVector) {
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 16);
    dPtr<Probe> x = MakePtr<Probe>();
    kept.push_back(x);
    // All 16 slots are taken, so room must be made before the last element can move up to 16. The
    // new one is number 16 in the list.
    v->Insert(15, x);
    EXPECT_EQ(v->Capacity(), 32);
    EXPECT_EQ(Order(v, kept)[15], 16);
    EXPECT_EQ(Order(v, kept)[16], 15);
}

TEST_F(VectorTest, RemoveAtShiftsDownAndReleases) {
    int destroyed = 0;
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 3, &destroyed);
    for (int refused : {3, -1, 10})
        v->RemoveAt(refused);
    EXPECT_EQ(v->Count(), 3);

    kept[2].Release();
    v->RemoveAt(2);
    EXPECT_EQ(destroyed, 1); // the vector held the only reference
    EXPECT_EQ(Order(v, kept), (std::vector<int>{0, 1}));
    v->RemoveAt(0);
    EXPECT_EQ(Order(v, kept), (std::vector<int>{1}));
    // The slot the last element moved out of must read as empty, though that element is still in
    // the vector at 0.
    EXPECT_TRUE(v->At(1).IsNull());
}

TEST_F(VectorTest, RemovedElementGoesAfterTheVectorIsConsistent) {
    dPtr<dVector<dPtr<dObject>>> v = MakePtr<dVector<dPtr<dObject>>>();
    int seenCount = -1;
    v->Push(MakePtr<Probe>());
    v->Push(MakePtr<Witness>(v.Get(), &seenCount));
    v->Push(MakePtr<Probe>());
    v->RemoveAt(1);
    // The count had already dropped from 3 to 2 when the element was destroyed, so a destructor
    // that looks at the vector never sees itself still counted.
    EXPECT_EQ(seenCount, 2);
}

TEST_F(VectorTest, ResizeAddsEmptySlotsOrReleasesTheTail) {
    int destroyed = 0;
    std::vector<dPtr<Probe>> kept;
    dPtr<Probes> v = Filled(kept, 3, &destroyed);
    v->Resize(20);
    EXPECT_EQ(v->Count(), 20);
    // Capacity goes up in steps of 16, so 20 slots need 32.
    EXPECT_EQ(v->Capacity(), 32);
    EXPECT_EQ(Order(v, kept), (std::vector<int>{0,  1,  2,  -1, -1, -1, -1, -1, -1, -1,
                                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // A second reference to the same probe from the same vector, in the part cut off below.
    v->Set(5, kept[0]);

    kept.resize(1); // the vector holds the only references of elements 1 and 2
    v->Resize(1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(v->Count(), 1);
    EXPECT_EQ(v->Capacity(), 32);
    EXPECT_EQ(kept[0]->RefCount(), 2); // slot 5 let go of it
    v->Resize(6);
    EXPECT_TRUE(v->At(5).IsNull()); // a regrown slot is empty, not the old element

    // A negative size is refused and changes nothing; it isn't taken as 0.
    v->Resize(-1);
    EXPECT_EQ(v->Count(), 6);
    v->Resize(0);
    EXPECT_EQ(v->Count(), 0);

    dVector<Float> fractions;
    fractions.Resize(3);
    EXPECT_EQ(fractions.Count(), 3);
    EXPECT_EQ(fractions.At(2).Value(), 0.0f);
}

TEST_F(VectorTest, ResizeReleasesAfterTheCountIsUpdated) {
    dPtr<dVector<dPtr<dObject>>> v = MakePtr<dVector<dPtr<dObject>>>();
    int seenCount = -1;
    v->Push(MakePtr<Probe>());
    v->Push(MakePtr<Witness>(v.Get(), &seenCount));
    v->Push(MakePtr<Probe>());
    v->Resize(1);
    // The new size is in place before the tail is released; otherwise the witness would see 3.
    EXPECT_EQ(seenCount, 1);
}

TEST_F(VectorTest, DestructionReleasesEveryElement) {
    int destroyed = 0;
    {
        std::vector<dPtr<Probe>> kept;
        // Twenty elements outgrow the first 16 slots, so storage that has been moved is covered
        // too.
        dPtr<Probes> v = Filled(kept, 20, &destroyed);
        kept.clear();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 20);
}

TEST_F(VectorTest, CopiesAreDeep) {
    dVector<String> a;
    a.Push(String("x"));
    dVector<String> b(a);
    b.Set(0, String("y"));
    EXPECT_TRUE(a.At(0).Equals("x"));
    EXPECT_TRUE(b.At(0).Equals("y"));
    // The copy takes the elements but starts with its own count, and no dPtr holds it.
    EXPECT_EQ(b.RefCount(), 0);
}
