// The list box under the pointer: presses, releases and double clicks on its cells through the
// platform's mouse dispatch, selection by program, hover, the highlights (their placement and
// their pixels), drag-scrolling, the back images of the lines and cell tooltips.
#include "RecordingListener.h"
#include "UiFixture.h"
#include "dUIEvent.h"
#include "dUIListBox.h"
#include "dUIScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a list box with round geometry, drives it by simulated pointer input and direct calls,
// and checks the selection, the two highlights and the events that reached the listener. CellX and
// CellY turn a cell into the window point that Move, Press and Release take, while Events and
// LineCodes cut the recorded events down to the codes a test compares. The listener is a fixture
// member, so a test that builds two lists records both in one place, and some tests clear it
// before the step they check. Cells must be laid out before their points are used.
class ListBoxSelectionTest : public UiSystemFixture {
protected:
    // A list at (100, 100), columns 100 and 100 wide, under its 20-pixel title row; `lines`
    // lines of two 20-high cells with the texts "l,c".
    dPtr<dUIListBox> NewList(int lines) {
        dPtr<dUIListBox> list = MakePtr<dUIListBox>(MainLayer());
        list->SetPosition(100, 100);
        list->SetSize(200, 180);
        list->SetSize(200, 200);
        // Column 0 comes first and appends line l, because l equals the line count at that moment;
        // column 1 then finds the line and fills its second cell.
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < 2; ++c)
                list->SetCellWidget(Widget(20, (std::to_string(l) + "," + std::to_string(c))), c, l,
                                    false);
        // Cells stay at their old places until a relayout runs, normally in the next frame.
        // Reading the height runs it at once, so CellX and CellY give usable points straight away.
        list->GetHeight(); // the relayout
        // Attached last, so the events of the setup above are not recorded.
        list->SetEventListener(listener);
        return list;
    }
    // The height counts, since it decides the height of the line. The width of 10 does not,
    // because the list stretches the widget to its column.
    static dPtr<dUIImage> Widget(int height, const std::string& text) {
        dPtr<dUIImage> w = MakePtr<dUIImage>(nullptr);
        w->SetSize(10, height);
        w->SetText(text.c_str());
        return w;
    }
    // The middle of a cell, in window coordinates.
    static int CellX(const dPtr<dUIListBox>& list, int line, int column) {
        // GetCell takes the column before the line, the reverse of this helper's own parameters.
        const dPtr<dUIImage> cell = list->GetCell(column, line);
        return cell->GetGlobalX() + cell->GetWidth() / 2;
    }
    static int CellY(const dPtr<dUIListBox>& list, int line, int column) {
        const dPtr<dUIImage> cell = list->GetCell(column, line);
        return cell->GetGlobalY() + cell->GetHeight() / 2;
    }
    // The events of the codes that matter here.
    std::vector<RecordingListener::Record> Events(std::initializer_list<int> codes) const {
        // The outer loop runs over the records, so the result keeps the order of arrival, whatever
        // the order of the codes.
        std::vector<RecordingListener::Record> found;
        for (const auto& r : listener->records)
            for (int code : codes)
                if (r.code == code)
                    found.push_back(r);
        return found;
    }
    std::vector<int> LineCodes() const {
        std::vector<int> codes;
        for (const auto& r :
             Events({UIEVENT_LINE_PRESS, UIEVENT_LINE_CLICK, UIEVENT_LINE_DOUBLE_CLICK}))
            codes.push_back(r.code);
        return codes;
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

// ---- Presses ------------------------------------------------------------------------------------

TEST_F(ListBoxSelectionTest, APressSelectsTheLineAndTheReleaseOverItConfirms) {
    const dPtr<dUIListBox> list = NewList(3);
    // This move also causes hover and tooltip events, which the filter further down leaves out.
    Move(CellX(list, 2, 1), CellY(list, 2, 1));
    Press(CellX(list, 2, 1), CellY(list, 2, 1));
    // Checked before the release: the press alone selects, and the release only adds the click
    // event.
    EXPECT_EQ(list->GetSelectedLine(), 2);
    EXPECT_EQ(list->GetSelectedColumn(), 1);
    const dPtr<dUIImage> highlight = list->GetSelectionHighlight();
    EXPECT_TRUE(highlight->IsVisible());
    // The highlight spans the whole line, so x is 0 although column 1 was pressed. Its y is
    // counted within the scrolled content, without the title row: 2 lines of 20.
    EXPECT_EQ(highlight->GetX(), 0);
    EXPECT_EQ(highlight->GetY(), 40);
    EXPECT_EQ(highlight->GetWidth(), 200);
    EXPECT_EQ(highlight->GetHeight(), 20);
    Release(CellX(list, 2, 1), CellY(list, 2, 1));

    const auto events = Events({UIEVENT_LINE_PRESS, UIEVENT_LINE_CLICK});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, UIEVENT_LINE_PRESS);
    EXPECT_EQ(events[1].code, UIEVENT_LINE_CLICK);
    // Both events carry the line in a, the column in b and the text of the cell, and they come
    // from the list box, not from the cell.
    for (const auto& e : events) {
        EXPECT_EQ(e.a, 2);
        EXPECT_EQ(e.b, 1);
        EXPECT_EQ(e.text, "2,1");
        EXPECT_EQ(e.sender, list.Get());
    }
}

