// The caption's part of the button: everything that touches the rich-text label.
#include "dUIButtonBase.h"

#include "UIClamp.h"

#if __has_include("dUISuperText.h")
#include "dUISuperText.h"
#define BUTTON_HAS_CAPTION 1
#else
// Until the rich-text label is part of the toolkit, buttons are made without a caption.
class dUISuperText : public dUIImage {};
#define BUTTON_HAS_CAPTION 0
#endif

// Construction and destruction release the caption on every path, so they live here too.
dUIButtonBase::dUIButtonBase(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}

dUIButtonBase::~dUIButtonBase() = default;

void dUIButtonBase::CreateCaption() {
#if BUTTON_HAS_CAPTION
    m_caption = MakePtr<dUISuperText>(this);
#endif
}

void dUIButtonBase::ReleaseCaption() {
    m_caption.Release();
}

void dUIButtonBase::PlaceCaption(int width, int height) {
    if (!m_caption)
        return;
    m_caption->SetSize(ClampToInt32(int64_t(width) - PadH()),
                       ClampToInt32(int64_t(height) - PadV()));
    m_caption->SetPosition(PadLeft(), PadTop());
}

void dUIButtonBase::SetCaptionText(String text) {
    if (m_caption)
        m_caption->SetText(std::move(text));
}

void dUIButtonBase::MoveCaptionToPadding() {
    if (m_caption)
        m_caption->SetPosition(PadLeft(), PadTop());
}

void dUIButtonBase::AlignCaption(int flags, int index) {
    if (m_caption)
        m_caption->SetAlign(flags, index);
}

void dUIButtonBase::SetCaptionAutoSize(bool on) {
    if (m_caption)
        m_caption->SetStyle("AutoSetSize", on);
}

void dUIButtonBase::SetCaptionAlpha(int alpha) {
    if (m_caption)
        m_caption->SetAlpha(alpha, 0);
}

void dUIButtonBase::FitToCaption() {
#if BUTTON_HAS_CAPTION
    if (!m_caption)
        return;
    m_caption->SetSize(m_caption->GetTextWidth(), m_caption->GetTextHeight());
    SetSize(ClampToInt32(int64_t(m_caption->GetWidth()) + PadH()),
            ClampToInt32(int64_t(m_caption->GetHeight()) + PadV()));
#endif
}
