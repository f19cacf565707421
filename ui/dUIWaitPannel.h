#pragma once

#include "dUIImageBox.h"

class dUIAniImageBox;

// A busy indicator: shades its area and plays the spinner "图标等待" in its
// centre while shown. It takes the presses and moves over its area. (Spelled
// so.)
class dUIWaitPannel : public dUIImageBox {
public:
    class U1; // next frame: draws the shade

    explicit dUIWaitPannel(dPtr<dUIImage> parent);
    ~dUIWaitPannel() override;

    // The first frame step after construction: the shade, kept at the panel's
    // size.
    void DrawBackdrop();

    // Centres the spinner, also when the size does not change.
    void SetSize(int width, int height) override;
    // Each show starts the spinner's frame loop, each hide ends it.
    void SetVisible(bool show) override;

    dPtr<dUIAniImageBox> GetAnimation() const;

private:
    dPtr<dUIAniImageBox> m_animation;
};
