#pragma once

#include "dUIImageBox.h"
#include "dUISuperText.h"

// An invisible rectangle over one straight segment of a link: it never gets an image and only
// takes the mouse, which its label turns into link events. The label keeps these from text to
// text and hides the spare ones.
class dUISuperText::dUISuperTextUnderLineObj : public dUIImageBox {
public:
    explicit dUISuperTextUnderLineObj(dPtr<dUIImage> parent);
};
