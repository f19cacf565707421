#include "_dMap.h"

#include <utility>

void _dMap::Set(dPtr<dObject> key, dPtr<dObject> value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::move(key), std::move(value));
        return;
    }
    // The old value goes last: its destructor may reach back into this map.
    dPtr<dObject> old = std::move(it->second);
    it->second = std::move(value);
}

dPtr<dObject> _dMap::Get(const dPtr<dObject>& key, dPtr<dObject> fallback) const {
    auto it = entries.find(key);
    return it == entries.end() ? fallback : it->second;
}