TEST_F(ListBoxSelectionTest, AReleaseAfterMovingOffConfirmsNothing) {
    const dPtr<dUIListBox> list = NewList(3);
    Move(CellX(list, 1, 0), CellY(list, 1, 0));
    Press(CellX(list, 1, 0), CellY(list, 1, 0));
    // The point lies outside the list, which ends at 300 both ways. The click event is lost, but
    // the selection made by the press stays.
    Release(600, 500);
    EXPECT_EQ(LineCodes(), std::vector<int>{UIEVENT_LINE_PRESS});
    EXPECT_EQ(list->GetSelectedLine(), 1);
}

TEST_F(ListBoxSelectionTest, ADoubleClickPressesConfirmsAndDoubleClicks) {
    const dPtr<dUIListBox> list = NewList(3);
    const int x = CellX(list, 1, 1);
    const int y = CellY(list, 1, 1);
    Move(x, y);
    Press(x, y);
    Release(x, y);
    // Half the window keeps the second press close enough to the first to count as a double click.
    Advance(dUIImage::kDoubleClickWindowMs / 2);
    Press(x, y);
    Release(x, y);
    // The second press reports a double click in place of a line press, while both releases report
    // a click.
    EXPECT_EQ(LineCodes(), (std::vector<int>{UIEVENT_LINE_PRESS, UIEVENT_LINE_CLICK,
                                             UIEVENT_LINE_DOUBLE_CLICK, UIEVENT_LINE_CLICK}));
    EXPECT_EQ(Events({UIEVENT_LINE_DOUBLE_CLICK})[0].a, 1);
}

TEST_F(ListBoxSelectionTest, WithoutShowSelectionAPressStillSelects) {
    const dPtr<dUIListBox> list = NewList(3);
    list->SetStyle("ShowSelection", false);
    Click(CellX(list, 1, 0), CellY(list, 1, 0));
    EXPECT_EQ(list->GetSelectedLine(), 1);
    EXPECT_EQ(LineCodes().front(), UIEVENT_LINE_PRESS);
    EXPECT_FALSE(list->GetSelectionHighlight()->IsVisible());
    list->SetStyle("ShowSelection", true);
    EXPECT_TRUE(list->GetSelectionHighlight()->IsVisible());
    EXPECT_EQ(list->GetSelectionHighlight()->GetY(), 20);
    list->SetStyle("ShowSelection", false);
    EXPECT_FALSE(list->GetSelectionHighlight()->IsVisible());
}

TEST_F(ListBoxSelectionTest, InCellModeAnEmptyCellTakesNoPressButReportsHover) {
    const dPtr<dUIListBox> list = NewList(2);
    list->SetStyle("SelectPerTab", true);
    // A null widget empties the cell but keeps the cell object, so its middle can still be
    // computed and pointed at.
    list->SetCellWidget(nullptr, 1, 0, false);
    list->GetHeight();
    Click(CellX(list, 1, 1), CellY(list, 1, 1));
    // A cell-sized highlight under the filled cell.
    const dPtr<dUIImage> highlight = list->GetSelectionHighlight();
    // With SelectPerTab the highlight takes the bounds of the cell: column 1 starts at 100 and is
    // 100 wide.
    EXPECT_EQ(highlight->GetX(), 100);
    EXPECT_EQ(highlight->GetWidth(), 100);
    // Drops the hover of the click above, so that the single hover event counted below belongs to
    // the empty cell.
    listener->Clear();

    Move(CellX(list, 0, 1), CellY(list, 0, 1));
    Press(CellX(list, 0, 1), CellY(list, 0, 1));
    Release(CellX(list, 0, 1), CellY(list, 0, 1));
    EXPECT_TRUE(LineCodes().empty());
    EXPECT_EQ(list->GetSelectedLine(), 1);
    EXPECT_FALSE(list->GetHoverHighlight()->IsVisible());
    const auto hover = Events({UIEVENT_CELL_HOVER});
    ASSERT_EQ(hover.size(), 1u);
    EXPECT_EQ(hover[0].a, 0);
    EXPECT_EQ(hover[0].b, 1);
    // The last tooltip event is read because leaving the cell clicked before can put a hide in
    // front of it.
    EXPECT_EQ(Events({UIEVENT_TOOLTIP}).back().text, "show");
}

