#pragma once

#include "dObject.h"
#include "dPtr.h"

#include <map>
#include <type_traits>
#include <utility>

namespace dMapDetail {

// Keys that are framework objects order by their LessThan (Integer keys therefore by their
// decimal text); plain keys by operator<.
template <class K> struct KeyLess {
    bool operator()(const K& a, const K& b) const {
        if constexpr (std::is_base_of_v<dObject, K>)
            return a.LessThan(b);
        else
            return a < b;
    }
};

template <class V> struct IsPtr : std::false_type {};
template <class T> struct IsPtr<dPtr<T>> : std::true_type {};

// What Find answers: the stored reference itself for dPtr values, a new boxed copy for object
// values (String, Integer).
template <class V, bool isPtr = IsPtr<V>::value> struct FindResult {
    using Type = dPtr<V>;
    static Type From(const V& value) { return MakePtr<V>(value); }
};
template <class V> struct FindResult<V, true> {
    using Type = V;
    static Type From(const V& value) { return value; }
};

} // namespace dMapDetail

// Ordered dictionary, shared through dPtr. Reading a missing key with Get inserts it with the
// empty value of V (null String, null dPtr, 0, false); Find looks without inserting.
template <class K, class V> class dMap : public dObject {
public:
    using Entries = std::map<K, V, dMapDetail::KeyLess<K>>;
    using const_iterator = typename Entries::const_iterator;
    using FindType = typename dMapDetail::FindResult<V>::Type;

    dMap() = default;
    ~dMap() override = default;

    V Get(K key) {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            it = m_entries.emplace(std::move(key), V()).first;
        return it->second;
    }

    // Null when the key is absent. For values that are dPtr or framework objects.
    FindType Find(K key) const {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return FindType();
        return dMapDetail::FindResult<V>::From(it->second);
    }

    bool Contains(K key) const { return m_entries.find(key) != m_entries.end(); }

    void Set(K key, V value) {
        auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            m_entries.emplace(std::move(key), std::move(value));
            return;
        }
        // A replaced value goes last: its destructor may reach back into this map.
        [[maybe_unused]] V old = std::move(it->second);
        it->second = std::move(value);
    }

    int Length() const { return static_cast<int>(m_entries.size()); }

    // Entries in key order.
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    // A link to a platform map that no operation ever makes; kept null.
    dPtr<dObject> m_platformMap;
    V m_default{};
    Entries m_entries;
};
