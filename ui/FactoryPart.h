#pragma once

#include "dUIImage.h"
#include "dUIImageRoot.h"

// A part of `owner` from its root's factory, recyclable under `poolKey` (by convention the
// owner's own type code); made directly, not recyclable, when the owner has no root.
template <class T> dPtr<T> MakeFactoryPart(dUIImage& owner, int typeCode, int poolKey) {
    dPtr<dUIImage> self(&owner);
    if (dPtr<dUIImageRoot> root = owner.GetRoot())
        return root->CreateImage(typeCode, self, true, poolKey).template Cast<T>();
    return MakePtr<T>(self);
}