// ---- Hover --------------------------------------------------------------------------------------

TEST_F(ListBoxSelectionTest, HoverPlacesTheHoverHighlightAndAsksForTooltips) {
    const dPtr<dUIListBox> list = NewList(3);
    Move(CellX(list, 1, 0), CellY(list, 1, 0));
    const dPtr<dUIImage> hover = list->GetHoverHighlight();
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_EQ(hover->GetY(), 20);
    EXPECT_EQ(hover->GetWidth(), 200);
    Move(CellX(list, 2, 1), CellY(list, 2, 1));
    EXPECT_EQ(hover->GetY(), 40);
    Move(700, 500);
    EXPECT_FALSE(hover->IsVisible());

    const auto events = Events({UIEVENT_CELL_HOVER, UIEVENT_TOOLTIP});
    // Two cells are visited, and each gives a hover, a show on entry and a hide on leaving. The
    // hide of the first cell comes before the hover of the second. Stopping here on a wrong count
    // keeps the indexing below in range.
    ASSERT_EQ(events.size(), 6u);
    const std::vector<std::pair<int, std::string>> expected = {
        {UIEVENT_CELL_HOVER, ""}, {UIEVENT_TOOLTIP, "show"}, {UIEVENT_TOOLTIP, "hide"},
        {UIEVENT_CELL_HOVER, ""}, {UIEVENT_TOOLTIP, "show"}, {UIEVENT_TOOLTIP, "hide"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].code, expected[i].first) << i;
        EXPECT_EQ(events[i].text, expected[i].second) << i;
    }
    EXPECT_EQ(events[3].a, 2);
    EXPECT_EQ(events[3].b, 1);
}

TEST_F(ListBoxSelectionTest, ACellNoLineHoldsDoesNothing) {
    const dPtr<dUIListBox> list = NewList(2);
    const dPtr<dUIListBox::dUIListBoxObj> pooled = list->GetCell(1, 0);
    // Column 1 goes away while the test still holds its cell, so the calls below get a cell that
    // belongs to no line of the list. They must neither select nor fire.
    list->SetColumnCount(1);
    listener->Clear();
    list->HighlightLine(pooled, 1);
    list->HighlightLine(pooled, 2);
    list->OnCellHover(pooled, true);
    list->OnCellHover(pooled, false);
    list->OnCellDoubleClick(pooled, 0, 0);
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(list->GetSelectedLine(), -1);
}

// ---- Selection by program -----------------------------------------------------------------------

TEST_F(ListBoxSelectionTest, SelectLineClampsAndFiresNothing) {
    const dPtr<dUIListBox> list = NewList(3);
    // The last line is 2, so 9 is lowered to it and the highlight lands at y 40.
    list->SelectLine(9, 0);
    EXPECT_EQ(list->GetSelectedLine(), 2);
    EXPECT_TRUE(list->GetSelectionHighlight()->IsVisible());
    EXPECT_EQ(list->GetSelectionHighlight()->GetY(), 40);
    list->SelectLine(2, 5); // the same line: nothing
    EXPECT_EQ(list->GetSelectedColumn(), 0);
    list->SelectLine(1, 5); // the column is lowered to the line's last
    EXPECT_EQ(list->GetSelectedLine(), 1);
    EXPECT_EQ(list->GetSelectedColumn(), 1);
    // A line of -1 clears the selection: the column goes back to 0 and the highlight hides.
    list->SelectLine(-1, 0);
    EXPECT_EQ(list->GetSelectedLine(), -1);
    EXPECT_EQ(list->GetSelectedColumn(), 0);
    EXPECT_FALSE(list->GetSelectionHighlight()->IsVisible());
    EXPECT_TRUE(listener->records.empty());

    const dPtr<dUIListBox> empty = NewList(0);
    empty->SelectLine(0, 0);
    EXPECT_EQ(empty->GetSelectedLine(), -1);
}

