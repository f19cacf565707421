/*
 * Clamps the four values on entry: a brightness of 150 is stored as 100, a hue of -200 as -180.
 */
#include "dUIColorTransform.h"

#include <algorithm>

dUIColorTransform::dUIColorTransform(int brightness, int contrast, int saturation, int hue)
    : brightness(std::clamp(brightness, -100, 100)), contrast(std::clamp(contrast, -100, 100)),
      saturation(std::clamp(saturation, -100, 100)), hue(std::clamp(hue, -180, 180)) {}
