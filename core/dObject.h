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

    int RefCount() const { return m_refCount; }
    void AddRef() { ++m_refCount; }
    void ReleaseRef() {
        if (--m_refCount == 0)
            delete this;
    }

private:
    int m_refCount{0};
};
