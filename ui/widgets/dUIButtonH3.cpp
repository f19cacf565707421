#include "dUIButtonH3.h"

#include "dUITileImageH3.h"

dUIButtonH3::dUIButtonH3(dPtr<dUIImage> parent) : dUIButtonBase(std::move(parent)) {
    SetType(UITYPE_BUTTON);
    Init();
}

void dUIButtonH3::SetImageList(String list) {
    SetThreeSliceImageList(std::move(list));
}

void dUIButtonH3::BuildStateImages() {
    m_normalImage = MakePtr<dUITileImageH3>(this);
    m_hoverImage = MakePtr<dUITileImageH3>(this);
    m_pressedImage = MakePtr<dUITileImageH3>(this);
    m_disabledImage = MakePtr<dUITileImageH3>(this);
}
