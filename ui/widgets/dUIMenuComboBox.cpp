/*
 * Turns a text into a tree of menus and gives each menu level a list box that shows its items.
 * BuildItems fills two parallel vectors, item texts and sub-menus, and recurses for deeper levels;
 * the first SetVisible(true) makes the list lines from them, so the items have to be in place by
 * then. Events of the list and of the sub-menus both arrive in OnListEvent, where hovers and
 * clicks open sub-menus and a choice is fired to the listener, climbing one menu at a time.
 * LimitHeight and FitInRoot then trim the finished list, with m_listHeight as the height it should
 * have when there is room.
 */
#include "dUIMenuComboBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"
#include "dUIListBox.h"
#include "dUIScroll.h"

#include <cstdint>

class dUIMenuComboBox::U1 : public EventRelay<dUIMenuComboBox, &dUIMenuComboBox::OnListEvent> {
public:
    using EventRelay::EventRelay;
};

namespace {

// 36 empty title entries, then the nine parts of the list's frame.
const char* const kDropListImages =
    ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,下拉列表1,下拉列表2,下拉列表3,下拉列表4,下拉列表5,"
    "下拉列表6,下拉列表7,下拉列表8,下拉列表9";

// FitInRoot uses this for list heights: a list 200 high at y -300 would be left with -100, which
// becomes 0.
int Clamp0(int value) {
    return value < 0 ? 0 : value;
}

} // namespace

