#pragma once

#include "dUIImageRoot.h"

// Takes every widget out of the root's recycle pool and disposes it for good, so an input leaves
// nothing pooled behind. Their recyclable children enter the pool meanwhile, so this repeats
// until the pool stays empty. Each widget is shown to onTaken before its disposal.
template <class OnTaken> void EmptyRecyclePool(dUIImageRoot& root, OnTaken&& onTaken) {
    for (bool emptied = false; !emptied;) {
        emptied = true;
        for (const auto& byKey : *root.GetRecyclePool()) {
            if (!byKey.second)
                continue;
            for (const auto& byType : *byKey.second) {
                const dPtr<dVector<dPtr<dUIImage>>> pooled = byType.second;
                while (pooled && pooled->Count() > 0) {
                    emptied = false;
                    const dPtr<dUIImage> widget = pooled->At(pooled->Count() - 1);
                    pooled->RemoveAt(pooled->Count() - 1);
                    onTaken(widget);
                    widget->SetDisposed(false);
                    widget->SetRecycling(false, 0);
                    widget->Dispose();
                }
            }
        }
    }
}

inline void EmptyRecyclePool(dUIImageRoot& root) {
    EmptyRecyclePool(root, [](const dPtr<dUIImage>&) {});
}
