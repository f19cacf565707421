#pragma once

#include "dUIImage.h"

// Base of the widgets that move when dragged; whether one moves is its style "CanDrag".
class dUIImageCanDrag : public dUIImage {
public:
    explicit dUIImageCanDrag(dPtr<dUIImage> parent);
    ~dUIImageCanDrag() override = default;

    void OnDrag(int dx, int dy) override;
};
