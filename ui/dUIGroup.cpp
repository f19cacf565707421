#include "dUIGroup.h"

#include "IsOneOf.h"

dUIGroup::dUIGroup(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_GROUP);
    SetImageList("");
    SetSize(200, 200);
}

dUIGroup::~dUIGroup() = default;

String dUIGroup::GetDefaultImageList() {
    return "组框1,组框2,组框3,组框4,组框5,组框6,组框7,组框8,组框9";
}

void dUIGroup::SetMouseEnabled(bool on) {
    dUITileImageT9::SetMouseEnabled(on);
    SetHoverEvents(on);
}

void dUIGroup::SetStyle(String name, bool on) {
    if (!IsOneOf(name, {"ShowCloseButton", "CanDrag"}))
        return;
    if (GetStyle(name) != on)
        dUITileImageT9::SetStyle(name, on);
}
