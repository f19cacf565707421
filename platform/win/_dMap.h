#pragma once

#include "dObject.h"
#include "dPtr.h"

#include <map>

// A platform map from key objects to value objects, ordered by the keys' LessThan: two keys
// with the same text (two equal Strings, two Integers of one value) are one key.
class _dMap : public dObject {
public:
    _dMap() = default;
    ~_dMap() override = default;

    // Stores the value under the key, releasing a value stored there before.
    void Set(dPtr<dObject> key, dPtr<dObject> value);
    // The value under the key, or `fallback` when the key is absent; the map is not changed.
    dPtr<dObject> Get(const dPtr<dObject>& key, dPtr<dObject> fallback) const;

    int EntryCount() const { return static_cast<int>(entries.size()); }

private:
    // A null key sorts before every object, so one never breaks the order.
    struct KeyLess {
        bool operator()(const dPtr<dObject>& a, const dPtr<dObject>& b) const {
            if (!a || !b)
                return !a && b;
            return a->LessThan(*b);
        }
    };

    std::map<dPtr<dObject>, dPtr<dObject>, KeyLess> entries;
};
