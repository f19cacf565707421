// The menu and combo box: items and sub-menus from one text, the drop list, choosing paths with
// real presses, sub-menus at the root's edges, and fitting the list into the root. The cell-text
// platform makes every line 15 pixels high and 8 pixels a character wide.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIListBox.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The items of a menu, a sub-menu's items in brackets after its item: "x[y,z],e".
std::string Describe(const dPtr<dUIMenuComboBox>& menu) {
    std::string out;
    for (int i = 0; i < menu->GetItems()->Count(); ++i) {
        if (i > 0)
            out += ",";
        const String item = menu->GetItems()->At(i);
        out += item.Equals("") ? "''" : item.CStr();
        if (dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(i))
            out += "[" + Describe(sub) + "]";
    }
    return out;
}

struct BuildCase {
    const char* label;
    const char* text;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const BuildCase& c) {
    return os << c.label;
}

class MenuBuild : public CellTextFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(MenuBuild, GivesTheItemTree) {
    const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    menu->BuildItems(GetParam().text, ",", "|");
    EXPECT_EQ(Describe(menu), GetParam().expected);
    EXPECT_EQ(menu->GetItems()->Count(), menu->GetSubMenus()->Count());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBuild,
    ::testing::Values(BuildCase{"plain_items", "a,b,c", "a,b,c"},
                      BuildCase{"one_sub_menu_from_two_lines", "x|y,x|z", "x[y,z]"},
                      BuildCase{"empty_rest_gives_no_sub_menu", "x|", "x"},
                      BuildCase{"three_levels", "x|y|z", "x[y[z]]"},
                      BuildCase{"shared_levels", "A|B|C,A|D,E", "A[B[C],D],E"},
                      BuildCase{"plain_item_takes_a_later_sub_menu", "x,x|y", "x[y]"},
                      BuildCase{"empty_rest_item_takes_a_later_sub_menu", "x|,x|y", "x[y]"},
                      BuildCase{"plain_item_repeated", "x,x", "x,x"},
                      BuildCase{"empty_items", ",,", "'','',''"},
                      BuildCase{"empty_text", "", "''"}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return info.param.label; });

class MenuComboBoxTest : public CellTextFixture {
protected:
    // A menu shown modally at (x, y), as the edit box shows its drop list.
    dPtr<dUIMenuComboBox> Show(const char* items, int x, int y) {
        dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->SetEventListener(listener);
        menu->BuildItems(items, ",", "|");
        root->ShowModal(menu);
        menu->SetVisible(true);
        menu->SetPosition(x, y);
        return menu;
    }
    // The middle of a line's text column, in root coordinates.
    static int LineX(const dPtr<dUIMenuComboBox>& menu) { return menu->GetX() + 14; }
    static int LineY(const dPtr<dUIMenuComboBox>& menu, int line) {
        return menu->GetY() + 2 + 15 * line + 7;
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// ---- The drop list ------------------------------------------------------------------------------

TEST_F(MenuComboBoxTest, NeverShownMenuHasNoSize) {
    const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    menu->BuildItems("a,b", ",", "|");
    EXPECT_EQ(menu->GetType(), UITYPE_MENU_COMBO_BOX);
    EXPECT_EQ(menu->GetWidth(), 0);
    EXPECT_EQ(menu->GetHeight(), 0);
    EXPECT_FALSE(menu->GetDropList());
    menu->SetSize(50, 50); // nothing to size
    menu->LimitHeight(10);
    EXPECT_EQ(menu->GetWidth(), 0);
}

TEST_F(MenuComboBoxTest, TheDropListIsTheWidestLinePlusTwentyWithTwoColumns) {
    const dPtr<dUIMenuComboBox> menu = Show("ab,abcdefgh,abc", 100, 100);
    const dPtr<dUIListBox> list = menu->GetDropList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetParentImage(), root->GetModalLayer());
    EXPECT_EQ(list->GetLineCount(), 3);
    EXPECT_EQ(menu->GetWidth(), 64 + 20);
    EXPECT_EQ(menu->GetHeight(), 3 * 15 + 4); // lines plus the top and bottom padding
    EXPECT_EQ(menu->GetListHeight(), menu->GetHeight());
    EXPECT_EQ(list->GetColumnWidth(0), 10);
    EXPECT_EQ(list->GetColumnWidth(1), 74);
    EXPECT_FALSE(list->GetStyle("ShowTitle"));
    EXPECT_EQ(list->GetX(), 100);
    EXPECT_EQ(list->GetY(), 100);
    EXPECT_STREQ(list->GetCellText(1, 1).CStr(), "abcdefgh");
}

TEST_F(MenuComboBoxTest, AnItemWithASubMenuGetsAnArrowAndTheListMakesRoomForIt) {
    const dPtr<dUIMenuComboBox> menu = Show("ab|c,abcd", 100, 100);
    const dPtr<dUIListBox> list = menu->GetDropList();
    auto line = list->GetCell(1, 0)->GetContent().Cast<dUIMenuComboBox::dUIMenuObj>();
    ASSERT_TRUE(line->GetArrow());
    EXPECT_FALSE(list->GetCell(1, 1)->GetContent().Cast<dUIMenuComboBox::dUIMenuObj>()->GetArrow());
    const int arrow = line->GetArrow()->GetWidth();
    EXPECT_EQ(menu->GetWidth(), 32 + arrow + 20);
    line->ShowArrow(false);
    EXPECT_FALSE(line->GetArrow());
    line->ShowArrow(false); // without an arrow: nothing
}

TEST_F(MenuComboBoxTest, ALineClickFiresTheItemAndTheRootDisposesTheMenu) {
    const dPtr<dUIMenuComboBox> menu = Show("a,b,c", 100, 100);
    const dPtr<dUIListBox> list = menu->GetDropList();
    Click(LineX(menu), LineY(menu, 1));
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, 1);
    EXPECT_EQ(listener->records[0].b, 0);
    EXPECT_EQ(listener->records[0].text, "b");
    EXPECT_TRUE(menu->IsDisposed());
    EXPECT_TRUE(list->IsDisposed());
    EXPECT_FALSE(root->GetModalLayer()->IsVisible());
}

