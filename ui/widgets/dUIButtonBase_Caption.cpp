// The caption's part of the button: everything that touches the rich-text label.
#include "dUIButtonBase.h"

#include "ClampToInt.h"
#include "dUISuperText.h"

// Construction and destruction release the caption on every path, so they live here too.
dUIButtonBase::dUIButtonBase(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}

dUIButtonBase::~dUIButtonBase() = default;

void dUIButtonBase::CreateCaption() {
    m_caption = MakePtr<dUISuperText>(this);
}

void dUIButtonBase::ReleaseCaption() {
    m_caption.Release();
}

void dUIButtonBase::PlaceCaption(int width, int height) {
    if (!m_caption)
        return;
    m_caption->SetSize(ClampToInt(int64_t(width) - PadH()), ClampToInt(int64_t(height) - PadV()));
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
    if (!m_caption)
        return;
    m_caption->SetSize(m_caption->GetTextWidth(), m_caption->GetTextHeight());
    SetSize(ClampToInt(int64_t(m_caption->GetWidth()) + PadH()),
            ClampToInt(int64_t(m_caption->GetHeight()) + PadV()));
}
