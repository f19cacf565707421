#pragma once

#include "String.h"
#include "dUIImage.h"
#include "dUISuperText.h"

class dUIEvent;
class dUIImageBox;
class dUIListBox;

// A drop-down menu: a tree of item texts built from one text, shown as a list box whose lines
// are rich-text labels, with a sub-menu of the same kind beside every item that has sub-items.
// Choosing an item without sub-items reports its path (the item texts from the top menu down,
// joined by "|") as UIEVENT_POPUP_CLOSE; hovering an item opens its sub-menu.
//
// The menu itself is an empty widget: the drop list and the sub-menus are its siblings (children
// of its parent), and the menu moves its drop list with it.
class dUIMenuComboBox : public dUIImage {
public:
    class U1; // listener of the drop list and of each sub-menu -> OnListEvent

    // One line of a drop list, with the arrow of an item that has a sub-menu.
    class dUIMenuObj : public dUISuperText {
    public:
        explicit dUIMenuObj(dPtr<dUIImage> parent);
        ~dUIMenuObj() override;

        // Keeps the arrow 10 pixels from the right edge, centred vertically.
        void SetSize(int width, int height) override;
        void ShowArrow(bool on);
        dPtr<dUIImageBox> GetArrow() const;

    private:
        void PlaceArrow();

        dPtr<dUIImageBox> m_arrow;
    };

    explicit dUIMenuComboBox(dPtr<dUIImage> parent);
    ~dUIMenuComboBox() override;

    // ---- Replaced widget operations, in slot order ----------------------------------------------
    // Moves the drop list with the menu.
    void SetPosition(int x, int y) override;
    // Sizes the drop list (not the menu); nothing before the first show.
    void SetSize(int width, int height) override;
    // The drop list's size; 0 before the first show.
    int GetWidth() override;
    int GetHeight() override;
    // The first show builds the drop list; hiding hides the sub-menus too.
    void SetVisible(bool show) override;
    // Takes the sub-menus and the drop list with it.
    void Dispose() override;

    // ---- The menu's own operations --------------------------------------------------------------
    // Adds items (and sub-menus) from `text`: items are cut at itemSeparator, an item's text from
    // its sub-items at the first levelSeparator.
    void BuildItems(String text, String itemSeparator, String levelSeparator);
    // The first item of this level with that text, or -1.
    int IndexOfItem(String text);
    void OnListEvent(dPtr<dUIEvent> event);
    void OpenSubMenu(int index);
    void LimitHeight(int maxHeight);
    // Keeps the drop list inside the root vertically.
    void FitInRoot();

    // The line selected when the drop list is made (-1: none).
    void SetInitialIndex(int index) { m_initialIndex = index; }
    int GetInitialIndex() const { return m_initialIndex; }
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetListHeight() const { return m_listHeight; }
    dPtr<dUIListBox> GetDropList() const;
    dPtr<dVector<String>> GetItems() const { return m_items; }
    dPtr<dVector<dPtr<dUIMenuComboBox>>> GetSubMenus() const { return m_subMenus; }

    // The listener the menu had before the root showed it modally; the root gives it back when
    // the pop-up closes. The menu itself never reads it.
    dPtr<dUIImage::dUIEventFun> savedListener;

private:
    void BuildDropList();
    // The sub-menu of a new item, hidden until it is opened.
    dPtr<dUIMenuComboBox> MakeSubMenu();

    dPtr<dUIListBox> m_dropList;
    dPtr<dVector<String>> m_items{MakePtr<dVector<String>>()};
    dPtr<dVector<dPtr<dUIMenuComboBox>>> m_subMenus{MakePtr<dVector<dPtr<dUIMenuComboBox>>>()};
    int m_currentIndex{0};
    int m_initialIndex{-1};
    int m_listHeight{0};
};
