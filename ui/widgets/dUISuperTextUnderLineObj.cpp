/*
 * Sets a link's hit area up to take the mouse and report hovering.
 */
#include "dUISuperTextUnderLineObj.h"

dUISuperText::dUISuperTextUnderLineObj::dUISuperTextUnderLineObj(dPtr<dUIImage> parent)
    : dUIImageBox(std::move(parent)) {
    const ConstructionHold hold(this);
    m_type = UITYPE_UNDERLINE_OBJ;
    SetMouseEnabled(true);
    SetHoverEvents(true);
}
