// The edit box's drop list: opening by a press on the box or its button, where the list goes,
// choosing an entry and closing without one. The cell-text platform makes every line 15 pixels
// high.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "dUIEditBox.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIMenuComboBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// n entries "e0,e1,..."; a list of n lines is 15 n + 4 high.
std::string Entries(int n) {
    // Entries(3) is "e0,e1,e2", and Entries(0) is the empty string, which opens no list.
    std::string items;
    for (int i = 0; i < n; ++i)
        items += (i > 0 ? ",e" : "e") + std::to_string(i);
    return items;
}

// Every box a test makes reports to the one listener, so a test that checks all codes clears it
// after opening the list.
class EditBoxDropListTest : public CellTextFixture {
protected:
    // Commas part the entries, and "|" within an entry parts the levels of a sub-menu. The
    // listener is attached before the style and the items are set.
    dPtr<dUIEditBox> NewBox(int x, int y, const std::string& items) {
        dPtr<dUIEditBox> box = MakePtr<dUIEditBox>(MainLayer());
        box->SetPosition(x, y);
        box->SetEventListener(listener);
        box->SetStyle("DownListButton", true);
        box->SetDropItems(items.c_str());
        return box;
    }
    // A press and release on the box itself (left of its drop button).
    void ClickBox(const dPtr<dUIEditBox>& box) {
        // Click takes window coordinates, hence the global position of the box.
        Click(box->GetGlobalX() + 5, box->GetGlobalY() + 5);
    }
    // The drop-list events among the box's own mouse events.
    std::vector<int> DropCodes() const {
        // Keeps the order in which the events came, so back() is the latest one.
        std::vector<int> codes;
        for (const auto& r : listener->records)
            if (r.code == UIEVENT_DROP_OPEN || r.code == UIEVENT_DROP_ITEM ||
                r.code == UIEVENT_DROP_CANCEL)
                codes.push_back(r.code);
        return codes;
    }
    // Needs an open list: the drop menu is null before opening and after closing.
    static dPtr<dUIListBox> List(const dPtr<dUIEditBox>& box) {
        return box->GetDropMenu()->GetDropList();
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// The box is 20 high, so a list right below it starts at 100 + 20 = 120. The menu hangs on the
// root's modal layer, which shows while the list is open.
TEST_F(EditBoxDropListTest, APressOnTheBoxOpensTheListBelowIt) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a,b,c");
    ClickBox(box);
    EXPECT_EQ(DropCodes(), std::vector<int>{UIEVENT_DROP_OPEN});
    EXPECT_EQ(g_currentEditBox, box);
    ASSERT_TRUE(box->GetDropMenu());
    EXPECT_EQ(box->GetDropMenu()->GetParentImage(), root->GetModalLayer());
    EXPECT_TRUE(root->GetModalLayer()->IsVisible());
    EXPECT_EQ(List(box)->GetX(), 100);
    EXPECT_EQ(List(box)->GetY(), 120);
    // Never narrower than the box.
    EXPECT_EQ(List(box)->GetWidth(), 100);
    EXPECT_EQ(List(box)->GetHeight(), 3 * 15 + 4);
}

// Entries count from 0, so "b" in "a,b,c" is entry 1.
TEST_F(EditBoxDropListTest, TheCurrentTextStartsSelected) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a,b,c");
    box->SetText("b");
    ClickBox(box);
    EXPECT_EQ(box->GetDropMenu()->GetInitialIndex(), 1);
    EXPECT_EQ(List(box)->GetSelectedLine(), 1);
}

// "e1" is the beginning of "e11", so the search has to compare whole entries: it must pass entry 1
// and stop at entry 11.
TEST_F(EditBoxDropListTest, TheEleventhEntryIsFoundAsTheCurrentText) {
    const dPtr<dUIEditBox> box = NewBox(100, 30, Entries(12));
    box->SetText("e11");
    ClickBox(box);
    EXPECT_EQ(box->GetDropMenu()->GetInitialIndex(), 11);
}

