#pragma once

#include "dObject.h"

// A colour adjustment a widget hands to its sprite, in the order the platform takes the values.
// (0, 0, -100, 0) is the grey display of a widget.
class dUIColorTransform : public dObject {
public:
    // Each value is clamped to its range.
    dUIColorTransform(int brightness, int contrast, int saturation, int hue);

    int brightness{0}; // -100 to 100
    int contrast{0};   // -100 to 100
    int saturation{0}; // -100 to 100
    int hue{0};        // -180 to 180
};
