#include "dUIEditBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "Split.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIImageRoot.h"
#include "dUIMenuComboBox.h"

#include <cstdint>

// Every event of the open drop list (the root hands it back when the list closes).
class dUIEditBox::U3 : public EventRelay<dUIEditBox, &dUIEditBox::OnDropListEvent> {
public:
    using EventRelay::EventRelay;
};

dPtr<dUIMenuComboBox> dUIEditBox::GetDropMenu() const {
    return m_dropMenu;
}

bool dUIEditBox::HasDropItems() const {
    return m_dropItems.IsNull() || !m_dropItems.Equals("");
}

void dUIEditBox::OnLeftDown(int x, int y) {
    dPtr<dUIEditBox> self(this);
    dUITileImageT9::OnLeftDown(x, y);
    if (IsDisposed() || !GetStyle("DownListButton") || !IsEnabled() || !HasDropItems())
        return;
    Fire(UIEVENT_DROP_OPEN, 0, 0);
    if (!IsDisposed())
        OpenDropList();
}

void dUIEditBox::OnDropButtonEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    dPtr<dUIEditBox> self(this);
    if (event->code == UIEVENT_BUTTON_PRESS) {
        Fire(UIEVENT_DROP_OPEN, 0, 0);
        if (!IsDisposed() && HasDropItems())
            OpenDropList();
    } else if (event->code == UIEVENT_IMAGE_READY) {
        // The button's size comes from its images.
        Layout();
    }
}

void dUIEditBox::OpenDropList() {
    dPtr<dUIEditBox> self(this);
    dPtr<dUIImageRoot> root = GetRoot();
    if (!root)
        return;
    g_currentEditBox = self;
    if (m_dropItems.IsNull())
        m_dropItems = "";

    dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    m_dropMenu = menu;
    menu->SetEventListener(MakePtr<U3>(self));
    menu->BuildItems(m_dropItems, ",", "|");
    root->ShowModal(menu);

    // The entry that shows the box's current text starts selected.
    const String current = GetText();
    dPtr<dMap<Integer, String>> parts = Split(m_dropItems, ",");
    const int count = parts->Length();
    for (int i = 0; i < count; ++i) {
        if (parts->Get(Integer(i)).Equals(current)) {
            menu->SetInitialIndex(i);
            break;
        }
    }
    menu->SetVisible(true);

    // Below the box, in root coordinates; above it when the list would pass the root's bottom
    // and the box sits in the lower half.
    const int x = GetGlobalX();
    const int y = GetGlobalY();
    menu->SetPosition(x, ClampToInt(int64_t{y} + GetHeight()));
    if (m_dropListMaxHeight != 0)
        menu->LimitHeight(m_dropListMaxHeight);
    const int rootHeight = root->GetHeight();
    if (menu->GetY() > rootHeight - menu->GetHeight() && y > rootHeight / 2)
        menu->SetPosition(x, y - menu->GetHeight());
    menu->FitInRoot();
    if (menu->GetWidth() < GetWidth())
        menu->SetSize(GetWidth(), menu->GetHeight());
}

void dUIEditBox::OnDropListEvent(dPtr<dUIEvent> event) {
    if (!event || event->code != UIEVENT_POPUP_CLOSE)
        return;
    dPtr<dUIEditBox> self(this);
    m_dropMenu = nullptr;
    if (event->a != -1) {
        SetTextIfChanged(event->text);
        FireEvent(UIEVENT_DROP_ITEM, event->a, event->b, event->text, nullptr);
    } else {
        FireEvent(UIEVENT_DROP_CANCEL, event->a, event->b, event->text, nullptr);
    }
}
