#pragma once

#include "dUIImageCanDrag.h"

// The plain picture widget: shows the image of its image list and nothing else, can be dragged
// ("CanDrag"), can ask the platform for a circular mask ("CircalMask", spelled so) and can take
// a picture of another widget's subtree. A box that is 0 x 0 when its bitmap arrives takes the
// bitmap's size; every arrival fires UIEVENT_IMAGE_READY with the bitmap's size.
class dUIImageBox : public dUIImageCanDrag {
public:
    explicit dUIImageBox(dPtr<dUIImage> parent);
    ~dUIImageBox() override = default;

    void SetSize(int width, int height) override;
    void SetImage(String spec) override;
    // Also switches the optional mouse events (over, out, drag, wheel).
    void SetMouseEnabled(bool on) override;
    // Keeps only "CanDrag" and "CircalMask"; "CanDrag" is what gives the box its mouse handler.
    void SetStyle(String name, bool on) override;
    // UIEVENT_MOUSE_MOVE with the position in the box, unless the left button is held on it.
    int ProcessMouseMove(int x, int y) override;
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override;

    // Makes the box a snapshot of source and its visible descendants, always in a new bitmap
    // cleared to 0 (never over an earlier snapshot or a bitmap shared with others). A null
    // source does nothing.
    virtual void CopyFrom(dPtr<dUIImage> source);
    // The sprite's own mask request: the platform decides the circle from the sprite's size
    // (nothing on Windows). The box's second operation shares the sprite's slot and name.
    void ApplyCircleMask() override;

    // Draws widget, placed at (offsetX, offsetY) in the box's bitmap, and its visible
    // descendants, kept inside the clip rectangle (right and bottom exclusive).
    void DrawWidgetTree(int offsetX, int offsetY, int clipLeft, int clipTop, int clipRight,
                        int clipBottom, dPtr<dUIImage> widget);
};