dUIMenuComboBox::dUIMenuComboBox(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {
    SetType(UITYPE_MENU_COMBO_BOX);
}

dUIMenuComboBox::~dUIMenuComboBox() = default;

dPtr<dUIListBox> dUIMenuComboBox::GetDropList() const {
    return m_dropList;
}

// ---- Items --------------------------------------------------------------------------------------

dPtr<dUIMenuComboBox> dUIMenuComboBox::MakeSubMenu() {
    dPtr<dUIMenuComboBox> sub = MakePtr<dUIMenuComboBox>(GetParentImage());
    // This link carries a choice upwards: the sub-menu fires its close event to the menu that made
    // it, which adds its own item text and fires again.
    sub->SetEventListener(MakePtr<U1>(dPtr<dUIMenuComboBox>(this)));
    // Shown only when its item opens it; visible at birth, the first click would flip it off.
    sub->SetVisible(false);
    return sub;
}

// With ";" between items and ">" between levels, "File>New;Edit;File>Open" first adds File with a
// sub-menu built from "New", then Edit without one. The last line finds File at index 0 and adds
// "Open" to the sub-menu already there, so the result is File (New, Open) and Edit. Deeper levels
// are put back together before the recursion: "a>b>c" gives item "a" and the rest "b>c".
void dUIMenuComboBox::BuildItems(String text, String itemSeparator, String levelSeparator) {
    dPtr<dUIMenuComboBox> self(this);
    dPtr<dVector<String>> lines = SplitBy(text, -1, itemSeparator, false);
    for (int i = 0; i < lines->Count(); ++i) {
        const String line = lines->At(i);
        dPtr<dVector<String>> parts = SplitBy(line, -1, levelSeparator, false);
        if (parts->Count() < 2) {
            // A plain item, also when an item of that text exists.
            m_items->Push(line);
            // Each item pushes exactly one entry to both vectors, null when it has no sub-items.
            // The other methods use one index for the item, its sub-menu and its list line, so the
            // two must grow together.
            m_subMenus->Push(nullptr);
            continue;
        }
        // The item text, and the rest of the line after its first level separator.
        const String item = parts->At(0);
        String rest = parts->At(1);
        for (int k = 2; k < parts->Count(); ++k) {
            rest.Append(levelSeparator);
            rest.Append(parts->At(k));
        }
        // Plain items may repeat, and the search stops at the first match: after two plain "Copy"
        // lines, "Copy>All" gives the sub-menu to the first of them.
        const int index = IndexOfItem(item);
        if (index == -1) {
            m_items->Push(item);
            if (rest.Equals("")) {
                m_subMenus->Push(nullptr);
                continue;
            }
            dPtr<dUIMenuComboBox> sub = MakeSubMenu();
            m_subMenus->Push(sub);
            sub->BuildItems(rest, itemSeparator, levelSeparator);
            continue;
        }
        dPtr<dUIMenuComboBox> sub = m_subMenus->At(index);
        if (!sub) {
            // An item that came without sub-items takes them from a later line.
            if (rest.Equals(""))
                continue;
            sub = MakeSubMenu();
            m_subMenus->Set(index, sub);
        }
        sub->BuildItems(rest, itemSeparator, levelSeparator);
    }
}

int dUIMenuComboBox::IndexOfItem(String text) {
    for (int i = 0; i < m_items->Count(); ++i)
        if (m_items->At(i).Equals(text))
            return i;
    return -1;
}

// ---- Showing ------------------------------------------------------------------------------------

void dUIMenuComboBox::SetVisible(bool show) {
    dPtr<dUIMenuComboBox> self(this);
    dUIImage::SetVisible(show);
    if (show) {
        if (!m_dropList)
            BuildDropList();
        m_dropList->SetVisible(true);
        return;
    }
    if (m_dropList)
        m_dropList->SetVisible(false);
    // The loop walks a copy of the vector, so a change to m_subMenus during the calls cannot
    // disturb it. Each sub-menu hides its own sub-menus in the same way, which closes the whole
    // branch.
    const dVector<dPtr<dUIMenuComboBox>> subs = *m_subMenus;
    for (int i = 0; i < subs.Count(); ++i)
        if (dPtr<dUIMenuComboBox> sub = subs.At(i))
            sub->SetVisible(false);
}

// Runs once per menu, on the first show; later shows reuse the list. The list is stored in
// m_dropList before it gets its listener, so that OnListEvent can already recognise it as the
// sender.
void dUIMenuComboBox::BuildDropList() {
    dPtr<dUIMenuComboBox> self(this);
    dPtr<dUIListBox> list = MakePtr<dUIListBox>(GetParentImage());
    m_dropList = list;
    list->SetPadding(0, 2, 0, 2);
    list->SetImageList(kDropListImages);
    // Column 0 stays empty as a left margin of 10 pixels; column 1 holds the lines and is the one
    // read back by GetCell and GetCellText.
    list->SetColumnCount(2);
    list->SetStyle("ShowTitle", false);
    list->SetStyle("AutoSetSize", true);
    list->SetStyle("ShowSelection", false);
    list->SetMouseEnabled(true);
    list->SetEventListener(MakePtr<U1>(self));
    list->SetSize(100, 100);
    list->SetStyle("ShowHScroll", false);
    list->SetStyle("ShowVScroll", true);

    int widest = 0;
    bool hasSubMenus = false;
    int arrowWidth = 0;
    const dVector<String> items = *m_items;
    for (int i = 0; i < items.Count(); ++i) {
        dPtr<dUIMenuObj> line = MakePtr<dUIMenuObj>(list->GetSelf());
        line->SetTextIfChanged(items.At(i));
        line->SetAlign(UIALIGN_LEFT, 0);
        line->SetSize(line->GetTextWidth(), line->GetTextHeight());
        // The widest line sets the width of the whole list, so each line is sized to its text
        // before it is measured.
        widest = Max(widest, line->GetWidth());
        if (m_subMenus->At(i)) {
            line->ShowArrow(true);
            hasSubMenus = true;
            arrowWidth = line->GetArrow()->GetWidth();
        }
        list->SetCellWidget(line, 1, -1, false);
    }
    // The arrow's width comes from the skin: the sums may leave the int range.
    int64_t w = int64_t{widest} + (hasSubMenus ? arrowWidth : 0);
    if (items.Count() == 0)
        w = 0;

    // The 20 extra pixels are the 10 of column 0 and 10 more in column 1. With a widest text of 80
    // and an arrow of 12, w is 92, the list 112, and the columns 10 and 102. If the viewport then
    // measures only 95 with no padding, the missing 17 pixels are added to the list's width.
    list->SetSize(ClampToInt(w + 20), list->GetHeight());
    // The vertical bar may have taken room from the viewport.
    const int64_t missing = w + 20 - list->GetScroll()->GetViewport()->GetWidth() - list->PadH();
    if (missing > 0)
        list->SetSize(ClampToInt(list->GetWidth() + missing), list->GetHeight());
    list->SetColumnWidth(0, 10);
    list->SetColumnWidth(1, ClampToInt(w + 10));
    // Taken once all lines are in, so it is the full height of the content as the list fitted
    // itself to it.
    m_listHeight = list->GetHeight();
    list->SelectLine(m_initialIndex, 0);
}

void dUIMenuComboBox::SetPosition(int x, int y) {
    dUIImage::SetPosition(x, y);
    if (m_dropList)
        m_dropList->SetPosition(x, y);
}

void dUIMenuComboBox::SetSize(int width, int height) {
    if (!m_dropList)
        return;
    m_dropList->SetSize(width, height);
    m_dropList->SetColumnWidth(0, 10);
    m_dropList->SetColumnWidth(1, ClampToInt(int64_t{width} - 10));
    m_dropList->RelayoutList();
}

int dUIMenuComboBox::GetWidth() {
    return m_dropList ? m_dropList->GetWidth() : 0;
}

int dUIMenuComboBox::GetHeight() {
    return m_dropList ? m_dropList->GetHeight() : 0;
}

void dUIMenuComboBox::Dispose() {
    dPtr<dUIMenuComboBox> self(this);
    const dVector<dPtr<dUIMenuComboBox>> subs = *m_subMenus;
    for (int i = 0; i < subs.Count(); ++i)
        if (dPtr<dUIMenuComboBox> sub = subs.At(i))
            sub->Dispose();
    if (m_dropList)
        m_dropList->Dispose();
    dUIImage::Dispose();
    // Often the relay of the widget that opened the menu, which holds the menu in turn.
    savedListener = nullptr;
    // Disposed, it is no pop-up any more: a later close would find its relay to the root gone.
    if (const dPtr<dUIImageRoot> root = GetRoot()) {
        root->RemovePopup(self);
        root->UpdateModalLayer();
    }
}

// ---- Choosing -----------------------------------------------------------------------------------

void dUIMenuComboBox::OnListEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    // Choosing an item disposes the whole menu inside the cell's release.
    dPtr<dUIMenuComboBox> self(this);
    // Sub-menus share this handler with the drop list, so the sender decides what an event means:
    // clicks and hovers count only from the list, a close only from elsewhere.
    const bool fromList = m_dropList && event->sender.Get() == m_dropList.Get();
    switch (event->code) {
    case UIEVENT_LINE_CLICK: {
        // The vectors have equal length, so this one range check covers both m_items and
        // m_subMenus below.
        if (!fromList || event->a < 0 || event->a >= m_items->Count())
            return;
        m_currentIndex = event->a;
        dPtr<dUIMenuComboBox> sub = m_subMenus->At(event->a);
        if (!sub)
            FireEvent(UIEVENT_POPUP_CLOSE, event->a, 0, m_items->At(event->a), nullptr);
        else
            sub->SetVisible(!sub->IsVisible());
        return;
    }
    case UIEVENT_POPUP_CLOSE: {
        if (fromList)
            return;
        // The path grows by one level at each menu on the way up.
        String path = m_dropList ? m_dropList->GetCellText(1, m_currentIndex) : String("");
        // If "Text" is chosen in the sub-menu of "File", that sub-menu fires "Text" and this menu
        // passes on "File|Text". m_currentIndex must still be the item whose sub-menu is open, as
        // its cell text becomes the front part.
        path.Append("|");
        path.Append(event->text);
        FireEvent(UIEVENT_POPUP_CLOSE, m_currentIndex, 0, path, nullptr);
        return;
    }
    case UIEVENT_CELL_HOVER:
        if (fromList)
            OpenSubMenu(event->a);
        return;
    default:
        return;
    }
}