TEST_F(ListBoxSelectionTest, SelectLineScrollsALineOutsideTheViewIntoTheMiddle) {
    const dPtr<dUIListBox> list = NewList(30);
    list->SelectLine(20, 0);
    // Viewport 180 high: line 20 (y 400) centred.
    EXPECT_EQ(list->GetSelf()->GetY(), (180 - 20) / 2 - 400);
}

TEST_F(ListBoxSelectionTest, ALineHighlightSpansTheContentOnlyWhenItScrollsSideways) {
    const dPtr<dUIListBox> list = NewList(3);
    list->SetSize(180, 200);
    // Two columns of 150 make the content 300 wide in a viewport of 180, which gives the sideways
    // scrolling this test needs.
    list->SetColumnWidth(0, 150);
    list->SetColumnWidth(1, 150);
    list->SelectLine(1, 0);
    ASSERT_EQ(list->GetSelf()->GetWidth(), 300);
    ASSERT_EQ(list->GetScroll()->GetViewport()->GetWidth(), 180);
    EXPECT_EQ(list->GetSelectionHighlight()->GetWidth(), 300);
    // Without sideways scrolling the highlight falls back to the width of the viewport, once the
    // relayout below has run.
    list->SetStyle("ShowHScroll", false);
    list->GetHeight();
    EXPECT_EQ(list->GetSelectionHighlight()->GetWidth(), 180);
}

// ---- Dragging -----------------------------------------------------------------------------------

TEST_F(ListBoxSelectionTest, DraggingACellScrollsAlongTheAxesWithABar) {
    const dPtr<dUIListBox> list = NewList(30);
    list->SetStyle("ShowHScroll", false);
    // The content's offset is negative when scrolled down. The drag adds 15 to -50, which gives
    // -35, and its 10 pixels sideways are dropped because ShowHScroll is off.
    list->GetScroll()->ScrollTo(0, -50);
    list->OnCellDrag(list->GetCell(0, 5), 10, 15);
    EXPECT_EQ(list->GetSelf()->GetX(), 0);
    EXPECT_EQ(list->GetSelf()->GetY(), -35);
    list->SetStyle("CanDrag", false);
    list->OnCellDrag(list->GetCell(0, 5), 10, 15);
    EXPECT_EQ(list->GetSelf()->GetY(), -35);
    // The list box itself never moves.
    list->OnDrag(30, 30);
    EXPECT_EQ(list->GetX(), 100);
}

// ---- Back images --------------------------------------------------------------------------------

// A skin list whose back-image entries (45 and 46) are these.
std::string BackImageSkin(const char* even, const char* odd) {
    // The 45 leading commas leave entries 0 to 44 empty, so `even` is entry 45, counted from zero.
    return std::string(45, ',') + even + "," + odd;
}

TEST_F(ListBoxSelectionTest, TheDefaultSkinGivesNoBackImages) {
    const dPtr<dUIListBox> list = NewList(2);
    Frame(16);
    // No back image object exists at all here, as opposed to a hidden one.
    EXPECT_FALSE(list->GetLine(0)->backImage);
}

TEST_F(ListBoxSelectionTest, BackImagesAlternateAndSpanTheirLines) {
    const dPtr<dUIListBox> list = NewList(0);
    list->SetImage(BackImageSkin("even.png", "odd.png").c_str());
    // The middle line is 30 high, so its back image needs the line's own height, and the third top
    // must be the sum 20 + 30, not 2 times 20.
    for (int l = 0; l < 3; ++l)
        list->SetCellWidget(Widget(l == 1 ? 30 : 20, "x"), 0, -1, false);
    list->GetHeight();
    const char* expected[] = {"even.png", "odd.png", "even.png"};
    const int tops[] = {0, 20, 50};
    for (int l = 0; l < 3; ++l) {
        const dPtr<dUIImage> back = list->GetLine(l)->backImage;
        ASSERT_TRUE(back) << l;
        EXPECT_EQ(back->GetType(), UITYPE_IMAGE_BOX);
        EXPECT_STREQ(back->GetImageList().CStr(), expected[l]);
        EXPECT_EQ(back->GetY(), tops[l]);
        EXPECT_EQ(back->GetWidth(), list->GetSelf()->GetWidth());
        EXPECT_EQ(back->GetHeight(), l == 1 ? 30 : 20);
        // Below the cells.
        EXPECT_EQ(list->GetSelf()->GetChildren()->At(0)->GetType() != UITYPE_LIST_BOX_OBJ, true);
    }

    list->SetStyle("ShowBackImage", false);
    Frame(16);
    // The style hides the image but keeps the object, which is why it can still be asked.
    EXPECT_FALSE(list->GetLine(0)->backImage->IsVisible());
}

