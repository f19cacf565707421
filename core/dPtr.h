#pragma once

#include "dObject.h"

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

// Intrusive counted pointer to a dObject. A dPtr passed by value is a reference handed to the
// callee; a dPtr result is a reference that belongs to the caller.
template <class T> class dPtr {
public:
    dPtr() = default;
    dPtr(std::nullptr_t) {}
    dPtr(T* object) : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    dPtr(const dPtr& other) : dPtr(other.m_object) {}
    dPtr(dPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    dPtr(const dPtr<U>& other) : dPtr(other.Get()) {}
    ~dPtr() { Release(); }

    dPtr& operator=(const dPtr& other) {
        Assign(other);
        return *this;
    }
    dPtr& operator=(dPtr&& other) noexcept {
        if (this != &other) {
            T* old = m_object;
            m_object = other.m_object;
            other.m_object = nullptr;
            if (old)
                old->ReleaseRef();
        }
        return *this;
    }
    dPtr& operator=(T* object) {
        Reset(object);
        return *this;
    }

    // The new reference is taken before the old one goes, so assigning a pointer that only the
    // old object keeps alive is safe.
    void Assign(const dPtr& other) { Reset(other.m_object); }
    void Reset(T* object) {
        if (object)
            object->AddRef();
        T* old = m_object;
        m_object = object;
        if (old)
            old->ReleaseRef();
    }
    void Release() {
        T* old = m_object;
        m_object = nullptr;
        if (old)
            old->ReleaseRef();
    }

    // No run-time check: the caller knows the dynamic type.
    template <class U> dPtr<U> Cast() const { return dPtr<U>(static_cast<U*>(m_object)); }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool IsNull() const { return m_object == nullptr; }

    friend bool operator==(const dPtr& a, const dPtr& b) { return a.m_object == b.m_object; }
    friend bool operator!=(const dPtr& a, const dPtr& b) { return a.m_object != b.m_object; }

private:
    T* m_object{nullptr};
};

// Every framework object is made through this: the finished object is held at once, before a
// caller can hand it on. Inside its constructor nothing holds it yet (dObject::ConstructionHold).
template <class T, class... Args> dPtr<T> MakePtr(Args&&... args) {
    return dPtr<T>(new T(std::forward<Args>(args)...));
}