TEST_F(EditBoxDropListTest, ChoosingSetsTheTextAndFiresDropItem) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a,b,c");
    ClickBox(box);
    listener->Clear();
    // Kept because the choice clears the box's menu, after which the list could not be reached
    // through the box.
    const dPtr<dUIListBox> list = List(box);
    // The third line: 2 pixels of border, two lines of 15, then 7 to land in the middle of the
    // line.
    Click(list->GetX() + 14, list->GetY() + 2 + 2 * 15 + 7);
    EXPECT_STREQ(box->GetText().CStr(), "c");
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_DROP_ITEM});
    EXPECT_EQ(listener->records[0].a, 2);
    EXPECT_EQ(listener->records[0].b, 0);
    EXPECT_EQ(listener->records[0].text, "c");
    EXPECT_FALSE(box->GetDropMenu());
    EXPECT_TRUE(list->IsDisposed());
    EXPECT_FALSE(root->GetModalLayer()->IsVisible());
    // It stays the current edit box after the list closed.
    EXPECT_EQ(g_currentEditBox, box);
}

// Both entries begin with "x", so the top list has one line "x" whose sub-menu holds "y" and "z".
// Hovering over that line opens the sub-menu, and its second line is at 2 + 15 + 7. The text
// becomes the whole path, not just "z".
TEST_F(EditBoxDropListTest, ASubMenuChoiceWritesThePath) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "x|y,x|z");
    ClickBox(box);
    const dPtr<dUIMenuComboBox> menu = box->GetDropMenu();
    Move(List(box)->GetX() + 14, List(box)->GetY() + 9);
    const dPtr<dUIListBox> sub = menu->GetSubMenus()->At(0)->GetDropList();
    ASSERT_TRUE(sub && sub->IsVisible());
    Click(sub->GetX() + 14, sub->GetY() + 2 + 15 + 7);
    EXPECT_STREQ(box->GetText().CStr(), "x|z");
    EXPECT_EQ(DropCodes().back(), UIEVENT_DROP_ITEM);
}

// A cancelled list reports index -1 and leaves the text alone. The press that closes it reaches
// the box as nothing but the cancel event.
TEST_F(EditBoxDropListTest, APressOutsideFiresDropCancel) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a,b,c");
    box->SetText("b");
    ClickBox(box);
    listener->Clear();
    Click(600, 500);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_DROP_CANCEL});
    EXPECT_EQ(listener->records[0].a, -1);
    EXPECT_STREQ(box->GetText().CStr(), "b");
    EXPECT_FALSE(box->GetDropMenu());
}

// A press on the box with no items is silent, while the drop button reports an opening even though
// no list appears. Neither makes the box the current edit box.
TEST_F(EditBoxDropListTest, EmptyItemsOpenNothing) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "");
    ClickBox(box);
    EXPECT_TRUE(DropCodes().empty());
    EXPECT_FALSE(box->GetDropMenu());

    // The drop button still announces the opening.
    box->OnDropButtonEvent(MakePtr<dUIEvent>()->Init(0, UIEVENT_BUTTON_PRESS, 0, 0, "",
                                                     box->GetDropButton(), nullptr));
    EXPECT_EQ(DropCodes(), std::vector<int>{UIEVENT_DROP_OPEN});
    EXPECT_FALSE(box->GetDropMenu());
    EXPECT_FALSE(g_currentEditBox);
}

// A null string differs from an empty one: it opens a list with a single blank line. The items
// then read back as equal to "".
TEST_F(EditBoxDropListTest, NullItemsOpenAListWithOneEmptyEntry) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "");
    box->SetDropItems(String());
    box->OnDropButtonEvent(MakePtr<dUIEvent>()->Init(0, UIEVENT_BUTTON_PRESS, 0, 0, "",
                                                     box->GetDropButton(), nullptr));
    ASSERT_TRUE(box->GetDropMenu());
    EXPECT_TRUE(box->GetDropItems().Equals(""));
    EXPECT_EQ(List(box)->GetLineCount(), 1);
}

