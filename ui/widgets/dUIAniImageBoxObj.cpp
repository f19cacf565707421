/*
 * Hands the parent straight to the image box base and adds nothing.
 */
#include "dUIAniImageBoxObj.h"

dUIAniImageBox::dUIAniImageBoxObj::dUIAniImageBoxObj(dPtr<dUIImage> parent)
    : dUIImageBox(std::move(parent)) {}
