#pragma once

#include "dUIButtonBase.h"

// A button that stretches vertically: three-slice state images (top cap, middle, bottom cap),
// twelve skin names ordered slice first. No caption text of its own; the widget base's default
// list.
class dUIButtonV3 : public dUIButtonBase {
public:
    explicit dUIButtonV3(dPtr<dUIImage> parent);
    ~dUIButtonV3() override = default;

    // Slice k of state s is name 4k + s; the button then takes the normal image's size.
    void SetImageList(String list) override;
    // Four vertical three-slice images; nothing is loaded here.
    void BuildStateImages() override;
};
