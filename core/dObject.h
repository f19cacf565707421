#pragma once

class String;
template <class T> class dPtr;

// Root of every framework object. The count is a plain integer: everything runs on the UI
// thread. A new object starts at 0; the first dPtr that holds it makes it 1.
class dObject {
public:
    dObject() = default;
    // A copy is a new object: it starts unreferenced whatever the source's count.
    dObject(const dObject&) {}
    dObject& operator=(const dObject&) { return *this; }
    virtual ~dObject() = default;

    virtual String ToString() const;
    virtual bool LessThan(const dObject& other) const;
    virtual bool Equals(dPtr<dObject> other) const;

    // Keeps an object alive through its own constructor. Until a dPtr takes the finished object
    // its count is 0, so an operation called there that takes and drops a reference to it (one
    // that holds itself, or fires an event) would delete it. The hold raises the count for its
    // scope and lowers it again without deleting: the object leaves its constructor with only
    // the references others kept, 0 when none did. A constructor never holds itself with a dPtr.
    class ConstructionHold {
    public:
        explicit ConstructionHold(dObject* object) : m_object(object) { ++m_object->m_refCount; }
        ~ConstructionHold() { --m_object->m_refCount; }
        ConstructionHold(const ConstructionHold&) = delete;
        ConstructionHold& operator=(const ConstructionHold&) = delete;

    private:
        dObject* m_object;
    };

    int RefCount() const { return m_refCount; }
    void AddRef() { ++m_refCount; }
    void ReleaseRef() {
        if (--m_refCount == 0)
            delete this;
    }

private:
    int m_refCount{0};
};
