// Widgets made without a parent, through the factory and directly: each outlives its
// constructor, then takes a parent, a size and the platform's mouse, and disposes cleanly.
#include "UiFixture.h"

#include "dUIAniImageBox.h"
#include "dUIAniImageBoxObj.h"
#include "dUIButton.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIGroup.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIImageCanDrag.h"
#include "dUIListBox.h"
#include "dUIListBoxObj.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"
#include "dUITabButton.h"
#include "dUITileImageH3.h"
#include "dUITileImageV3.h"
#include "dUIWaitPannel.h"
#include "dUIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kNoFactoryCode = -1;

// A click on a mouse-enabled widget without hover events, under a layer that raises what is
// pressed; with hover events the pointer's arrival comes first.
const std::vector<int> kPlainClick = {UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP,
                                      UIEVENT_CLICK};
const std::vector<int> kHoverClick = {UIEVENT_MOUSE_OVER, UIEVENT_RAISED, UIEVENT_LEFT_DOWN,
                                      UIEVENT_LEFT_UP, UIEVENT_CLICK};
const std::vector<int> kButtonClick = {UIEVENT_RAISED, UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_CLICK};
// The press and release on an empty icon come between the base events.
const std::vector<int> kEmptyIconClick = {
    UIEVENT_MOUSE_OVER,       UIEVENT_RAISED,  UIEVENT_LEFT_DOWN, UIEVENT_ICON_PRESS_EMPTY,
    UIEVENT_ICON_CLICK_EMPTY, UIEVENT_LEFT_UP, UIEVENT_CLICK};
// The list box hears of its cells: hover, the raise of the list box itself, press, confirm.
const std::vector<int> kListCellClick = {UIEVENT_CELL_HOVER, UIEVENT_TOOLTIP, UIEVENT_RAISED,
                                         UIEVENT_LINE_PRESS, UIEVENT_LINE_CLICK};

// Fills the list box with one line and answers its first cell, the place to click.
dPtr<dUIImage> FirstCellOfOneLine(const dPtr<dUIImage>& widget) {
    const dPtr<dUIListBox> list = widget.Cast<dUIListBox>();
    dPtr<dUIImage> text = MakePtr<dUIImage>(nullptr);
    text->SetSize(10, 20);
    text->SetText("cell");
    list->SetCellWidget(text, 0, 0, false);
    list->GetHeight(); // the relayout
    return list->GetCell(0, 0);
}

struct WidgetClass {
    const char* name;
    int factoryCode; // kNoFactoryCode for classes only their owners make
    std::function<dPtr<dUIImage>()> make;
    int type;
    bool mouseWhenMade; // without, the widget is transparent and the test turns the mouse on
    int width, height;  // after SetSize(120, 60)
    std::vector<int> clickEvents;
    // Where to click, when not the widget itself.
    std::function<dPtr<dUIImage>(const dPtr<dUIImage>&)> target;
};

template <class T> std::function<dPtr<dUIImage>()> Make() {
    return [] { return dPtr<dUIImage>(MakePtr<T>(nullptr)); };
}

