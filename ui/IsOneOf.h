#pragma once

#include "String.h"

#include <initializer_list>

// Whether `name` is one of `names`: how a widget tells the style names it keeps from the rest.
// The null String is none of them.
inline bool IsOneOf(const String& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name.Equals(candidate))
            return true;
    return false;
}
