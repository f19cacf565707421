/*
 * Shades an area and runs a spinner in its middle. The constructor builds the spinner and queues
 * one frame event that draws the shade; after that SetSize keeps the spinner centred and
 * SetVisible switches its animation.
 */
#include "dUIWaitPannel.h"

#include "EventRelay.h"
#include "FactoryPart.h"
#include "dUIAniImageBox.h"
#include "dUIImageRoot.h"

namespace {

// Black at alpha 0x80, one pixel: the platform shows a bitmap unscaled.
constexpr int kShade = static_cast<int>(0x80000000u);

} // namespace

class dUIWaitPannel::U1 : public FrameRelay<dUIWaitPannel, &dUIWaitPannel::DrawBackdrop> {
public:
    using FrameRelay::FrameRelay;
};

dUIWaitPannel::dUIWaitPannel(dPtr<dUIImage> parent) : dUIImageBox(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_WAIT_PANNEL);
    dPtr<dUIImageRoot> root = GetRoot();
    if (root)
        m_animation =
            root->CreateImage(UITYPE_ANI_IMAGE_BOX, dPtr<dUIImage>(this), true, UITYPE_WAIT_PANNEL)
                .Cast<dUIAniImageBox>();
    else
        m_animation = MakePtr<dUIAniImageBox>(dPtr<dUIImage>(this));
    // Twelve frames in one row; setting them starts the spinner.
    m_animation->SetImageList("图标等待,12");
    // Without a root nothing is queued here, and the shade waits for a direct call of
    // DrawBackdrop.
    if (dPtr<dUIImageRoot> root = GetRoot())
        root->AddFrameEvent(MakePtr<U1>(this));
    dUIImage::SetMouseEnabled(true);
    SetHoverEvents(true);
}

dUIWaitPannel::~dUIWaitPannel() = default;

dPtr<dUIAniImageBox> dUIWaitPannel::GetAnimation() const {
    return m_animation;
}

void dUIWaitPannel::DrawBackdrop() {
    const int w = GetWidth();
    const int h = GetHeight();
    CreateBitmap(1, 1, kShade);
    // The size was read before the 1 x 1 bitmap was made and is set again here, so the panel keeps
    // its area.
    SetSize(w, h);
    if (GetStyle("CircalMask"))
        ApplyCircleMask();
}

void dUIWaitPannel::SetSize(int width, int height) {
    if (width != GetWidth() || height != GetHeight()) {
        dUIImage::SetSize(width, height);
        if (GetStyle("CircalMask"))
            ApplyCircleMask();
    }
    // Outside the size check, so a spinner whose own size has changed is centred again by the next
    // call. A panel 200 wide with a spinner 32 wide puts it at x = 84.
    if (m_animation)
        m_animation->SetPosition((GetWidth() - m_animation->GetWidth()) / 2,
                                 (GetHeight() - m_animation->GetHeight()) / 2);
}

void dUIWaitPannel::SetVisible(bool show) {
    if (IsVisible() == show)
        return;
    dPtr<dUIWaitPannel> self(this);
    dUIImageBox::SetVisible(show);
    if (!m_animation)
        return;
    if (show)
        m_animation->Play();
    else
        m_animation->Stop();
}
