#include "dUIImageButton.h"

#include "dUIEvent.h"
#include "dUIImageBox.h"

dUIImageButton::dUIImageButton(dPtr<dUIImage> parent) : dUIButtonBase(std::move(parent)) {
    const ConstructionHold hold(this);
    Init();
    SetSize(0, 0);
    SetType(UITYPE_IMAGE_BUTTON);
}

void dUIImageButton::SetImageList(String list) {
    if (IsDisposed())
        return;
    const String resolved = ResolveOrDefault(std::move(list));
    m_imageList = resolved;
    // Set before the lists are handed out, so that an image reporting during its own call is
    // already counted.
    m_pendingImages = 4;
    dPtr<dVector<String>> names = SplitList(resolved, 4, true);
    m_normalImage->SetImageList(names->At(0));
    m_hoverImage->SetImageList(names->At(1));
    m_pressedImage->SetImageList(names->At(2));
    m_disabledImage->SetImageList(names->At(3));
    // Serves images that have a size by now; for those still loading, OnStateImageEvent tries
    // again.
    TakeNormalImageSizeIfUnsized();
}

void dUIImageButton::SetRotation(int degrees, bool flagA, bool flagB) {
    dUIImage::SetRotation(degrees, flagA, flagB);
    for (const dPtr<dUIImage>& image :
         {m_normalImage, m_hoverImage, m_pressedImage, m_disabledImage})
        if (image)
            image->SetRotation(degrees, flagA, flagB);
}

void dUIImageButton::BuildStateImages() {
    MakeStateImages<dUIImageBox>();
}

void dUIImageButton::OnStateImageEvent(dPtr<dUIEvent> event) {
    if (event->code != UIEVENT_IMAGE_READY)
        return;
    if (--m_pendingImages != 0)
        return;
    TakeNormalImageSizeIfUnsized();
    FireEvent(UIEVENT_IMAGE_READY, GetWidth(), GetHeight(), GetImageList(), nullptr);
}

void dUIImageButton::TakeNormalImageSizeIfUnsized() {
    if (m_normalImage && GetWidth() == 0 && GetHeight() == 0)
        SetSize(m_normalImage->GetWidth(), m_normalImage->GetHeight());
}
