#pragma once

#include "String.h"
#include "dPtr.h"
#include "dVector.h"

// `count` entries of a split image list from `first` on, every `step`-th, joined with "," again:
// how a widget hands each of its parts its share of one list.
inline String JoinListEntries(const dPtr<dVector<String>>& entries, int first, int count,
                              int step = 1) {
    String joined("");
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            joined.Append(",");
        joined.Append(entries->At(first + k * step));
    }
    return joined;
}
