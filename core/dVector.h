#pragma once

#include "dObject.h"
#include "dPtr.h"

#include <memory>
#include <utility>

// Growable array, shared through dPtr. Elements are dPtr references or values (Integer, Float,
// String, int). Slots from Count() up to Capacity() hold empty elements. It grows by 16 slots
// and never shrinks. Indexes outside the live range are refused without effect.
template <class T> class dVector : public dObject {
public:
    dVector() = default;
    dVector(const dVector& other) : dObject(other) { CopyFrom(other); }
    dVector& operator=(const dVector& other) {
        if (this != &other) {
            dVector copy(other);
            std::swap(m_items, copy.m_items);
            std::swap(m_capacity, copy.m_capacity);
            std::swap(m_count, copy.m_count);
        }
        return *this;
    }
    ~dVector() override = default;

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }

    // A copy of the element (a new reference for dPtr), or the empty element outside the range.
    T At(int index) const {
        if (index < 0 || index >= m_count)
            return T();
        return m_items[index];
    }

    void Push(T element) {
        Grow();
        m_items[m_count] = std::move(element);
        ++m_count;
    }

    // Replaces the element at index, or appends when index is Count().
    void Set(int index, T element) {
        if (index < 0 || index > m_count)
            return;
        if (index == m_count) {
            Push(std::move(element));
            return;
        }
        // The old element goes last: its destructor may reach back into this vector.
        [[maybe_unused]] T old = std::move(m_items[index]);
        m_items[index] = std::move(element);
    }

    // Only inside the live range; appending is Push's or Set's job.
    void Insert(int index, T element) {
        if (index < 0 || index >= m_count)
            return;
        Grow();
        for (int k = m_count; k > index; --k)
            m_items[k] = std::move(m_items[k - 1]);
        m_items[index] = std::move(element);
        ++m_count;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= m_count)
            return;
        // The vector is consistent again before the removed element can be destroyed.
        [[maybe_unused]] T removed = std::move(m_items[index]);
        for (int k = index; k < m_count - 1; ++k)
            m_items[k] = std::move(m_items[k + 1]);
        m_items[m_count - 1] = T();
        --m_count;
    }

    // Sets the count: new slots hold empty elements; dropped elements are released only after
    // the count is updated, as RemoveAt does. A negative count is refused.
    void Resize(int count) {
        if (count < 0 || count == m_count)
            return;
        if (count > m_count) {
            Reserve(count);
            m_count = count;
            return;
        }
        const int dropped = m_count - count;
        std::unique_ptr<T[]> removed(new T[dropped]());
        for (int k = 0; k < dropped; ++k)
            removed[k] = std::move(m_items[count + k]);
        for (int k = count; k < m_count; ++k)
            m_items[k] = T();
        m_count = count;
        removed.reset();
    }

private:
    void Grow() { Reserve(m_count + 1); }
    // Grows by 16 slots at a time until `slots` fit.
    void Reserve(int slots) {
        if (m_capacity >= slots)
            return;
        int capacity = m_capacity;
        while (capacity < slots)
            capacity += 16;
        std::unique_ptr<T[]> items(new T[capacity]());
        for (int k = 0; k < m_count; ++k)
            items[k] = m_items[k];
        std::swap(m_items, items);
        m_capacity = capacity;
    }
    void CopyFrom(const dVector& other) {
        if (other.m_capacity == 0)
            return;
        m_items.reset(new T[other.m_capacity]());
        for (int k = 0; k < other.m_count; ++k)
            m_items[k] = other.m_items[k];
        m_capacity = other.m_capacity;
        m_count = other.m_count;
    }

    std::unique_ptr<T[]> m_items;
    int m_capacity{0};
    int m_count{0};
};

// The order of two elements, supplied by a vector's user; the sign's meaning belongs to the
// sorting that consumes it.
class dVector_SortFun : public dObject {
public:
    virtual int Compare(dPtr<dObject> a, dPtr<dObject> b) = 0;
};
