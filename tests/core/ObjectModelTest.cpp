#include "FakePlatform.h"

#include "Float.h"
#include "Integer.h"
#include "String.h"
#include "dRect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

class ObjectModel : public ::testing::Test {
protected:
    FakePlatform platform;
    // Declared after platform so that it is destroyed first and g_interface never points to a dead
    // fake.
    PlatformScope scope{platform};
};

// A node of a chain: the only owner of the next node.
class Node : public dObject {
public:
    explicit Node(int* destroyed) : m_destroyed(destroyed) {}
    ~Node() override { ++*m_destroyed; }
    dPtr<Node> next;

private:
    int* m_destroyed;
};

// Its constructor calls an operation that takes and drops a reference to it, as widgets do, and
// may hand a reference to a keeper that outlives the constructor.
class MadeWithCalls : public Probe {
public:
    MadeWithCalls(int* destroyed, dPtr<dObject>* keeper) : Probe(destroyed) {
        const ConstructionHold hold(this);
        TakeAndDrop();
        if (keeper)
            *keeper = dPtr<dObject>(this);
    }
    void TakeAndDrop() { const dPtr<MadeWithCalls> self(this); }
};

// A derived constructor with its own hold, after the base's has ended.
class DerivedMadeWithCalls : public MadeWithCalls {
public:
    explicit DerivedMadeWithCalls(int* destroyed) : MadeWithCalls(destroyed, nullptr) {
        const ConstructionHold hold(this);
        TakeAndDrop();
    }
};

} // namespace

TEST_F(ObjectModel, DefaultTextIsTheWholeAddressInDecimal) {
    dPtr<Probe> a = MakePtr<Probe>();
    // Both objects must be alive at once, or the second could reuse the first one's address and
    // give the same text.
    dPtr<Probe> b = MakePtr<Probe>();
    EXPECT_EQ(std::string(a->ToString().CStr()),
              std::to_string(reinterpret_cast<uintptr_t>(a.Get())));
    EXPECT_FALSE(a->ToString().Equals(b->ToString()));
}

