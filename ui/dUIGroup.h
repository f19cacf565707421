#pragma once

#include "dUITileImageT9.h"

// A framed nine-slice panel ("组框1" to "组框9"), 200 x 200 when made.
class dUIGroup : public dUITileImageT9 {
public:
    explicit dUIGroup(dPtr<dUIImage> parent);
    ~dUIGroup() override;

    String GetDefaultImageList() override;
    // Hover events follow the mouse, as in an image box.
    void SetMouseEnabled(bool on) override;
    // Keeps only "ShowCloseButton" (stored only) and "CanDrag".
    void SetStyle(String name, bool on) override;
};
