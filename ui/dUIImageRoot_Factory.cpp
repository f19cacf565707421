#include "dUIImageRoot.h"

#include "Integer.h"

#include "dUIAniImageBox.h"
#include "dUIButton.h"
#include "dUIEditBox.h"
#include "dUIGroup.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"

namespace {

// A new widget of the factory's class for the type code, or null for a code without one.
dPtr<dUIImage> Construct(int typeCode, const dPtr<dUIImage>& parent) {
    switch (typeCode) {
    case UITYPE_IMAGE:
        return MakePtr<dUIImage>(parent);
    case UITYPE_BUTTON:
        return MakePtr<dUIButton>(parent);
    case UITYPE_IMAGE_BUTTON:
        return MakePtr<dUIImageButton>(parent);
    case UITYPE_EDIT_BOX:
        return MakePtr<dUIEditBox>(parent);
    case UITYPE_SUPER_TEXT:
        return MakePtr<dUISuperText>(parent);
    case UITYPE_IMAGE_BOX:
        return MakePtr<dUIImageBox>(parent);
    case UITYPE_LIST_BOX:
        return MakePtr<dUIListBox>(parent);
    case UITYPE_GROUP:
        return MakePtr<dUIGroup>(parent);
    case UITYPE_ANI_IMAGE_BOX:
        return MakePtr<dUIAniImageBox>(parent);
    case UITYPE_LIST_BOX_OBJ:
        return MakePtr<dUIListBox::dUIListBoxObj>(parent);
    case UITYPE_UNDERLINE_OBJ:
        return MakePtr<dUISuperText::dUISuperTextUnderLineObj>(parent);
    default:
        // The root (22), the wait panel (30) and the classes only their owners make have no
        // row: markup passes codes from text.
        return nullptr;
    }
}

} // namespace

dPtr<dUIImage> dUIImageRoot::CreateImage(int typeCode, dPtr<dUIImage> parent, bool recyclable,
                                         int poolKey) {
    dPtr<dUIImageRoot> self(this);
    if (recyclable) {
        // Find, not Get: a missing key must not be inserted, and a missing or null map or list
        // is an empty pool.
        if (auto byType = m_recyclePool->Find(Integer(poolKey)))
            if (auto pooled = byType->Find(Integer(typeCode)))
                if (pooled->Count() > 0) {
                    dPtr<dUIImage> widget = pooled->At(pooled->Count() - 1);
                    pooled->RemoveAt(pooled->Count() - 1);
                    widget->SetParentImage(parent);
                    widget->SetVisible(true);
                    widget->SetDisposed(false);
                    return widget;
                }
    }
    dPtr<dUIImage> widget = Construct(typeCode, parent);
    if (widget)
        widget->SetRecycling(recyclable, poolKey);
    return widget;
}

void dUIImageRoot::Recycle(dPtr<dUIImage> widget) {
    if (!widget)
        return;
    dPtr<dUIImageRoot> self(this);
    auto byType = m_recyclePool->Find(Integer(widget->GetPoolKey()));
    if (!byType) {
        byType = MakePtr<dMap<Integer, dPtr<dVector<dPtr<dUIImage>>>>>();
        m_recyclePool->Set(Integer(widget->GetPoolKey()), byType);
    }
    auto pooled = byType->Find(Integer(widget->GetType()));
    if (!pooled) {
        pooled = MakePtr<dVector<dPtr<dUIImage>>>();
        byType->Set(Integer(widget->GetType()), pooled);
    }
    pooled->Push(widget);

    widget->SetTextIfChanged("");
    widget->SetEventListener(nullptr);
    widget->SetParentImage(m_mainLayer);
    widget->SetAlign(0, 0);
    widget->SetAlpha(255, 0);
    widget->SetVisible(false);
    widget->SetGray(false);
    widget->SetSize(0, 0);
    widget->SetPosition(0, 0);
    widget->SetUserData(nullptr);
    widget->ReleaseBitmap();
    widget->SetDisposed(true);
}