const std::vector<WidgetClass>& Classes() {
    static const std::vector<WidgetClass> classes = {
        {"image", UITYPE_IMAGE, Make<dUIImage>(), UITYPE_IMAGE, false, 120, 60, kPlainClick},
        {"window", UITYPE_WINDOW, Make<dUIWindow>(), UITYPE_WINDOW, true, 120, 60, kPlainClick},
        {"button", UITYPE_BUTTON, Make<dUIButton>(), UITYPE_BUTTON, true, 120, 60, kButtonClick},
        {"image button", UITYPE_IMAGE_BUTTON, Make<dUIImageButton>(), UITYPE_IMAGE_BUTTON, true,
         120, 60, kButtonClick},
        {"edit box", UITYPE_EDIT_BOX, Make<dUIEditBox>(), UITYPE_EDIT_BOX, true, 120, 60,
         kPlainClick},
        {"rich text", UITYPE_SUPER_TEXT, Make<dUISuperText>(), UITYPE_SUPER_TEXT, false, 120, 60,
         kPlainClick},
        {"image box", UITYPE_IMAGE_BOX, Make<dUIImageBox>(), UITYPE_IMAGE_BOX, false, 120, 60,
         kHoverClick},
        {"drag icon", UITYPE_DRAG_ICON, Make<dUIDragIcon>(), UITYPE_DRAG_ICON, true, 120, 60,
         kEmptyIconClick},
        {"list box", UITYPE_LIST_BOX, Make<dUIListBox>(), UITYPE_LIST_BOX, true, 120, 60,
         kListCellClick, FirstCellOfOneLine},
        {"group", UITYPE_GROUP, Make<dUIGroup>(), UITYPE_GROUP, false, 120, 60, kHoverClick},
        {"animated box", UITYPE_ANI_IMAGE_BOX, Make<dUIAniImageBox>(), UITYPE_ANI_IMAGE_BOX, false,
         120, 60, kHoverClick},
        {"list cell", UITYPE_LIST_BOX_OBJ, Make<dUIListBox::dUIListBoxObj>(), UITYPE_LIST_BOX_OBJ,
         false, 120, 60, kHoverClick},
        {"link hit object", UITYPE_UNDERLINE_OBJ, Make<dUISuperText::dUISuperTextUnderLineObj>(),
         UITYPE_UNDERLINE_OBJ, true, 120, 60, kHoverClick},

        {"draggable image", kNoFactoryCode, Make<dUIImageCanDrag>(), UITYPE_IMAGE, false, 120, 60,
         kPlainClick},
        {"nine-slice", kNoFactoryCode, Make<dUITileImageT9>(), UITYPE_IMAGE, false, 120, 60,
         kPlainClick},
        {"three-slice across", kNoFactoryCode, Make<dUITileImageH3>(), UITYPE_IMAGE, false, 120, 60,
         kPlainClick},
        {"three-slice down", kNoFactoryCode, Make<dUITileImageV3>(), UITYPE_IMAGE, false, 120, 60,
         kPlainClick},
        {"button across", kNoFactoryCode, Make<dUIButtonH3>(), UITYPE_BUTTON, true, 120, 60,
         kButtonClick},
        {"button down", kNoFactoryCode, Make<dUIButtonV3>(), UITYPE_BUTTON, true, 120, 60,
         kButtonClick},
        {"list title", kNoFactoryCode, Make<dUIListBox::dUIListBoxTitle>(), UITYPE_BUTTON, true,
         120, 60, kButtonClick},
        {"scroll view", kNoFactoryCode, Make<dUIScroll>(), UITYPE_SCROLL, false, 120, 60,
         kPlainClick},
        {"tab button", kNoFactoryCode, Make<dUITabControl::dUITabButton>(), UITYPE_TAB_BUTTON, true,
         120, 60, kHoverClick},
        // Its size is its drop list's, which a menu never shown does not have: nothing to hit.
        {"menu", kNoFactoryCode, Make<dUIMenuComboBox>(), UITYPE_MENU_COMBO_BOX, false, 0, 0, {}},
        {"menu line", kNoFactoryCode, Make<dUIMenuComboBox::dUIMenuObj>(), UITYPE_SUPER_TEXT, false,
         120, 60, kPlainClick},
        {"animation frame", kNoFactoryCode, Make<dUIAniImageBox::dUIAniImageBoxObj>(),
         UITYPE_IMAGE_BOX, false, 120, 60, kHoverClick},
        {"wait panel", kNoFactoryCode, Make<dUIWaitPannel>(), UITYPE_WAIT_PANNEL, true, 120, 60,
         kHoverClick},
    };
    return classes;
}

class NullParentWidget : public UiSystemFixture {
protected:
    // Attaches, sizes, clicks and disposes a widget made without a parent.
    void Exercise(const WidgetClass& c, dPtr<dUIImage> widget, const std::string& what) {
        ASSERT_NE(widget, nullptr) << what;
        EXPECT_EQ(widget->GetType(), c.type) << what;
        EXPECT_EQ(widget->GetParentImage(), nullptr) << what;
        EXPECT_FALSE(widget->IsDisposed()) << what;
        EXPECT_EQ(widget->IsMouseEnabled(), c.mouseWhenMade) << what;

        widget->SetParentImage(MainLayer());
        EXPECT_TRUE(MainLayer()->HasChild(widget)) << what;
        EXPECT_EQ(widget->GetRoot(), root) << what;
        widget->SetPosition(100, 80);
        widget->SetSize(120, 60);
        EXPECT_EQ(widget->GetWidth(), c.width) << what;
        EXPECT_EQ(widget->GetHeight(), c.height) << what;

        if (!c.mouseWhenMade)
            widget->SetMouseEnabled(true);
        const dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
        widget->SetEventListener(listener);
        const dPtr<dUIImage> target = c.target ? c.target(widget) : widget;
        ASSERT_NE(target, nullptr) << what;
        const int x = target->GetGlobalX() + target->GetWidth() / 2;
        const int y = target->GetGlobalY() + target->GetHeight() / 2;
        Move(x, y);
        EXPECT_EQ(Press(x, y), !c.clickEvents.empty()) << what;
        Release(x, y);
        EXPECT_EQ(listener->Codes(), c.clickEvents) << what;

        widget->Dispose();
        EXPECT_TRUE(widget->IsDisposed()) << what;
        EXPECT_FALSE(MainLayer()->HasChild(widget)) << what;
        EXPECT_EQ(widget->GetParentImage(), nullptr) << what;
    }
};

TEST_F(NullParentWidget, EveryFactoryCodeMakesALiveWidgetWithoutAParent) {
    for (const WidgetClass& c : Classes()) {
        if (c.factoryCode == kNoFactoryCode)
            continue;
        dPtr<dUIImage> widget = root->CreateImage(c.factoryCode, nullptr, false, 0);
        Exercise(c, widget, std::string(c.name) + " from the factory");
    }
}

TEST_F(NullParentWidget, EveryClassMadeDirectlyWithoutAParentIsLive) {
    for (const WidgetClass& c : Classes())
        Exercise(c, c.make(), std::string(c.name) + " made directly");
}

// Nothing holds a new group but its maker: its constructor keeps no reference of its own.
TEST_F(NullParentWidget, NewGroupIsHeldOnlyByItsMaker) {
    dPtr<dUIGroup> group = MakePtr<dUIGroup>(nullptr);
    EXPECT_EQ(group->RefCount(), 1);
    EXPECT_EQ(group->GetWidth(), 200);
    EXPECT_EQ(group->GetHeight(), 200);
    group->Dispose();
}

} // namespace
