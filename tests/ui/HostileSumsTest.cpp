// Sums of positions, sizes and skin rectangles that leave the int range: each ends at the range's
// end instead of overflowing (the sanitizer tree makes an overflow fatal), and the same sums with
// values in range give what they always gave. Text is measured by the cell-text platform: 8
// pixels a character, 15 high.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "dUIButton.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"
#include "dUITileImageH3.h"
#include "dUITileImageV3.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Box {
    int left, top, right, bottom;
};

// One skin atlas record: the part's image does not exist, only its rectangle is read.
std::string SkinPart(const char* name, Box r) {
    return std::string(name) + "\nnone.png\n" + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

class HostileSums : public CellTextFixture {
protected:
    void BuildWithPart(const char* name, Box r) { Build(800, 600, SkinPart(name, r).c_str()); }
};

// ---- Skin rectangles ----------------------------------------------------------------------------

TEST_F(HostileSums, ThreeSliceImagesTakeTheirPartsExtentUpToTheIntRange) {
    struct Case {
        const char* what;
        Box part;
        int h3Height, v3Width;
    };
    const Case cases[] = {
        {"wider and higher than the int range",
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         INT_MAX,
         INT_MAX},
        {"reversed across the whole range", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, 0, 0},
        {"in range", {3, 4, 33, 28}, 24, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildWithPart("条", c.part);
        const dPtr<dUITileImageH3> h3 = MakePtr<dUITileImageH3>(MainLayer());
        h3->SetImage("条");
        EXPECT_EQ(h3->GetWidth(), 0);
        EXPECT_EQ(h3->GetHeight(), c.h3Height);
        const dPtr<dUITileImageV3> v3 = MakePtr<dUITileImageV3>(MainLayer());
        v3->SetImage("条");
        EXPECT_EQ(v3->GetWidth(), c.v3Width);
        EXPECT_EQ(v3->GetHeight(), 0);
    }
}

TEST_F(HostileSums, ButtonCaptionOffsetPlusFiveEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int left, top;
        int padLeft, padH;
    };
    const Case cases[] = {
        {"left at the top of the range", INT_MAX, 0, INT_MAX, INT_MAX},
        {"left just below it", INT_MAX - 4, 7, INT_MAX, INT_MAX},
        {"left at the bottom of the range", INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN},
        {"in range", 3, 2, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The root's hidden edit box already makes buttons (its scroll arrows) with this part.
        BuildWithPart("按钮上的文字坐标和按下后的偏移", {c.left, c.top, 0, 0});
        const dPtr<dUIButton> button = MakePtr<dUIButton>(MainLayer());
        EXPECT_EQ(button->PadLeft(), c.padLeft);
        EXPECT_EQ(button->PadH(), c.padH);
        EXPECT_EQ(button->PadTop(), c.top);
        // The caption, above the four state images, sits at the padding.
        const dPtr<dUIImage> caption = button->GetChildren()->At(4);
        ASSERT_EQ(caption->GetType(), UITYPE_SUPER_TEXT);
        EXPECT_EQ(caption->GetX(), c.padLeft);
        EXPECT_EQ(caption->GetY(), c.top);
    }
}

TEST_F(HostileSums, EditBoxTextPlusPaddingEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int offset;
        int width, height; // of "abc" (24 x 15) plus the padding, fitted
        int wrappedHeight; // with "AutoEnterLine" as well, after a resize
    };
    const Case cases[] = {
        {"offset at the top of the range", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"offset at the bottom of the range", INT_MIN, 0, 0, 0},
        {"in range", 3, 24 + 6, 15 + 6, 15 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The root builds its hidden, self-sizing edit box with this part.
        BuildWithPart("编辑框文字偏移", {c.offset, c.offset, 0, 0});
        const dPtr<dUIEditBox> box = MakePtr<dUIEditBox>(MainLayer());
        EXPECT_EQ(box->PadLeft(), c.offset);
        box->SetStyle("AutoSetSize", true);
        box->SetText("abc");
        EXPECT_EQ(box->GetWidth(), c.width);
        EXPECT_EQ(box->GetHeight(), c.height);
        box->SetStyle("AutoEnterLine", true);
        box->SetSize(200, 10);
        EXPECT_EQ(box->GetHeight(), c.wrappedHeight);
    }
}

// ---- Dragging -----------------------------------------------------------------------------------

TEST_F(HostileSums, DraggedPositionEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int x, y, dx, dy;
        int endX, endY;
    };
    const Case cases[] = {
        {"past both ends", INT_MAX - 5, INT_MIN + 5, 10, -10, INT_MAX, INT_MIN},
        {"towards the opposite ends", INT_MIN + 1, 1, INT_MIN, INT_MAX, INT_MIN, INT_MAX},
        {"in range", 5, 5, 3, -2, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a root nothing keeps the widget inside its parent.
        const dPtr<dUIImageBox> box = MakePtr<dUIImageBox>(nullptr);
        box->SetStyle("CanDrag", true);
        box->SetPosition(c.x, c.y);
        box->OnDrag(c.dx, c.dy);
        EXPECT_EQ(box->GetX(), c.endX);
        EXPECT_EQ(box->GetY(), c.endY);
        box->Dispose();
    }
}

TEST_F(HostileSums, DragReferenceIsReBasedInSixtyFourBits) {
    struct Case {
        const char* what;
        bool canDrag;
        int x;           // the widget's, before the drag
        int press, move; // pointer, relative to the widget
        int delta;       // reported by the move
        int endX;
        int reference; // the pointer's place on the widget after the move
    };
    const Case cases[] = {
        {"moved to the end of the range", true, INT_MAX - 10, 0, 100, 100, INT_MAX, 90},
        {"delta across the whole range", true, 0, INT_MAX, INT_MIN, INT_MIN, INT_MIN, 0},
        {"not moved, at the end of the range", false, INT_MAX, 0, 100, 100, INT_MAX, 100},
        {"in range", true, 10, 5, 25, 20, 30, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIImageBox> box = MakePtr<dUIImageBox>(nullptr);
        box->SetStyle("CanDrag", c.canDrag);
        box->SetPosition(c.x, 0);
        const dPtr<RecordingListener> events = MakePtr<RecordingListener>();
        box->SetEventListener(events);
        box->ProcessLeftDown(c.press, 0);
        box->ProcessTrackedMove(nullptr, kSpriteMouseMove, c.move, 0);
        // A second move at the same place on the widget is a drag of nothing.
        box->ProcessTrackedMove(nullptr, kSpriteMouseMove, c.reference, 0);
        std::vector<int> deltas;
        for (const RecordingListener::Record& r : events->records)
            if (r.code == UIEVENT_DRAG_MOVED)
                deltas.push_back(r.a);
        EXPECT_EQ(deltas, (std::vector<int>{c.delta, 0}));
        EXPECT_EQ(box->GetX(), c.endX);
        box->Dispose();
    }
}

TEST_F(HostileSums, SharedDragIconFollowsAPointerAtTheEndOfTheIntRange) {
    struct Case {
        const char* what;
        int pointer;
        bool atTheEnd; // else centred on the pointer
    };
    const Case cases[] = {
        {"pointer at the bottom of the range", INT_MIN, true},
        {"in range", 110, false},
    };
    // Icons are as large as their frame, a 31 x 31 part of an embedded image.
    Build(800, 600, "图标底纹1\nbtns.png\n0,0,31,31");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIDragIcon> icon = MakePtr<dUIDragIcon>(MainLayer());
        icon->SetImageList("btn_03.png");
        Move(c.pointer, c.pointer);
        icon->OnDrag(0, 0);
        const dPtr<dUIDragIcon> shared = root->GetDragIcon();
        ASSERT_TRUE(shared->IsVisible());
        ASSERT_EQ(shared->GetWidth(), 31);
        EXPECT_EQ(shared->GetX(), c.atTheEnd ? INT_MIN : c.pointer - shared->GetWidth() / 2);
        EXPECT_EQ(shared->GetY(), c.atTheEnd ? INT_MIN : c.pointer - shared->GetHeight() / 2);
        icon->Dispose();
    }
}

// ---- List box -----------------------------------------------------------------------------------

TEST_F(HostileSums, ListBoxTitleRowEndsAtTheIntRange) {
    struct Case {
        const char* what;
        std::vector<int> widths;
        std::vector<int> titleX, handleX;
    };
    const Case cases[] = {
        {"columns as wide as the int range",
         {INT_MAX, INT_MAX, 10},
         {0, INT_MAX, INT_MAX},
         {INT_MAX - 5, INT_MAX, INT_MAX}},
        {"in range", {30, 40, 50}, {0, 30, 70}, {25, 65, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetColumnCount(3);
        list->SetSize(300, 200);
        for (int i = 0; i < 3; ++i)
            list->SetColumnWidth(i, c.widths[i]);
        std::vector<int> titleX, handleX;
        for (int i = 0; i < 3; ++i) {
            titleX.push_back(list->GetTitle(i)->GetX());
            handleX.push_back(list->GetResizeHandle(i)->GetX());
        }
        EXPECT_EQ(titleX, c.titleX);
        EXPECT_EQ(handleX, c.handleX);
    }
}

TEST_F(HostileSums, ListBoxHandleDragEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int drag;
        int width; // of a column 100 wide
    };
    const Case cases[] = {
        {"to the top of the range", INT_MAX, INT_MAX},
        {"to the bottom of the range", INT_MIN, 5},
        {"wider, in range", 30, 130},
        {"narrower, in range", -100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetSize(300, 200);
        list->SetColumnWidth(0, 100);
        list->SetStyle("TitleCanDrag", true);
        list->OnHandleEvent(MakePtr<dUIEvent>()->Init(0, UIEVENT_BUTTON_DRAG, c.drag, 0, "",
                                                      list->GetResizeHandle(0), nullptr));
        EXPECT_EQ(list->GetColumnWidth(0), c.width);
    }
}

TEST_F(HostileSums, ListBoxScrollViewBelowTheTitleRowEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int padTop;
        int scrollY;
    };
    const Case cases[] = {
        {"padding at the top of the range", INT_MAX - 5, INT_MAX},
        {"in range", 4, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetPadding(0, c.padTop, 0, 0);
        list->SetSize(300, 200);
        EXPECT_EQ(list->GetScroll()->GetY(), c.scrollY);
    }
}

TEST_F(HostileSums, ListBoxColumnFromItsFractionEndsAtTheIntRange) {
    struct Case {
        const char* what;
        int firstWidth; // in a viewport 180 wide
        int widthAt360; // once the viewport is 360 wide
    };
    const Case cases[] = {
        {"a fraction past the int range", INT_MAX, INT_MAX},
        {"in range", 60, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetSize(180, 100);
        ASSERT_EQ(list->GetScroll()->GetViewport()->GetWidth(), 180);
        list->SetColumnWidth(0, c.firstWidth);
        list->SetSize(360, 100);
        EXPECT_EQ(list->GetColumnWidth(0), c.widthAt360);
        EXPECT_EQ(list->GetColumnWidth(1), 180);
    }
}

TEST_F(HostileSums, ListBoxSortArrowBesideAnArrowAsWideAsTheIntRange) {
    struct Case {
        const char* what;
        int arrowWidth;
        int arrowX; // in a title 0 wide
    };
    const Case cases[] = {
        {"an arrow as wide as the int range", INT_MAX, INT_MIN},
        {"in range", 8, -2 - 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(800, 600,
              ("列表排序上正常\nbtn_03.png\n0,0," + std::to_string(c.arrowWidth) + ",1").c_str());
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetSize(300, 200);
        list->SetColumnWidth(0, 0);
        list->SetColumnSortMode(0, 1);
        const dPtr<dUIImageBox> arrow = list->GetTitle(0)->GetSortArrow();
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->GetX(), c.arrowX);
    }
}

TEST_F(HostileSums, ListBoxContentDraggedPastTheIntRangeStopsAtItsEnd) {
    struct Case {
        const char* what;
        int drag;
        bool farEnd; // else moved by the drag
    };
    const Case cases[] = {
        {"across the whole range", INT_MIN, true},
        {"in range", -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetSize(100, 100);
        list->SetColumnWidth(0, 300);
        list->SetColumnWidth(1, 300);
        list->SetCellWidget(MakePtr<dUIImage>(nullptr), 0, -1, false);
        list->SetStyle("CanDrag", true);
        list->SetStyle("ShowHScroll", true);
        const dPtr<dUIImage> client = list->GetSelf();
        ASSERT_EQ(list->GetWidth(), 100); // runs the relayout the new line asked for
        // Scrolled a little first, so that the drag's sum starts below 0.
        list->OnCellDrag(list->GetCell(0, 0), -5, 0);
        ASSERT_EQ(client->GetX(), -5);
        list->OnCellDrag(list->GetCell(0, 0), c.drag, 0);
        const int dragged = client->GetX();
        // The far end: where any scroll past it stops.
        list->GetScroll()->ScrollTo(-100000, 0);
        EXPECT_EQ(dragged, c.farEnd ? client->GetX() : -5 + c.drag);
    }
}

// ---- Menu ---------------------------------------------------------------------------------------

TEST_F(HostileSums, EditBoxDropListBelowABoxAtTheEndOfTheIntRange) {
    struct Case {
        const char* what;
        int y;
        bool above; // else right below the box
    };
    const Case cases[] = {
        {"box at the end of the range", INT_MAX - 5, true},
        {"in range", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIEditBox> box = MakePtr<dUIEditBox>(MainLayer());
        box->SetPosition(10, c.y);
        box->SetDropItems("a,b");
        box->OpenDropList();
        const dPtr<dUIMenuComboBox> menu = box->GetDropMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->GetX(), 10);
        EXPECT_EQ(menu->GetY(), c.above ? c.y - menu->GetListHeight() : c.y + box->GetHeight());
        root->ClosePopups(nullptr);
    }
}

TEST_F(HostileSums, MenuListWidthsEndAtTheIntRange) {
    struct Case {
        const char* what;
        int arrowWidth; // of the sub-menu arrow's skin part
        int itemColumn; // its lines ("x", 8 pixels) and the arrow, plus 10
        bool widest;    // the list and its height limit as wide as the int range
    };
    const Case cases[] = {
        {"an arrow as wide as the int range", INT_MAX, INT_MAX, true},
        {"in range", 12, 8 + 12 + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The part is cut from an embedded image; past the platform's cap it has no pixels, only
        // its size.
        Build(
            800, 600,
            ("横滚动条箭头正常下\nbtn_03.png\n0,0," + std::to_string(c.arrowWidth) + ",1").c_str());
        const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->BuildItems("x|y", ",", "|");
        menu->SetVisible(true);
        const dPtr<dUIListBox> list = menu->GetDropList();
        EXPECT_EQ(list->GetColumnWidth(1), c.itemColumn);
        const int width = list->GetWidth();
        menu->LimitHeight(1);
        if (c.widest) {
            EXPECT_EQ(width, INT_MAX);
            EXPECT_EQ(list->GetWidth(), INT_MAX);
        } else {
            EXPECT_EQ(list->GetWidth(), width + list->GetScroll()->GetVerticalThumbWidth());
        }
    }
}

TEST_F(HostileSums, MenuSizeAndHeightLimitEndAtTheIntRange) {
    struct Case {
        const char* what;
        int width, limit;
        int itemColumn; // the width less the arrow column's 10
        int fitted;     // the list's height once fitted 5 pixels above the root's top
    };
    const Case cases[] = {
        {"at the bottom of the int range", INT_MIN, INT_MIN, 0, 0},
        {"in range", 100, 30, 90, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->BuildItems("a,b,c,d", ",", "|");
        menu->SetVisible(true);
        menu->SetSize(c.width, 50);
        EXPECT_EQ(menu->GetDropList()->GetColumnWidth(1), c.itemColumn);

        const dPtr<dUIMenuComboBox> fitted = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        fitted->BuildItems("a,b,c,d", ",", "|");
        fitted->SetVisible(true);
        fitted->SetPosition(0, -5);
        ASSERT_GT(fitted->GetHeight(), 30);
        fitted->LimitHeight(c.limit);
        fitted->FitInRoot();
        EXPECT_EQ(fitted->GetHeight(), c.fitted);
    }
}

TEST_F(HostileSums, SubMenuBesideAMenuAtTheEndOfTheIntRange) {
    struct Case {
        const char* what;
        int x, y;
        bool opensLeft, movedUp;
    };
    const Case cases[] = {
        {"at the end of the range", INT_MAX - 1, INT_MAX - 1, true, true},
        {"in range", 10, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        // The second line, so that its cell lies below the menu's top.
        menu->BuildItems("a,x|y", ",", "|");
        menu->SetVisible(true);
        menu->SetPosition(c.x, c.y);
        menu->OpenSubMenu(1);
        const dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(1);
        const dPtr<dUIListBox::dUIListBoxObj> cell = menu->GetDropList()->GetCell(1, 1);
        ASSERT_GT(cell->GetY(), 0);
        EXPECT_EQ(sub->GetX(), c.opensLeft ? c.x - sub->GetWidth() : c.x + cell->GetWidth());
        EXPECT_EQ(sub->GetY(), c.movedUp
                                   ? 600 - sub->GetHeight()
                                   : c.y + cell->GetY() + menu->GetDropList()->GetSelf()->GetY());
    }
}

} // namespace
