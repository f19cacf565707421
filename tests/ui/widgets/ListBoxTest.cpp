// The list box's data and layout: lines and cells, column widths kept as fractions of the
// viewport, the title row, fitting its height, deferred relayout and sorting by a column.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIScroll.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Fills list boxes through SetCellWidget and reads back cells, column widths, heights and texts,
// with a pointer needed only for clicks on titles. Changes to cells merely request a relayout, so
// tests that check positions first call RelayoutList, read the height or run a frame, and some
// check the state before that on purpose. Column widths are stored as fractions, so a resize
// changes their pixel values. The sorting tests compare the texts of whole columns after each
// title click, and a separate parameterized fixture checks the text comparison directly.
class ListBoxTest : public UiSystemFixture {
protected:
    // The list keeps its default size of 200 by 200. The listener is attached at once, so events
    // of later setup are recorded too, and tests that compare codes clear it first.
    dPtr<dUIListBox> NewList() {
        dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetEventListener(listener);
        return list;
    }
    // A plain cell widget: list boxes stretch it to its column and keep its height.
    static dPtr<dUIImage> Widget(int height, const char* text = "") {
        dPtr<dUIImage> w = MakePtr<dUIImage>(nullptr);
        w->SetSize(10, height);
        w->SetText(text);
        return w;
    }
    // The texts of one column, line by line.
    static std::vector<std::string> Column(const dPtr<dUIListBox>& list, int column) {
        // The texts come from the lines' data, so a sort shows here at once, before a relayout has
        // moved the cells.
        std::vector<std::string> texts;
        for (int i = 0; i < list->GetLineCount(); ++i)
            texts.push_back(list->GetCellText(column, i).CStr());
        return texts;
    }
    void ClickTitle(const dPtr<dUIListBox>& list, int column) {
        const dPtr<dUIImage> title = list->GetTitle(column);
        // The title row is 20 high, so 10 is its middle. The middle of the width stays clear of
        // the resize handles, which reach 5 pixels to either side of a column border.
        Click(title->GetGlobalX() + title->GetWidth() / 2, title->GetGlobalY() + 10);
    }

