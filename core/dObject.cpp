#include "dObject.h"

#include "String.h"
#include "dPtr.h"

#include <cstdint>
#include <cstring>

String dObject::ToString() const {
    // Formatted here rather than by the platform: the whole pointer width, so no two live
    // objects share a text in a 64-bit build either, and the same digits on every system.
    uintptr_t address = reinterpret_cast<uintptr_t>(this);
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    do {
        *--p = static_cast<char>('0' + address % 10);
        address /= 10;
    } while (address != 0);
    return String(p);
}

bool dObject::LessThan(const dObject& other) const {
    // strcmp compares as unsigned bytes, and a prefix comes first.
    const String mine = ToString();
    const String theirs = other.ToString();
    return std::strcmp(mine.CStr(), theirs.CStr()) < 0;
}

bool dObject::Equals(dPtr<dObject> other) const {
    return other.Get() == this;
}
