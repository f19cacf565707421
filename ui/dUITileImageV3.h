#pragma once

#include "dUITileImageT9.h"

// A vertical bar of any length from three pieces: top cap, middle, bottom cap; the vertical
// counterpart of dUITileImageH3.
class dUITileImageV3 : public dUITileImageT9 {
public:
    explicit dUITileImageV3(dPtr<dUIImage> parent);
    ~dUITileImageV3() override = default;

    // Loads the image list; when its first entry is a part of the skin atlas the bar becomes the
    // part's width x 0.
    void SetImage(String spec) override;
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override;
    void DrawPieces() override;
};