    // The list box's events without the raise that every press on it fires.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (int code : listener->Codes())
            if (code != UIEVENT_RAISED)
                codes.push_back(code);
        return codes;
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// ---- Lines and cells ----------------------------------------------------------------------------

TEST_F(ListBoxTest, NewListBoxHasTwoColumnsNoLinesAndNoSelection) {
    const dPtr<dUIListBox> list = NewList();
    EXPECT_EQ(list->GetType(), UITYPE_LIST_BOX);
    EXPECT_EQ(list->GetWidth(), 200);
    EXPECT_EQ(list->GetHeight(), 200);
    EXPECT_EQ(list->GetColumnCount(), 2);
    EXPECT_EQ(list->GetLineCount(), 0);
    EXPECT_EQ(list->GetSelectedLine(), -1);
    for (const char* style : {"ShowTitle", "ShowSelection", "ShowBackImage", "CanDrag"})
        EXPECT_TRUE(list->GetStyle(style)) << style;
    EXPECT_TRUE(list->IsMouseEnabled());
    // GetSelf returns the content pane of the scroll view, not the list box. The cells are
    // children of that pane, and its position is the scroll offset.
    EXPECT_EQ(list->GetSelf(), list->GetScroll()->GetSelf());
    EXPECT_FALSE(list->GetSelectionHighlight()->IsVisible());
    EXPECT_FALSE(list->GetHoverHighlight()->IsVisible());
}

TEST_F(ListBoxTest, SetCellWidgetAppendsALineOfCellObjects) {
    const dPtr<dUIListBox> list = NewList();
    const dPtr<dUIImage> w = Widget(16, "w");
    // The arguments are the widget, the column, the line and whether to scroll to the end. A line
    // of -1 appends, and the result is the index of the line that was used.
    EXPECT_EQ(list->SetCellWidget(w, 1, -1, false), 0);
    ASSERT_EQ(list->GetLineCount(), 1);
    const dPtr<dUIListBox::ListBoxLineData> line = list->GetLine(0);
    ASSERT_EQ(line->cells->Count(), 2);
    // The new line gets a cell object for each column, even for column 0, which was given no
    // widget.
    ASSERT_TRUE(line->cells->At(0));
    EXPECT_FALSE(line->cells->At(0)->GetContent());
    EXPECT_EQ(line->cells->At(1)->GetContent(), w);
    // The widget sits in its cell, the cell in the content pane, and the owner of the cell is the
    // list box itself.
    EXPECT_EQ(w->GetParentImage(), line->cells->At(1));
    EXPECT_EQ(line->cells->At(1)->GetType(), UITYPE_LIST_BOX_OBJ);
    EXPECT_EQ(line->cells->At(1)->GetParentImage(), list->GetSelf());
    EXPECT_EQ(line->cells->At(1)->GetOwner(), list);
    EXPECT_STREQ(list->GetCellText(1, 0).CStr(), "w");
    EXPECT_STREQ(line->cells->At(1)->GetText().CStr(), "w");
}

TEST_F(ListBoxTest, LinesBeyondTheEndAndBelowMinusOneAppend) {
    const dPtr<dUIListBox> list = NewList();
    for (int i = 0; i < 3; ++i)
        list->SetCellWidget(Widget(10), 0, -1, false);
    EXPECT_EQ(list->SetCellWidget(Widget(10), 0, 7, false), 3);
    EXPECT_EQ(list->SetCellWidget(Widget(10), 0, -5, false), 4);
    EXPECT_EQ(list->GetLineCount(), 5);
    // A column outside the columns changes no cell, but the line is made.
    EXPECT_EQ(list->SetCellWidget(Widget(10), 2, -1, false), 5);
    EXPECT_EQ(list->GetLineCount(), 6);
    EXPECT_FALSE(list->GetCell(0, 5)->GetContent());
    // Column 2 does not exist, so there is no cell object, unlike column 0 above, whose cell
    // exists without content.
    EXPECT_FALSE(list->GetCell(2, 5));
}

TEST_F(ListBoxTest, ANewWidgetDisposesTheOldAndANullOneEmptiesTheCell) {
    const dPtr<dUIListBox> list = NewList();
    const dPtr<dUIImage> first = Widget(10, "first");
    list->SetCellWidget(first, 0, -1, false);
    list->SetCellWidget(first, 0, 0, false); // the same widget again stays
    EXPECT_FALSE(first->IsDisposed());
    const dPtr<dUIImage> second = Widget(10, "second");
    list->SetCellWidget(second, 0, 0, false);
    // The list disposes the widget it replaces. The test's own pointer only keeps the object
    // around to be asked.
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_STREQ(list->GetCellText(0, 0).CStr(), "second");
    list->SetCellWidget(nullptr, 0, 0, false);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_FALSE(list->GetCell(0, 0)->GetContent());
    EXPECT_STREQ(list->GetCellText(0, 0).CStr(), "");
}

TEST_F(ListBoxTest, WidgetsTakeTheTooltipTheCellGotFromTheList) {
    const dPtr<dUIListBox> list = NewList();
    // Set before the first line is made, because cells take the list's tooltip when they are
    // created.
    list->SetTooltip("tip");
    const dPtr<dUIImage> plain = Widget(10);
    list->SetCellWidget(plain, 0, -1, false);
    EXPECT_STREQ(plain->GetTooltip().CStr(), "tip");
    const dPtr<dUIImage> own = Widget(10);
    // A widget with its own tooltip keeps it; only one without takes over that of its cell.
    own->SetTooltip("own");
    list->SetCellWidget(own, 1, 0, false);
    EXPECT_STREQ(own->GetTooltip().CStr(), "own");
    // Cells made before a later tooltip keep the one they had.
    list->SetTooltip("later");
    const dPtr<dUIImage> third = Widget(10);
    list->SetCellWidget(third, 0, 0, false);
    EXPECT_STREQ(third->GetTooltip().CStr(), "tip");
}

TEST_F(ListBoxTest, CellsOfANewColumnTakeNoTooltipEvenFromThePool) {
    const dPtr<dUIListBox> list = NewList();
    list->SetCellWidget(Widget(10), 0, -1, false);

    // A second list supplies the pooled cell: its cells carry the tooltip "old", which must not
    // show up in the first list.
    const dPtr<dUIListBox> old = NewList();
    old->SetTooltip("old");
    old->SetCellWidget(Widget(10), 0, -1, false);
    const dPtr<dUIListBox::dUIListBoxObj> pooled = old->GetCell(1, 0);
    ASSERT_STREQ(pooled->GetTooltip().CStr(), "old");
    old->SetColumnCount(1); // the cell of column 1 goes back to the pool
    ASSERT_TRUE(pooled->IsDisposed());

    // Adds a cell to the existing line, which comes from the pool that both lists share.
    list->SetColumnCount(3);
    const dPtr<dUIListBox::dUIListBoxObj> cell = list->GetCell(2, 0);
    ASSERT_TRUE(cell);
    // Proves that the cell really was reused. Without this, the empty tooltip below would hold for
    // a newly made cell as well.
    EXPECT_EQ(cell, pooled);
    EXPECT_TRUE(cell->GetTooltip().IsNull());
    EXPECT_EQ(cell->GetOwner(), list);
}

TEST_F(ListBoxTest, TitlesAreTheTextSplitIntoColumns) {
    const dPtr<dUIListBox> list = NewList();
    // There are two columns, so the third part is dropped. With fewer parts than columns the
    // missing titles are empty, and "x" reads back as "x,".
    list->SetText("a,b,c");
    EXPECT_STREQ(list->GetColumnTitle(0).CStr(), "a");
    EXPECT_STREQ(list->GetColumnTitle(1).CStr(), "b");
    EXPECT_STREQ(list->GetColumnTitle(2).CStr(), "");
    EXPECT_STREQ(list->GetText().CStr(), "a,b");
    list->SetText("x");
    EXPECT_STREQ(list->GetText().CStr(), "x,");
}

TEST_F(ListBoxTest, GetCellTextOfMissingCellsIsEmpty) {
    const dPtr<dUIListBox> list = NewList();
    list->SetCellWidget(Widget(10, "a"), 0, -1, false);
    // Three ways to have no text: a cell without a widget, a line past the end and a negative
    // column. Each gives an empty string.
    EXPECT_STREQ(list->GetCellText(1, 0).CStr(), "");
    EXPECT_STREQ(list->GetCellText(0, 1).CStr(), "");
    EXPECT_STREQ(list->GetCellText(-1, 0).CStr(), "");
    EXPECT_FALSE(list->GetCell(0, -1));
}

TEST_F(ListBoxTest, TheScrollViewGetsItsPartOfTheSkinOnlyWhenItHasOne) {
    const dPtr<dUIListBox> list = NewList();
    // The image list of an untouched scroll view serves as the reference for "not changed".
    const String fresh = MakePtr<dUIScroll>(MainLayer())->GetImageList();
    // 110 commas make 111 empty entries. As the scroll view's part holds nothing, its own images
    // stay.
    std::string spec(110, ',');
    list->SetImage(spec.c_str());
    EXPECT_STREQ(list->GetScroll()->GetImageList().CStr(), fresh.CStr());

    // The scroll view's part starts at entry 47. One filled entry is enough for the whole part of
    // 64 entries to be handed on, with the empty ones kept as commas.
    std::string oneEntry(47, ',');
    oneEntry += "up.png" + std::string(63, ',');
    list->SetImage(oneEntry.c_str());
    EXPECT_STREQ(list->GetScroll()->GetImageList().CStr(),
                 ("up.png" + std::string(63, ',')).c_str());
}

// ---- Columns ------------------------------------------------------------------------------------

TEST_F(ListBoxTest, ColumnWidthsFollowTheirFractionsOfTheViewport) {
    const dPtr<dUIListBox> list = NewList();
    list->SetSize(180, 100);
    ASSERT_EQ(list->GetScroll()->GetViewport()->GetWidth(), 180);
    EXPECT_EQ(list->GetColumnWidth(0), 90);
    EXPECT_EQ(list->GetColumnWidth(1), 90);

    // Only the fraction of column 0 changes, to 60 / 180. Column 1 keeps its half, so the two add
    // up to 150 of 180 pixels.
    list->SetColumnWidth(0, 60);
    EXPECT_EQ(list->GetColumnFraction(0), 60.0f / 180.0f);
    EXPECT_EQ(list->GetColumnFraction(1), 0.5f);
    EXPECT_EQ(list->GetColumnWidth(0), 60);
    EXPECT_EQ(list->GetColumnWidth(1), 90); // the total falls short of the viewport

    // Twice the viewport doubles both: a third of 360 is 120 and a half is 180.
    list->SetSize(360, 100);
    EXPECT_EQ(list->GetColumnWidth(0), 120);
    EXPECT_EQ(list->GetColumnWidth(1), 180);

    // Changing the count discards the fractions set before and gives each column a third. At 100
    // pixels that is 33 each, which leaves one pixel uncovered.
    list->SetColumnCount(3);
    list->SetSize(100, 100);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetColumnWidth(i), 33) << i;
    // A column that does not exist has width 0.
    EXPECT_EQ(list->GetColumnWidth(3), 0);
}

