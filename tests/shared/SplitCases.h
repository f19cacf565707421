#pragma once

// Split's cases and the readers of its results, shared by the core's tests (against a stand-in
// platform) and the platform's (against the real text services): both must give these parts.
#include "Integer.h"
#include "Split.h"
#include "String.h"
#include "dMap.h"

#include <string>
#include <vector>

struct SplitCase {
    const char* text;
    const char* delimiter;
    std::vector<std::string> parts;
};

inline const std::vector<SplitCase>& SplitCases() {
    using P = std::vector<std::string>;
    static const std::vector<SplitCase> cases = {
        {"a,b", ",", P{"a", "b"}},
        {"a,,b", ",", P{"a", "", "b"}},
        {"a,b,", ",", P{"a", "b", ""}},
        {",a", ",", P{"", "a"}},
        {"", ",", P{""}},
        {",", ",", P{"", ""}},
        {"x||y", "||", P{"x", "y"}},
        {"a|", "||", P{"a|"}},
        {"\xE4\xB8\xAD,\xC3\xA9", ",", P{"\xE4\xB8\xAD", "\xC3\xA9"}}, // characters stay whole
        {"1\xE4\xB8\xAD"
         "2",
         "\xE4\xB8\xAD", P{"1", "2"}},
        {"bk1.png,,bk3.png", ",", P{"bk1.png", "", "bk3.png"}},
        // An empty delimiter cuts nothing.
        {"a,b", "", P{"a,b"}},
    };
    return cases;
}

// A String's bytes, with the null String shown as "<null>" (its bytes read "null").
inline std::string Text(const String& text) {
    return text.IsNull() ? "<null>" : text.CStr();
}

// The parts of a Split result by key 0, 1, 2 ...
inline std::vector<std::string> Parts(const dPtr<dMap<Integer, String>>& map) {
    std::vector<std::string> parts;
    for (int k = 0; k < map->Length(); ++k)
        parts.push_back(Text(map->Get(Integer(k))));
    return parts;
}

// The keys of a map in its iteration order, as their texts.
template <class K, class V> std::vector<std::string> Keys(const dMap<K, V>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(Text(entry.first.ToString()));
    return keys;
}
