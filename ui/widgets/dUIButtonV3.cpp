#include "dUIButtonV3.h"

#include "dUITileImageV3.h"

dUIButtonV3::dUIButtonV3(dPtr<dUIImage> parent) : dUIButtonBase(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_BUTTON);
    Init();
}

void dUIButtonV3::SetImageList(String list) {
    SetThreeSliceImageList(std::move(list));
}

void dUIButtonV3::BuildStateImages() {
    MakeStateImages<dUITileImageV3>();
}