TEST_F(ListBoxSelectionTest, AnAtlasPartMakesBackImagesNineSliceGroups) {
    // The atlas text has a part even1 but no odd1, and the images of both lines still expand to
    // nine names.
    Build(800, 600, "even1\nsheet.png\n0,0,1,1,\n");
    const dPtr<dUIListBox> list = NewList(0);
    list->SetImage(BackImageSkin("even", "odd").c_str());
    list->SetCellWidget(Widget(20, "a"), 0, -1, false);
    list->SetCellWidget(Widget(20, "b"), 0, -1, false);
    // No height read or frame comes before this: the back images already exist, and only their
    // type and names are checked.
    const dPtr<dUIImage> even = list->GetLine(0)->backImage;
    const dPtr<dUIImage> odd = list->GetLine(1)->backImage;
    ASSERT_TRUE(even && odd);
    EXPECT_EQ(even->GetType(), UITYPE_GROUP);
    EXPECT_STREQ(even->GetImageList().CStr(),
                 "even1,even2,even3,even4,even5,even6,even7,even8,even9");
    EXPECT_STREQ(odd->GetImageList().CStr(), "odd1,odd2,odd3,odd4,odd5,odd6,odd7,odd8,odd9");
}

// ---- Pixels -------------------------------------------------------------------------------------

TEST_F(ListBoxSelectionTest, TheSelectionHighlightCoversExactlyTheSelectedLine) {
    std::string atlas;
    // All nine parts get the same colour, so corners, edges and middle count alike. As an unsigned
    // 32-bit value -16711936 is 0xFF00FF00, the pixel value compared below.
    for (int i = 1; i <= 9; ++i)
        atlas += "列表选中" + std::to_string(i) + "\ncolor\n-16711936,0,1,1,\n"; // opaque green
    Build(800, 600, atlas.c_str());
    const dPtr<dUIListBox> list = NewList(4);
    Click(CellX(list, 2, 0), CellY(list, 2, 0));
    Render();
    const dPtr<dUIImage> highlight = list->GetSelectionHighlight();
    const int left = highlight->GetGlobalX();
    const int top = highlight->GetGlobalY();
    ASSERT_EQ(left, 100);
    ASSERT_EQ(top, 100 + 20 + 40);
    int green = 0;
    // Scans the whole 200 by 200 area of the list. A pixel of the line that is not green fails
    // with its coordinates, and green outside the line pushes the count above 4000.
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) {
            const bool inside = x < left + 200 && y >= top && y < top + 20;
            if (Pixel(x, y) == 0xFF00FF00u)
                ++green;
            else
                EXPECT_FALSE(inside) << x << ", " << y;
        }
    EXPECT_EQ(green, 200 * 20);
}

// ---- Tooltips of removed columns ----------------------------------------------------------------

TEST_F(ListBoxSelectionTest, RemovingAColumnHidesTheTooltipItsWidgetShows) {
    const dPtr<dUIListBox> list = NewList(2);
    const dPtr<dUIImage> widget = list->GetCell(1, 1)->GetContent();
    widget->SetTooltip("tip");
    // The global is set by hand, so the widget counts as the one showing a tooltip without any
    // hovering.
    g_tooltipOwner = widget;
    list->SetColumnCount(1);
    // The owner is reset when its column goes, so the global does not keep pointing at a widget
    // that was removed.
    EXPECT_FALSE(g_tooltipOwner);
    const auto hide = Events({UIEVENT_TOOLTIP});
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0].a, 0);
    EXPECT_EQ(hide[0].b, 0);
    EXPECT_EQ(hide[0].text, "hide");
}

} // namespace
