/*
 * Implements a menu line: a text label that can carry an arrow image as its child. Showing the
 * arrow and resizing the line both go through PlaceArrow, so the arrow follows the line's size.
 */
#include "ClampToInt.h"
#include "dUIImageBox.h"
#include "dUIMenuComboBox.h"

#include <cstdint>

dUIMenuComboBox::dUIMenuObj::dUIMenuObj(dPtr<dUIImage> parent) : dUISuperText(std::move(parent)) {}

dUIMenuComboBox::dUIMenuObj::~dUIMenuObj() = default;

dPtr<dUIImageBox> dUIMenuComboBox::dUIMenuObj::GetArrow() const {
    return m_arrow;
}

void dUIMenuComboBox::dUIMenuObj::SetSize(int width, int height) {
    // The base class goes first, because PlaceArrow reads the new width and height.
    dUISuperText::SetSize(width, height);
    PlaceArrow();
}

void dUIMenuComboBox::dUIMenuObj::ShowArrow(bool on) {
    if (on) {
        // An earlier arrow is only let go of, not disposed.
        m_arrow = MakePtr<dUIImageBox>(dPtr<dUIImage>(this));
        m_arrow->SetImageList("横滚动条箭头正常下");
        PlaceArrow();
        return;
    }
    if (!m_arrow)
        return;
    // The member is emptied before the arrow is disposed, so a PlaceArrow call made meanwhile
    // finds no arrow to move.
    dPtr<dUIImageBox> arrow = std::move(m_arrow);
    arrow->Dispose();
}

// Does nothing without an arrow. In a line of 120 by 20, an arrow of 8 by 10 lands at x 102 and y
// 5.
void dUIMenuComboBox::dUIMenuObj::PlaceArrow() {
    // The arrow's size comes from the skin.
    if (m_arrow)
        m_arrow->SetPosition(ClampToInt(int64_t{GetWidth()} - 10 - m_arrow->GetWidth()),
                             (GetHeight() - m_arrow->GetHeight()) / 2);
}
