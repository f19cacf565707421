#pragma once

#include "dUIAniImageBox.h"

// One frame of an animated image box: an image box with no behaviour of its own.
class dUIAniImageBox::dUIAniImageBoxObj : public dUIImageBox {
public:
    explicit dUIAniImageBoxObj(dPtr<dUIImage> parent);
    ~dUIAniImageBoxObj() override = default;
};