TEST_F(ObjectModel, IntegersOrderByTheirDecimalText) {
    // Text decides, so 10 is less than 9 because '1' precedes '9'. Equal values are not less,
    // which keeps the order strict.
    struct Case {
        int a, b;
        bool less;
    } cases[] = {{10, 9, true},  {9, 10, false}, {-1, -2, true}, {-2, -1, false},
                 {2, 10, false}, {-1, 0, true},  {5, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Integer(c.a).LessThan(Integer(c.b)), c.less) << c.a << " < " << c.b;
}

TEST_F(ObjectModel, FloatsOrderByTheirAddressTexts) {
    dPtr<Float> small = MakePtr<Float>(1.0f);
    dPtr<Float> large = MakePtr<Float>(2.0f);
    // The value plays no part, and addresses change from run to run, so the expected answer has to
    // be worked out here.
    const bool expected = std::strcmp(small->ToString().CStr(), large->ToString().CStr()) < 0;
    EXPECT_EQ(small->LessThan(*large), expected);
    // Two live objects never share an address, so exactly one direction holds.
    EXPECT_EQ(large->LessThan(*small), !expected);
    EXPECT_FALSE(small->LessThan(*small));
}

TEST_F(ObjectModel, EqualsIsIdentityAndReleasesItsArgument) {
    dPtr<Integer> a = MakePtr<Integer>(3);
    dPtr<Integer> b = MakePtr<Integer>(3);
    EXPECT_FALSE(a->Equals(b));
    EXPECT_TRUE(a->Equals(a));
    // Equals takes its argument as a counted pointer, and that extra count must be gone once the
    // call returns.
    EXPECT_EQ(a->RefCount(), 1);
    EXPECT_EQ(b->RefCount(), 1);
}

TEST_F(ObjectModel, PointerCounting) {
    int destroyed = 0;
    Probe* raw = new Probe(&destroyed);
    // A raw object has no holder yet; the first dPtr brings the count from 0 to 1.
    EXPECT_EQ(raw->RefCount(), 0);
    dPtr<Probe> p(raw);
    EXPECT_EQ(raw->RefCount(), 1);

    p.Reset(raw); // to the very object it holds, with no other holder
    // Dropping the old reference before taking the new one would reach zero here and destroy the
    // object.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(raw->RefCount(), 1);

    p = p; // self-assignment
    EXPECT_EQ(raw->RefCount(), 1);

    dPtr<Probe> copy = p;
    dPtr<dObject> cast = copy.Cast<dObject>();
    EXPECT_EQ(cast.Get(), raw);
    // The holders are p, copy and cast; a cast shares the same count.
    EXPECT_EQ(raw->RefCount(), 3);

    dPtr<Probe> empty;
    empty.Release();
    EXPECT_TRUE(empty.IsNull());

    copy.Release();
    cast.Release();
    p.Release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(p.IsNull());
}

TEST_F(ObjectModel, AssigningAnObjectOwnedOnlyByTheOldOneKeepsItAlive) {
    int destroyed = 0;
    dPtr<Node> p = MakePtr<Node>(&destroyed);
    p->next = MakePtr<Node>(&destroyed);
    // A raw pointer adds no count, so the check for one holder below sees p alone.
    Node* second = p->next.Get();

    p = p->next; // the first node, and with it its reference to the second, goes
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(p.Get(), second);
    EXPECT_EQ(second->RefCount(), 1);

    dPtr<Node> q = MakePtr<Node>(&destroyed);
    q->next = MakePtr<Node>(&destroyed);
    // The argument lives only through the node that Reset lets go, so it must be retained first.
    // The count goes from 1 to 2: one first node from each half of the test.
    q.Reset(q->next.Get());
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(q->RefCount(), 1);
}

TEST_F(ObjectModel, IntegerTextCloneAndCopies) {
    EXPECT_STREQ(Integer(-42).ToString().CStr(), "-42");
    dPtr<Integer> boxed = MakePtr<Integer>(7);
    dPtr<Integer> clone = boxed->Clone();
    EXPECT_NE(clone.Get(), boxed.Get());
    EXPECT_EQ(clone->Value(), 7);
    EXPECT_EQ(clone->RefCount(), 1);
    Integer copy(*boxed);
    // Copying takes the value but not the count: boxed has one holder, the copy none.
    EXPECT_EQ(copy.RefCount(), 0);
    EXPECT_EQ(Integer().Value(), 0);
    EXPECT_EQ(Float().Value(), 0.0f);
}

TEST_F(ObjectModel, RectMeasures) {
    dRect fresh;
    EXPECT_EQ(fresh.Width(), 0);
    EXPECT_EQ(fresh.Height(), 0);
    dRect rect;
    rect.Set(10, 20, 15, 22);
    EXPECT_EQ(rect.Width(), 5);
    EXPECT_EQ(rect.Height(), 2);
    EXPECT_EQ(rect.Left(), 10);
    EXPECT_EQ(rect.Bottom(), 22);
}

TEST_F(ObjectModel, AConstructionHoldKeepsTheNewObjectAliveAndItsCountAtZero) {
    int destroyed = 0;
    MadeWithCalls* raw = new MadeWithCalls(&destroyed, nullptr);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(raw->RefCount(), 0);
    dPtr<MadeWithCalls> held(raw);
    EXPECT_EQ(raw->RefCount(), 1);
    held.Release();
    EXPECT_EQ(destroyed, 1);

    DerivedMadeWithCalls* derived = new DerivedMadeWithCalls(&destroyed);
    EXPECT_EQ(derived->RefCount(), 0);
    MakePtr<MadeWithCalls>(&destroyed, nullptr)->TakeAndDrop();
    EXPECT_EQ(destroyed, 2);
    delete derived;
    EXPECT_EQ(destroyed, 3);

    // A reference kept past the constructor stays counted, and its release deletes the object.
    dPtr<dObject> keeper;
    MadeWithCalls* kept = new MadeWithCalls(&destroyed, &keeper);
    EXPECT_EQ(kept->RefCount(), 1);
    keeper.Release();
    EXPECT_EQ(destroyed, 4);
}

TEST_F(ObjectModel, RectExtentsEndAtTheIntRange) {
    struct Case {
        int left, top, right, bottom;
        int width, height;
    };
    // A skin's rectangle may span more than the int range, either way round.
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {-1, INT_MIN, INT_MAX, 0, INT_MAX, INT_MAX},
        {INT_MIN, 0, -1, INT_MAX, INT_MAX, INT_MAX},
        {0, 1, INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN},
        {-5, 7, 5, -7, 10, -14},
    };
    for (const Case& c : cases) {
        const dRect rect(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(rect.Width(), c.width) << c.left << ".." << c.right;
        EXPECT_EQ(rect.Height(), c.height) << c.top << ".." << c.bottom;
    }
}