TEST_F(ListBoxTest, ColumnCountChangesMakeTheColumnsEqual) {
    const dPtr<dUIListBox> list = NewList();
    // The lines exist before the column is added, so each of them has to gain a cell for it.
    for (int i = 0; i < 4; ++i)
        list->SetCellWidget(Widget(10), 0, -1, false);
    list->SetColumnCount(3);
    EXPECT_EQ(list->GetColumnCount(), 3);
    ASSERT_TRUE(list->GetTitle(2));
    ASSERT_TRUE(list->GetResizeHandle(2));
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(list->GetLine(i)->cells->Count(), 3);
        EXPECT_TRUE(list->GetCell(2, i)) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetColumnFraction(i), 1.0f / 3.0f);

    // Kept to check that the title and the cells of a removed column are disposed, not just
    // dropped from the list.
    const dPtr<dUIImage> dropped = list->GetTitle(2);
    const dPtr<dUIListBox::dUIListBoxObj> droppedCell = list->GetCell(2, 0);
    // A list box has at least one column, so 0 is raised to 1.
    list->SetColumnCount(0);
    EXPECT_EQ(list->GetColumnCount(), 1);
    EXPECT_TRUE(dropped->IsDisposed());
    EXPECT_TRUE(droppedCell->IsDisposed());
    EXPECT_EQ(list->GetLine(0)->cells->Count(), 1);
    EXPECT_EQ(list->GetColumnFraction(0), 1.0f);
}

