#pragma once

#include "dUIButtonBase.h"

// A button that stretches horizontally: three-slice state images (left cap, middle, right cap),
// twelve skin names ordered slice first. No caption text of its own; the widget base's default
// list.
class dUIButtonH3 : public dUIButtonBase {
public:
    explicit dUIButtonH3(dPtr<dUIImage> parent);
    ~dUIButtonH3() override = default;

    // Slice k of state s is name 4k + s; the button then takes the normal image's size.
    void SetImageList(String list) override;
    // Four horizontal three-slice images; nothing is loaded here.
    void BuildStateImages() override;
};