// The box is enabled again before the style goes, so each click has just one reason to open
// nothing.
TEST_F(EditBoxDropListTest, NoOpeningWithoutTheStyleOrWhenDisabled) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a,b");
    box->SetEnabled(false);
    ClickBox(box);
    EXPECT_FALSE(box->GetDropMenu());
    box->SetEnabled(true);
    box->SetStyle("DownListButton", false);
    ClickBox(box);
    EXPECT_FALSE(box->GetDropMenu());
    EXPECT_TRUE(DropCodes().empty());
}

struct PlaceCase {
    const char* label;
    int boxY;
    int entries;
    // 0 sets no limit; the space in the root still bounds the list.
    int maxHeight;
    int expectedY;
    int expectedHeight;
};
// Makes a failing case print its label; the test names come from the lambda given with the table.
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) {
    return os << c.label;
}

class DropListPlacement : public EditBoxDropListTest,
                          public ::testing::WithParamInterface<PlaceCase> {};

// In a 800 x 600 root, with a box 20 high.
TEST_P(DropListPlacement, KeepsTheListInsideTheRoot) {
    // Besides the exact place, each case is held to the general rule: inside the root and no
    // narrower than the box.
    const PlaceCase& c = GetParam();
    const dPtr<dUIEditBox> box = NewBox(50, c.boxY, Entries(c.entries));
    box->SetDropListMaxHeight(c.maxHeight);
    ClickBox(box);
    const dPtr<dUIListBox> list = List(box);
    EXPECT_EQ(list->GetY(), c.expectedY);
    EXPECT_EQ(list->GetHeight(), c.expectedHeight);
    EXPECT_GE(list->GetY(), 0);
    EXPECT_LE(list->GetY() + list->GetHeight(), 600);
    EXPECT_GE(list->GetWidth(), box->GetWidth());
}

// Three entries need 3 * 15 + 4 = 49 pixels and thirty need 454. From a box at 560 the list would
// end at 580 + 49 = 629, past 600, so it goes above, at 560 - 49 = 511. From 200 it starts at 220
// and keeps the 600 - 220 = 380 that are left. From 400 only 400 pixels lie above, so it starts at
// 0 and loses the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropListPlacement,
    ::testing::Values(PlaceCase{"below", 100, 3, 0, 120, 49},
                      // Would pass the bottom, and the box is in the lower half: above it.
                      PlaceCase{"above_in_the_lower_half", 560, 3, 0, 511, 49},
                      // Would pass the bottom from the upper half: stays below, cut at the bottom.
                      PlaceCase{"cut_in_the_upper_half", 200, 30, 0, 220, 380},
                      // Too tall above the box as well: cut at the top.
                      PlaceCase{"cut_at_the_top", 400, 30, 0, 0, 400 - 0},
                      PlaceCase{"height_limit", 100, 30, 100, 120, 100},
                      PlaceCase{"height_limit_not_reached", 100, 3, 100, 120, 49}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.label; });

TEST_F(EditBoxDropListTest, ListPixelsStayInsideTheRoot) {
    // A low root, built before the box so that the box hangs on the new system. Thirty entries
    // need 454 pixels, while there are 200 above the box and 20 below, so the list has to be cut
    // on either side.
    Build(800, 240, "");
    const dPtr<dUIEditBox> box = NewBox(50, 200, Entries(30));
    ClickBox(box);
    // Draws the cut list into a buffer of exactly 800 x 240 pixels.
    Render();
    const dPtr<dUIListBox> list = List(box);
    EXPECT_GE(list->GetGlobalY(), 0);
    EXPECT_LE(list->GetGlobalY() + list->GetHeight(), 240);
    EXPECT_LE(list->GetGlobalX() + list->GetWidth(), 800);
}

// The global must not keep a disposed box. The press outside closes the list first, so the box is
// disposed with no list open.
TEST_F(EditBoxDropListTest, DisposingTheBoxEmptiesTheCurrentEditBox) {
    const dPtr<dUIEditBox> box = NewBox(100, 100, "a");
    ClickBox(box);
    ASSERT_EQ(g_currentEditBox, box);
    Click(600, 500);
    box->Dispose();
    EXPECT_FALSE(g_currentEditBox);
}

} // namespace
