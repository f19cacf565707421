#pragma once

#include "String.h"
#include "dPtr.h"
#include "dVector.h"

// `count` entries of a list from `first` on, every `step`-th, joined with ",": how a widget hands
// each of its parts its share of one split image list, and puts a list together.
inline String JoinListEntries(const dVector<String>& entries, int first, int count, int step = 1) {
    String joined("");
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            joined.Append(",");
        joined.Append(entries.At(first + k * step));
    }
    return joined;
}
