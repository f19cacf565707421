#pragma once

#include "dPtr.h"
#include "dRect.h"

// Where sprites report the window areas they change. Not reference counted: the one sink is
// the platform interface, which outlives every sprite.
class _dSprite_Update {
public:
    // The window rectangle `rectangle` must be repainted.
    virtual void Update(dPtr<dRect> rectangle) = 0;

protected:
    ~_dSprite_Update() = default;
};