TEST_F(ListBoxTest, ASingleColumnSpansTheViewport) {
    const dPtr<dUIListBox> list = NewList();
    list->SetColumnCount(1);
    // The 10 has no effect, since a single column takes the whole viewport.
    list->SetColumnWidth(0, 10);
    EXPECT_EQ(list->GetColumnWidth(0), list->GetScroll()->GetViewport()->GetWidth());
    EXPECT_EQ(list->GetColumnWidth(0), 200);
}

TEST_F(ListBoxTest, TitlesSitOnTheTitleRowWithHandlesOnTheirBorders) {
    const dPtr<dUIListBox> list = NewList();
    list->SetPadding(3, 4, 3, 4);
    // 206 less 3 on each side leaves 200, so each column is 100 wide and the second title starts
    // at 103.
    list->SetSize(206, 100);
    EXPECT_EQ(list->GetTitle(0)->GetX(), 3);
    EXPECT_EQ(list->GetTitle(0)->GetY(), 4);
    EXPECT_EQ(list->GetTitle(1)->GetX(), 3 + 100);
    EXPECT_EQ(list->GetTitle(0)->GetHeight(), 20);
    // The handle is 10 wide and centred on the border of its column: 103 - 5 = 98.
    EXPECT_EQ(list->GetResizeHandle(0)->GetX(), 3 + 100 - 5);
    EXPECT_EQ(list->GetResizeHandle(0)->GetWidth(), 10);
    // The scroll view starts below the title row. When the titles are hidden it moves up to the
    // top padding alone.
    EXPECT_EQ(list->GetScroll()->GetY(), 4 + 20);

    list->SetStyle("ShowTitle", false);
    EXPECT_FALSE(list->GetTitle(0)->IsVisible());
    EXPECT_FALSE(list->GetResizeHandle(1)->IsVisible());
    EXPECT_EQ(list->GetHeight(), 100); // runs the requested relayout
    EXPECT_EQ(list->GetScroll()->GetY(), 4);
}

