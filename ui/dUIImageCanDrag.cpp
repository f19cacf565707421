#include "dUIImageCanDrag.h"

#include "ClampToInt.h"
#include "dUIConfig.h"
#include "dUIImageRoot.h"

dUIImageCanDrag::dUIImageCanDrag(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {}

void dUIImageCanDrag::OnDrag(int dx, int dy) {
    const dPtr<dUIImage> self(this);
    if (GetStyle("CanDrag")) {
        int x = ClampToInt(int64_t{GetX()} + dx);
        int y = ClampToInt(int64_t{GetY()} + dy);
        // The root's clamp keeps at least 10 pixels inside the parent; without a root the
        // widget moves by the whole delta.
        const dPtr<dUIImage> parent = m_parent;
        const dPtr<dUIImageRoot> root = parent ? GetRoot() : nullptr;
        const dPtr<dUIConfig> config = root ? root->GetConfig() : nullptr;
        if (config && config->dragClamp) {
            const dPtr<dUIConfig::ImageDragOutsizeWindowObj> position =
                MakePtr<dUIConfig::ImageDragOutsizeWindowObj>(x, y);
            config->dragClamp->Clamp(position, GetWidth(), GetHeight(), parent->GetWidth(),
                                     parent->GetHeight());
            x = position->x;
            y = position->y;
        }
        SetPosition(x, y);
    }
    // These widgets report the drag as this event, never as the base's UIEVENT_DRAG.
    Fire(UIEVENT_DRAG_MOVED, dx, dy);
}
