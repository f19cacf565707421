#pragma once

#include "dUITileImageT9.h"

// A horizontal bar of any length from three pieces: left cap, middle, right cap. The caps keep
// their width (the left one at most half the length rounded down, the right one half rounded
// up, each the part nearest its end) and the middle stretches between them; every piece is
// scaled from its full height to the widget's.
class dUITileImageH3 : public dUITileImageT9 {
public:
    explicit dUITileImageH3(dPtr<dUIImage> parent);
    ~dUITileImageH3() override = default;

    // Loads the image list; when its first entry is a part of the skin atlas the bar becomes 0 x
    // the part's height, the length being the owner's to set.
    void SetImage(String spec) override;
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override;
    void DrawPieces() override;
};