TEST_F(ListBoxTest, DraggingAHandleWidensItsColumnOnlyWithTitleCanDrag) {
    const dPtr<dUIListBox> list = NewList();
    list->SetColumnWidth(0, 60);
    // Hands the drag event straight to the list box, with the handle of column 0 as its sender, so
    // no pointer is involved.
    auto drag = [&](int dx) {
        list->OnHandleEvent(MakePtr<dUIEvent>()->Init(0, UIEVENT_BUTTON_DRAG, dx, 0, "",
                                                      list->GetResizeHandle(0), nullptr));
    };
    drag(-100);
    EXPECT_EQ(list->GetColumnWidth(0), 60);
    list->SetStyle("TitleCanDrag", true);
    drag(-100);
    // 60 - 100 would be negative, and the width stops at 5, which keeps the column from vanishing.
    EXPECT_EQ(list->GetColumnWidth(0), 5);
    drag(30);
    // The drag adds to the current width: 5 + 30.
    EXPECT_EQ(list->GetColumnWidth(0), 35);
}

// ---- Lines --------------------------------------------------------------------------------------

TEST_F(ListBoxTest, ALineIsAsHighAsItsTallestWidget) {
    const dPtr<dUIListBox> list = NewList();
    const dPtr<dUIImage> a = Widget(16);
    const dPtr<dUIImage> b = Widget(24);
    list->SetCellWidget(a, 0, -1, false);
    list->SetCellWidget(b, 1, 0, false);
    // A null widget still appends a line. Without any widget the line has height 0, so the next
    // one starts at 24 as well.
    list->SetCellWidget(nullptr, 0, -1, false); // a line without widgets
    list->SetCellWidget(Widget(10), 0, -1, false);
    list->RelayoutList();
    // Both cells take the height of the taller widget, 24, while the shorter widget keeps its own
    // 16.
    EXPECT_EQ(list->GetCell(0, 0)->GetHeight(), 24);
    EXPECT_EQ(list->GetCell(1, 0)->GetHeight(), 24);
    EXPECT_EQ(a->GetWidth(), list->GetColumnWidth(0)); // stretched to the column
    EXPECT_EQ(a->GetHeight(), 16);
    EXPECT_EQ(list->GetCell(0, 1)->GetHeight(), 0);
    EXPECT_EQ(list->GetCell(0, 2)->GetY(), 24);
    EXPECT_EQ(list->GetCell(1, 0)->GetX(), list->GetColumnWidth(0));
    // The three lines add up to 24 + 0 + 10.
    EXPECT_EQ(list->GetSelf()->GetHeight(), 34);
    // Widgets are centred in their cells unless the column says otherwise.
    EXPECT_EQ(a->GetY(), 4);
    // Alignment counts its columns from 1, unlike the cell methods: the 1 here moves widget a,
    // which sits in column 0. The second column keeps 0.
    list->SetAlign(UIALIGN_TOP, 1);
    list->RelayoutList();
    EXPECT_EQ(a->GetY(), 0);
    EXPECT_EQ(list->GetAlign(1), UIALIGN_TOP);
    EXPECT_EQ(list->GetAlign(2), 0);
}