void dUIMenuComboBox::OpenSubMenu(int index) {
    dPtr<dUIMenuComboBox> self(this);
    dPtr<dUIListBox::dUIListBoxObj> cell =
        m_dropList ? m_dropList->GetCell(1, index) : dPtr<dUIListBox::dUIListBoxObj>();
    // All sub-menus of this level are hidden first, so moving from one item to another does not
    // leave the earlier branch open.
    const dVector<dPtr<dUIMenuComboBox>> subs = *m_subMenus;
    for (int i = 0; i < subs.Count(); ++i)
        if (dPtr<dUIMenuComboBox> sub = subs.At(i))
            sub->SetVisible(false);
    dPtr<dUIMenuComboBox> sub = m_subMenus->At(index);
    if (cell && sub) {
        // Must come before the placing below: a sub-menu has no drop list until its first show,
        // and its width and height would read as 0.
        sub->SetVisible(true);
        // Positions anywhere in the int range: the sums are taken in 64 bits.
        int64_t x = int64_t{cell->GetWidth()} + GetX();
        int64_t y = int64_t{cell->GetY()} + m_dropList->GetSelf()->GetY() + GetY();
        // With the menu at x 700, a cell 100 wide, a sub-menu 120 wide and a root of 850, the
        // right side would end at 920, so x becomes 580. At y 500 with a height of 150 in a root
        // of 600, y becomes 450.
        if (dPtr<dUIImageRoot> root = GetRoot()) {
            // Opens to the left, or moves up, rather than past the root's edge.
            if (x + sub->GetWidth() > root->GetWidth())
                x = int64_t{GetX()} - sub->GetWidth();
            if (y + sub->GetHeight() > root->GetHeight())
                y = int64_t{root->GetHeight()} - sub->GetHeight();
        }
        sub->SetPosition(ClampToInt(x), ClampToInt(y));
    }
    // Set for items without a sub-menu too, so the index follows the last hovered line.
    m_currentIndex = index;
}

