#include "dUIListBoxObj.h"

dUIListBox::dUIListBoxObj::dUIListBoxObj(dPtr<dUIImage> parent) : dUIImageBox(std::move(parent)) {
    SetType(UITYPE_LIST_BOX_OBJ);
    SetHoverEvents(true);
    SetDoubleClickEnabled(true);
}

dUIListBox::dUIListBoxObj::~dUIListBoxObj() = default;

void dUIListBox::dUIListBoxObj::SetOwner(dPtr<dUIListBox> list) {
    m_owner = std::move(list);
    // The list's mouse state is copied at this moment; a null owner leaves the cell's state as it
    // is.
    if (m_owner)
        SetMouseEnabled(m_owner->IsMouseEnabled());
}

void dUIListBox::dUIListBoxObj::DisposeContent() {
    dPtr<dUIImage> content = std::move(m_content);
    if (content)
        content->Dispose();
}

void dUIListBox::dUIListBoxObj::Dispose() {
    dPtr<dUIListBoxObj> self(this);
    DisposeContent();
    dUIImageBox::Dispose();
    // The list box holds its cells, and a pooled cell must not keep a list box that is gone:
    // the next list box to take it sets itself as the owner.
    m_owner = nullptr;
}

String dUIListBox::dUIListBoxObj::GetText() {
    return m_content ? m_content->GetText() : dUIImageBox::GetText();
}

// ---- Mouse: each event goes on to the list box --------------------------------------------------
// A listener may dispose the list (and so this cell) inside any of these calls.

void dUIListBox::dUIListBoxObj::OnMouseOver(int, int) {
    dPtr<dUIListBoxObj> self(this);
    // Unlike the other handlers, this one does not call the base and fires the event itself.
    if (GetHoverEvents())
        Fire(UIEVENT_MOUSE_OVER, 0, 0);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellHover(self, true);
}

void dUIListBox::dUIListBoxObj::OnMouseOut(int x, int y) {
    dPtr<dUIListBoxObj> self(this);
    dUIImageBox::OnMouseOut(x, y);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellHover(self, false);
}

void dUIListBox::dUIListBoxObj::OnLeftDown(int x, int y) {
    dPtr<dUIListBoxObj> self(this);
    dUIImageBox::OnLeftDown(x, y);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellButton(self, true);
}

void dUIListBox::dUIListBoxObj::OnLeftUp(int x, int y) {
    dPtr<dUIListBoxObj> self(this);
    dUIImageBox::OnLeftUp(x, y);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellButton(self, false);
}

void dUIListBox::dUIListBoxObj::OnDoubleClick(int x, int y) {
    dPtr<dUIListBoxObj> self(this);
    dUIImageBox::OnDoubleClick(x, y);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellDoubleClick(self, x, y);
}

void dUIListBox::dUIListBoxObj::OnDrag(int dx, int dy) {
    dPtr<dUIListBoxObj> self(this);
    dUIImageBox::OnDrag(dx, dy);
    if (dPtr<dUIListBox> owner = m_owner)
        owner->OnCellDrag(self, dx, dy);
}