TEST_F(ListBoxTest, AutoSetSizeFitsTheLinesWithoutTheTitleRow) {
    const dPtr<dUIListBox> list = NewList();
    list->SetPadding(0, 2, 0, 2);
    for (int i = 0; i < 3; ++i)
        list->SetCellWidget(Widget(20), 0, -1, false);
    list->SetStyle("AutoSetSize", true);
    // Three lines of 20 plus 2 of padding above and below make 64. The 20 pixels of the title row
    // are not added, although it is shown.
    EXPECT_EQ(list->GetHeight(), 64);
    list->SetCellWidget(Widget(20), 0, -1, false);
    EXPECT_EQ(list->GetHeight(), 84);
}

TEST_F(ListBoxTest, ManyChangesInOneFrameCostOneRelayout) {
    const dPtr<dUIListBox> list = NewList();
    // i % 2 is the column and i / 2 the line, so 100 calls fill 50 lines of two cells, and column
    // 0 makes each line before column 1 needs it.
    for (int i = 0; i < 100; ++i)
        list->SetCellWidget(Widget(10), i % 2, i / 2, false);
    EXPECT_TRUE(list->IsRelayoutPending());
    EXPECT_EQ(list->GetCell(0, 49)->GetY(), 0); // not placed yet
    Frame(16);
    EXPECT_FALSE(list->IsRelayoutPending());
    EXPECT_EQ(list->GetLineCount(), 50);
    EXPECT_EQ(list->GetCell(0, 49)->GetY(), 490);
    EXPECT_EQ(list->GetCell(1, 49)->GetX(), list->GetColumnWidth(0));
}

TEST_F(ListBoxTest, OnlyTheFirstPendingRequestDecidesTheScrollToTheEnd) {
    // Reading the size runs the relayout a new list box has requested.
    const dPtr<dUIListBox> first = NewList();
    // Without this, the request left from creating the list box would be the first pending one,
    // and the calls below could not decide anything.
    first->GetHeight();
    // The first request says not to scroll, so the 19 later ones that ask for it change nothing
    // and the content stays at 0.
    first->SetCellWidget(Widget(20), 0, -1, false);
    for (int i = 0; i < 19; ++i)
        first->SetCellWidget(Widget(20), 0, -1, true);
    Frame(16);
    EXPECT_EQ(first->GetSelf()->GetY(), 0);

    const dPtr<dUIListBox> second = NewList();
    second->GetHeight();
    // The reverse case: only the first call asks to scroll to the end, and the later ones do not
    // cancel it.
    for (int i = 0; i < 20; ++i)
        second->SetCellWidget(Widget(20), 0, -1, i == 0);
    Frame(16);
    const int viewport = second->GetScroll()->GetViewport()->GetHeight();
    // 20 lines of 20 make 400 pixels. At the end of the content its bottom meets the bottom of the
    // viewport.
    EXPECT_EQ(second->GetSelf()->GetY(), viewport - 400);
}