// ---- Fitting ------------------------------------------------------------------------------------

void dUIMenuComboBox::LimitHeight(int maxHeight) {
    if (!m_dropList || m_dropList->GetHeight() <= maxHeight)
        return;
    // Without this the list's own fit would undo the cut.
    m_dropList->SetStyle("AutoSetSize", false);
    const int thumbWidth = m_dropList->GetScroll()->GetVerticalThumbWidth();
    // The list grows by the width of the scroll thumb, since a list cut in height has to scroll.
    m_dropList->SetSize(ClampToInt(int64_t{m_dropList->GetWidth()} + thumbWidth), maxHeight);
    m_dropList->SetColumnWidth(0, 10);
    // The cut becomes the new full height; otherwise FitInRoot would see a difference and stretch
    // the list back.
    m_listHeight = maxHeight;
}

void dUIMenuComboBox::FitInRoot() {
    dPtr<dUIImageRoot> root = GetRoot();
    if (!m_dropList || !root)
        return;
    dPtr<dUIMenuComboBox> self(this);
    const int y = m_dropList->GetY();
    if (y < 0) {
        // The part above the root's top is cut off.
        m_dropList->SetStyle("AutoSetSize", false);
        // A list at y -30 with a full height of 200 keeps 170 and moves to y 0. The sum starts
        // from m_listHeight, not the current height, so an earlier cut is not counted twice.
        m_dropList->SetSize(m_dropList->GetWidth(), Clamp0(ClampToInt(int64_t{y} + m_listHeight)));
        m_dropList->SetColumnWidth(0, 10);
        SetPosition(m_dropList->GetX(), 0);
        m_dropList->SetStyle("ShowVScroll", true);
    } else if (m_dropList->GetHeight() != m_listHeight) {
        // A list shortened by an earlier call gets its full height back here, before the check
        // against the root's bottom edge may cut it again.
        m_dropList->SetStyle("AutoSetSize", false);
        m_dropList->SetSize(m_dropList->GetWidth(), m_listHeight);
    }
    const int64_t rootHeight = root->GetHeight();
    if (m_dropList->GetHeight() > rootHeight - m_dropList->GetY()) {
        m_dropList->SetStyle("ShowVScroll", true);
        m_dropList->SetStyle("AutoSetSize", false);
        m_dropList->SetSize(m_dropList->GetWidth(), Clamp0(ClampToInt(rootHeight - GetY())));
    }
}