TEST_F(MenuComboBoxTest, APressOutsideClosesWithoutAChoice) {
    const dPtr<dUIMenuComboBox> menu = Show("a,b,c", 100, 100);
    Click(500, 500);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, -1);
    EXPECT_TRUE(menu->IsDisposed());
}

TEST_F(MenuComboBoxTest, HoveringOpensTheSubMenuAndItsChoiceReportsThePath) {
    const dPtr<dUIMenuComboBox> menu = Show("x|y,x|z,e", 100, 100);
    const dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(0);
    EXPECT_FALSE(sub->IsVisible());
    Move(LineX(menu), LineY(menu, 0));
    ASSERT_TRUE(sub->IsVisible());
    // Beside the line's text column, level with the line.
    EXPECT_EQ(sub->GetX(), 100 + menu->GetDropList()->GetColumnWidth(1));
    EXPECT_EQ(sub->GetY(), 100);
    EXPECT_EQ(sub->GetDropList()->GetX(), sub->GetX());

    Click(LineX(sub), LineY(sub, 1));
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, 0);
    EXPECT_EQ(listener->records[0].text, "x|z");
    EXPECT_TRUE(menu->IsDisposed());
    EXPECT_TRUE(sub->IsDisposed());
}

TEST_F(MenuComboBoxTest, ADeepChoiceReportsEveryLevel) {
    const dPtr<dUIMenuComboBox> menu = Show("a,x|y|z", 100, 100);
    Move(LineX(menu), LineY(menu, 1));
    const dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(1);
    Move(LineX(sub), LineY(sub, 0));
    const dPtr<dUIMenuComboBox> subSub = sub->GetSubMenus()->At(0);
    ASSERT_TRUE(subSub->IsVisible());
    Click(LineX(subSub), LineY(subSub, 0));
    ASSERT_EQ(listener->records.size(), 1u);
    EXPECT_EQ(listener->records[0].a, 1);
    EXPECT_EQ(listener->records[0].text, "x|y|z");
}

TEST_F(MenuComboBoxTest, LineClicksFlipTheSubMenuAndHoverMovesIt) {
    const dPtr<dUIMenuComboBox> menu = Show("x|y,w|v", 100, 100);
    const dPtr<dUIListBox> list = menu->GetDropList();
    const dPtr<dUIMenuComboBox> first = menu->GetSubMenus()->At(0);
    const dPtr<dUIMenuComboBox> second = menu->GetSubMenus()->At(1);
    auto click = [&](int line) {
        menu->OnListEvent(
            MakePtr<dUIEvent>()->Init(0, UIEVENT_LINE_CLICK, line, 1, "", list, nullptr));
    };
    click(0);
    EXPECT_TRUE(first->IsVisible());
    click(0);
    EXPECT_FALSE(first->IsVisible());
    click(0);
    menu->OpenSubMenu(1);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(menu->GetCurrentIndex(), 1);
    // No line there: the sub-menus only hide.
    menu->OpenSubMenu(7);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(menu->GetCurrentIndex(), 7);
    EXPECT_TRUE(listener->records.empty());
}

