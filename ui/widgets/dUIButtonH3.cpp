#include "dUIButtonH3.h"

#include "dUITileImageH3.h"

dUIButtonH3::dUIButtonH3(dPtr<dUIImage> parent) : dUIButtonBase(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_BUTTON);
    Init();
}

void dUIButtonH3::SetImageList(String list) {
    SetThreeSliceImageList(std::move(list));
}

void dUIButtonH3::BuildStateImages() {
    MakeStateImages<dUITileImageH3>();
}
