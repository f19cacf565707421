#include "dUIImageRoot.h"

#include "Integer.h"

// Interim: each row is built once its class is in the tree.
#if __has_include("dUIImageBox.h")
#include "dUIImageBox.h"
#define UI_FACTORY_IMAGE_BOX 1
#endif
#if __has_include("dUISuperText.h")
#include "dUISuperText.h"
#define UI_FACTORY_SUPER_TEXT 1
#endif
#if __has_include("dUISuperTextUnderLineObj.h") && __has_include("dUIImageBox.h")
#include "dUISuperTextUnderLineObj.h"
#define UI_FACTORY_UNDERLINE 1
#endif
#if __has_include("dUIImageBox.h") && __has_include("dUISuperText.h")
#include "dUIDragIcon.h"
#define UI_FACTORY_DRAG_ICON 1
#endif
#if __has_include("dUIButton.h")
#include "dUIButton.h"
#define UI_FACTORY_BUTTON 1
#endif
#if __has_include("dUIImageButton.h")
#include "dUIImageButton.h"
#define UI_FACTORY_IMAGE_BUTTON 1
#endif
#if __has_include("dUIAniImageBox.h")
#include "dUIAniImageBox.h"
#define UI_FACTORY_ANI_IMAGE_BOX 1
#endif
#if __has_include("dUIWindow.h")
#include "dUIWindow.h"
#define UI_FACTORY_WINDOW 1
#endif
#if __has_include("dUIGroup.h")
#include "dUIGroup.h"
#define UI_FACTORY_GROUP 1
#endif
#if __has_include("dUIEditBox.h")
#include "dUIEditBox.h"
#define UI_FACTORY_EDIT_BOX 1
#endif
#if __has_include("dUIListBox.h")
#include "dUIListBox.h"
#define UI_FACTORY_LIST_BOX 1
#endif
#if __has_include("dUIListBoxObj.h")
#include "dUIListBoxObj.h"
#define UI_FACTORY_LIST_BOX_OBJ 1
#endif

namespace {

// A new widget of the factory's class for the type code, or null for a code without one.
dPtr<dUIImage> Construct(int typeCode, const dPtr<dUIImage>& parent) {
    switch (typeCode) {
    case UITYPE_IMAGE:
        return MakePtr<dUIImage>(parent);
#ifdef UI_FACTORY_WINDOW
    case UITYPE_WINDOW:
        return MakePtr<dUIWindow>(parent);
#endif
#ifdef UI_FACTORY_BUTTON
    case UITYPE_BUTTON:
        return MakePtr<dUIButton>(parent);
#endif
#ifdef UI_FACTORY_IMAGE_BUTTON
    case UITYPE_IMAGE_BUTTON:
        return MakePtr<dUIImageButton>(parent);
#endif
#ifdef UI_FACTORY_EDIT_BOX
    case UITYPE_EDIT_BOX:
        return MakePtr<dUIEditBox>(parent);
#endif
#ifdef UI_FACTORY_SUPER_TEXT
    case UITYPE_SUPER_TEXT:
        return MakePtr<dUISuperText>(parent);
#endif
#ifdef UI_FACTORY_UNDERLINE
    case UITYPE_UNDERLINE_OBJ:
        return MakePtr<dUISuperText::dUISuperTextUnderLineObj>(parent);
#endif
#ifdef UI_FACTORY_IMAGE_BOX
    case UITYPE_IMAGE_BOX:
        return MakePtr<dUIImageBox>(parent);
#endif
#ifdef UI_FACTORY_DRAG_ICON
    case UITYPE_DRAG_ICON:
        return MakePtr<dUIDragIcon>(parent);
#endif
#ifdef UI_FACTORY_LIST_BOX
    case UITYPE_LIST_BOX:
        return MakePtr<dUIListBox>(parent);
#endif
#ifdef UI_FACTORY_GROUP
    case UITYPE_GROUP:
        return MakePtr<dUIGroup>(parent);
#endif
#ifdef UI_FACTORY_ANI_IMAGE_BOX
    case UITYPE_ANI_IMAGE_BOX:
        return MakePtr<dUIAniImageBox>(parent);
#endif
#ifdef UI_FACTORY_LIST_BOX_OBJ
    case UITYPE_LIST_BOX_OBJ:
        return MakePtr<dUIListBox::dUIListBoxObj>(parent);
#endif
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
