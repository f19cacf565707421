#pragma once

#include "String.h"
#include "dBitmapData.h"
#include "dPtr.h"
#include "dRect.h"

// The bitmap a widget holds: a platform bitmap plus what the widget image loader records about
// where it came from. The loader writes the fields directly.
class dUIImageBitmapData : public dBitmapData {
public:
    // An empty platform bitmap: no image, no rectangle, no rotated rendering.
    dUIImageBitmapData() = default;
    ~dUIImageBitmapData() override;

    String partText;  // the entry as written, for skin atlas parts: key of the atlas bitmap cache
    String fileName;  // the image file loaded (for an atlas part: the atlas image)
    dPtr<dRect> rect; // the rectangle or grid cell cut out of the loaded image
    bool fromAtlas{false};
    dPtr<dUIImageBitmapData> rotated; // what the sprite shows while the widget is rotated
};