TEST_F(MenuComboBoxTest, SubMenusStayInsideTheRootsRightAndBottomEdges) {
    const dPtr<dUIMenuComboBox> menu = Show("x|abcdefgh,y|a|b,z", 760, 590);
    Move(LineX(menu), LineY(menu, 0));
    const dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(0);
    ASSERT_TRUE(sub->IsVisible());
    EXPECT_EQ(sub->GetX(), 760 - sub->GetWidth());  // opens to the left
    EXPECT_EQ(sub->GetY(), 600 - sub->GetHeight()); // moved up to end at the bottom
    EXPECT_EQ(sub->GetY() + sub->GetHeight(), 600);
}

TEST_F(MenuComboBoxTest, HidingAMenuHidesItsListAndSubMenus) {
    const dPtr<dUIMenuComboBox> menu = Show("x|y,e", 100, 100);
    Move(LineX(menu), LineY(menu, 0));
    const dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(0);
    ASSERT_TRUE(sub->IsVisible());
    menu->SetVisible(false);
    EXPECT_FALSE(menu->GetDropList()->IsVisible());
    EXPECT_FALSE(sub->IsVisible());
    EXPECT_FALSE(sub->GetDropList()->IsVisible());
}

TEST_F(MenuComboBoxTest, InitialIndexSelectsALine) {
    dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    menu->BuildItems("a,b,c", ",", "|");
    menu->SetInitialIndex(2);
    menu->SetVisible(true);
    EXPECT_EQ(menu->GetDropList()->GetSelectedLine(), 2);
}

// ---- Limits -------------------------------------------------------------------------------------

TEST_F(MenuComboBoxTest, LimitHeightCutsOnlyATallerList) {
    const dPtr<dUIMenuComboBox> menu = Show("a,b,c,d,e,f", 100, 100);
    const int height = menu->GetHeight(); // 94
    const int width = menu->GetWidth();
    menu->LimitHeight(height);
    EXPECT_EQ(menu->GetHeight(), height);
    EXPECT_EQ(menu->GetListHeight(), height);
    EXPECT_TRUE(menu->GetDropList()->GetStyle("AutoSetSize"));

    menu->LimitHeight(50);
    EXPECT_FALSE(menu->GetDropList()->GetStyle("AutoSetSize"));
    EXPECT_EQ(menu->GetHeight(), 50);
    EXPECT_EQ(menu->GetListHeight(), 50);
    EXPECT_EQ(menu->GetWidth(), width + menu->GetDropList()->GetScroll()->GetVerticalThumbWidth());
}

struct FitCase {
    const char* label;
    int rootHeight;
    int items; // 15 pixels each, plus 4 of padding
    int y;
    int expectedY;
    int expectedHeight;
};
std::ostream& operator<<(std::ostream& os, const FitCase& c) {
    return os << c.label;
}

class MenuFitInRoot : public CellTextFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(MenuFitInRoot, KeepsTheListInsideTheRoot) {
    const FitCase& c = GetParam();
    Build(800, c.rootHeight, "");
    std::string items;
    for (int i = 0; i < c.items; ++i)
        items += std::string(i > 0 ? "," : "") + "item";
    const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    menu->BuildItems(items.c_str(), ",", "|");
    menu->SetVisible(true);
    menu->SetPosition(30, c.y);
    menu->FitInRoot();
    const dPtr<dUIListBox> list = menu->GetDropList();
    EXPECT_EQ(list->GetY(), c.expectedY);
    EXPECT_EQ(menu->GetY(), c.expectedY);
    EXPECT_EQ(list->GetX(), 30);
    EXPECT_EQ(list->GetHeight(), c.expectedHeight);
    EXPECT_GE(list->GetY(), 0);
    if (c.y < c.rootHeight)
        EXPECT_LE(list->GetY() + list->GetHeight(), c.rootHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuFitInRoot,
    ::testing::Values(FitCase{"above_the_top_is_cut", 240, 20, -104, 0, 200},
                      FitCase{"past_the_bottom_is_cut", 240, 10, 120, 120, 120},
                      FitCase{"inside_stays", 240, 10, 20, 20, 154},
                      FitCase{"above_and_past_the_bottom", 240, 30, -10, 0, 240},
                      FitCase{"wholly_above_the_top", 240, 2, -100, 0, 0},
                      FitCase{"below_the_bottom", 240, 2, 300, 300, 0}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.label; });

} // namespace
