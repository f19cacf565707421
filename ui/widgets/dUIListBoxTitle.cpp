#include "dUIListBox.h"

#include "ClampToInt.h"
#include "dUISuperText.h"

#include <cstdint>

dUIListBox::dUIListBoxTitle::dUIListBoxTitle(dPtr<dUIImage> parent)
    : dUIButton(std::move(parent)) {}

dUIListBox::dUIListBoxTitle::~dUIListBoxTitle() = default;

void dUIListBox::dUIListBoxTitle::SetText(String text) {
    dUIButton::SetText(std::move(text));
    PlaceSortArrow();
}

void dUIListBox::dUIListBoxTitle::SetSortMode(int mode) {
    if (mode == m_sortMode)
        return;
    m_sortMode = mode;
    if (mode == kNotSortable) {
        if (m_sortArrow)
            m_sortArrow->SetVisible(false);
        return;
    }
    if (!m_sortArrow) {
        m_sortArrow = MakePtr<dUIImageBox>(dPtr<dUIImage>(this));
        m_sortArrow->SetAlpha(128, 0);
    }
    m_sortArrow->SetVisible(true);
    if (mode == kSortArrowUp)
        m_sortArrow->SetImageList("列表排序上正常");
    else if (mode == kSortArrowDown)
        m_sortArrow->SetImageList("列表排序下正常");
    PlaceSortArrow();
}

void dUIListBox::dUIListBoxTitle::PlaceSortArrow() {
    if (!m_sortArrow || !m_caption)
        return;
    // Right-aligned, centred on the caption; the arrow's size and the caption's place come from
    // the skin.
    m_sortArrow->SetPosition(
        ClampToInt(int64_t{GetWidth()} - 2 - m_sortArrow->GetWidth()),
        ClampToInt(m_caption->GetY() +
                   (int64_t{m_caption->GetHeight()} - m_sortArrow->GetHeight()) / 2));
}