TEST_F(ListBoxTest, ADisposedListBoxLaysNothingOut) {
    const dPtr<dUIListBox> list = NewList();
    for (int i = 0; i < 3; ++i)
        list->SetCellWidget(Widget(20), 0, -1, true);
    list->SetStyle("AutoSetSize", true);
    // Reading the height runs the pending relayout, so the fitted height for three lines is noted
    // before a fourth line requests another.
    const int height = list->GetHeight();
    list->SetCellWidget(Widget(20), 0, -1, true);
    // Makes sure that something is queued, otherwise the count of 0 after the disposal would prove
    // nothing.
    ASSERT_GT(root->GetFrameEvents()->Count(), 0);
    // The scroll view lets go of its panes, and the queued relayout and refreshes go.
    list->Dispose();
    EXPECT_EQ(root->GetFrameEvents()->Count(), 0);
    Frame(16);
    EXPECT_EQ(list->GetWidth(), 200);
    // Still the height for three lines: the relayout for the fourth never ran.
    EXPECT_EQ(list->GetHeight(), height);
    // Setters still take plain values after the disposal. AutoSetSize is on, so a relayout would
    // replace the 70 with the fitted height, and 70 staying shows that none ran.
    list->SetSize(50, 70);
    list->SetColumnWidth(0, 30);
    list->SetStyle("ShowTitle", false);
    EXPECT_EQ(list->GetWidth(), 50);
    EXPECT_EQ(list->GetHeight(), 70);
}

// ---- Sorting ------------------------------------------------------------------------------------

struct CompareCase {
    // Also becomes the end of the test's name, so each label must be unique and hold only letters,
    // digits and underscores.
    const char* label;
    const char* a; // nullptr: the null String
    const char* b;
    // The exact result, -1, 0 or 1, not just its sign.
    int expected;
};
// GoogleTest prints the parameter of a failing case through this; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CompareCase& c) {
    return os << c.label;
}

class ListBoxCompareTexts : public UiSystemFixture,
                            public ::testing::WithParamInterface<CompareCase> {};

TEST_P(ListBoxCompareTexts, OrdersEmptyFirstThenByCharacterCode) {
    const CompareCase& c = GetParam();
    // A null pointer stands for a default-made String, which compares differently from an empty
    // one.
    const String a = c.a ? String(c.a) : String();
    const String b = c.b ? String(c.b) : String();
    EXPECT_EQ(dUIListBox::CompareTexts(a, b), c.expected);
}

// The first character that differs decides, and length counts only when one text is the start of
// the other: "b" comes after "aaaa", but "ab" before "abc". Characters compare whole, by code, so
// 中 comes after z. The null cases fit a String that reads as "null": after the empty text, and
// before "nulm" because l comes before m.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoxCompareTexts,
    ::testing::Values(
        CompareCase{"prefix_first", "ab", "abc", -1}, CompareCase{"longer_last", "abc", "ab", 1},
        CompareCase{"equal", "abc", "abc", 0}, CompareCase{"smaller_code", "abd", "abe", -1},
        CompareCase{"code_not_length", "b", "aaaa", 1},
        CompareCase{"upper_before_lower", "B", "a", -1}, CompareCase{"both_empty", "", "", 0},
        CompareCase{"empty_first", "", "a", -1}, CompareCase{"empty_before_space", " ", "", 1},
        CompareCase{"wide_character_by_code", "中", "z", 1},
        CompareCase{"wide_characters", "中文", "中国", 1},
        CompareCase{"null_is_not_empty", nullptr, "", 1},
        CompareCase{"null_reads_as_its_text", nullptr, "nulm", -1},
        CompareCase{"null_equals_null", nullptr, nullptr, 0}),
    [](const ::testing::TestParamInfo<CompareCase>& info) { return info.param.label; });

TEST_F(ListBoxTest, AClickOnATitleThatCannotSortOnlyReportsIt) {
    const dPtr<dUIListBox> list = NewList();
    list->SetText("Name,Level");
    for (const char* text : {"b", "a"})
        list->SetCellWidget(Widget(10, text), 1, -1, false);
    // Forgets what the setup recorded, so the comparison below sees just the events of the click.
    listener->Clear();
    ClickTitle(list, 1);
    // No sort mode was set for the column, so the lines keep the order in which they were added.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"b", "a"}));
    ASSERT_EQ(Codes(), std::vector<int>{UIEVENT_TITLE_CLICK});
    const auto& click = listener->records.back();
    // a holds the clicked column, and the text of the event is the title of that column.
    EXPECT_EQ(click.a, 1);
    EXPECT_EQ(click.b, 0);
    EXPECT_EQ(click.text, "Level");
}

