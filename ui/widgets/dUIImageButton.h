#pragma once

#include "dUIButtonBase.h"

// The button made of four single images, one per state (image boxes), that takes its size from
// its normal image: a new one is 0 x 0 and takes the normal image's size when its images
// arrive; once it has a size, later lists leave it. Its image list is four entries in the order
// normal, hover, pressed, disabled (a shorter list is filled up with its last entry).
class dUIImageButton : public dUIButtonBase {
public:
    explicit dUIImageButton(dPtr<dUIImage> parent);
    ~dUIImageButton() override = default;

    void SetImageList(String list) override;
    void SetRotation(int degrees, bool flagA, bool flagB) override;
    void BuildStateImages() override;
    // A button still 0 x 0 when the last state image reports takes the normal image's size.
    void OnStateImageEvent(dPtr<dUIEvent> event) override;

private:
    void TakeNormalImageSizeIfUnsized();
};