TEST_F(ListBoxTest, ASortableTitleAlternatesTheOrder) {
    const dPtr<dUIListBox> list = NewList();
    for (const char* text : {"b", "", "a"})
        list->SetCellWidget(Widget(10, text), 0, -1, false);
    list->SetColumnSortMode(0, dUIListBox::kSortArrowDown);
    ASSERT_TRUE(list->GetTitle(0)->GetSortArrow());
    // The arrow is half transparent while the column can be sorted but has not been; the first
    // click makes it opaque.
    EXPECT_EQ(list->GetTitle(0)->GetSortArrow()->GetAlpha(), 128);
    listener->Clear();

    ClickTitle(list, 0);
    // The column starts in the down mode, so the first click switches to up, which is ascending
    // with the empty text first.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(list->GetTitle(0)->GetSortMode(), dUIListBox::kSortArrowUp);
    EXPECT_STREQ(list->GetTitle(0)->GetSortArrow()->GetImageList().CStr(), "列表排序上正常");
    EXPECT_EQ(list->GetTitle(0)->GetSortArrow()->GetAlpha(), 255);
    EXPECT_EQ(Codes(), std::vector<int>{UIEVENT_TITLE_CLICK});

    ClickTitle(list, 0);
    // The second click switches back to down and sorts descending, which puts the empty text last.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"b", "a", ""}));
    EXPECT_EQ(list->GetTitle(0)->GetSortMode(), dUIListBox::kSortArrowDown);
    EXPECT_STREQ(list->GetTitle(0)->GetSortArrow()->GetImageList().CStr(), "列表排序下正常");
    // The cells follow their lines at the next relayout.
    Frame(16);
    EXPECT_STREQ(list->GetLine(0)->cells->At(0)->GetText().CStr(), "b");
    EXPECT_EQ(list->GetLine(0)->cells->At(0)->GetY(), 0);

    list->SetColumnSortMode(0, dUIListBox::kNotSortable);
    // The arrow object stays with the title and is only hidden, so it can still be asked.
    EXPECT_FALSE(list->GetTitle(0)->GetSortArrow()->IsVisible());
}

TEST_F(ListBoxTest, EqualTextsKeepTheirOrderOverRepeatedClicks) {
    const dPtr<dUIListBox> list = NewList();
    // The first text is the sort key, and the second numbers the lines in their original order,
    // which shows how equal keys end up.
    const char* texts[][2] = {{"x", "1"}, {"y", "2"}, {"x", "3"}, {"x", "4"}, {"w", "5"}};
    for (const auto& t : texts) {
        // The returned index puts the second widget into the line that was just appended, instead
        // of making another.
        const int line = list->SetCellWidget(Widget(10, t[0]), 0, -1, false);
        list->SetCellWidget(Widget(10, t[1]), 1, line, false);
    }
    list->SetColumnSortMode(0, dUIListBox::kSortArrowDown);
    ClickTitle(list, 0); // ascending
    // w comes first, then the three x lines in their original order 1, 3, 4, and y last.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"5", "1", "3", "4", "2"}));
    ClickTitle(list, 0); // descending
    // Descending is not the ascending order read backwards, which would give 2, 4, 3, 1, 5. The
    // equal x lines keep 1, 3, 4.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"2", "1", "3", "4", "5"}));
    // A third click starts from the descending order and must reach exactly the result of the
    // first, so equal lines do not drift as clicks add up.
    ClickTitle(list, 0);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"5", "1", "3", "4", "2"}));
}

} // namespace
