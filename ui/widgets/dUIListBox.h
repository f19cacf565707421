#pragma once

#include "Float.h"
#include "String.h"
#include "dUIButton.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUITileImageT9.h"

class dUIEvent;
class dUIScroll;

// A scrolling table: lines of cells under a row of column titles. Each cell is a small widget
// (dUIListBoxObj) holding any widget the caller puts in; the list box lays the cells out in
// columns whose widths are kept as fractions of the visible width, highlights the hovered and
// the selected line, gives lines alternating back images and sorts by a column.
//
// Layout that depends on many changes is requested for the next frame and done once; reading
// the size (and the operations that say so) runs a pending layout first.
//
// Sources by concern: dUIListBox.cpp (parts, skin, cells, text), _Layout (relayout, columns,
// titles, sorting), _Selection (selection, hover, back images, styles), dUIListBoxTitle.cpp;
// the cell's own behaviour is in ui/dUIListBoxObj.cpp.
class dUIListBox : public dUITileImageT9 {
public:
    class dUIListBoxObj;   // one cell (below)
    class dUIListBoxTitle; // one column title (below)

    // One line: a cell object per column, and its back image once it has one.
    class ListBoxLineData : public dObject {
    public:
        dPtr<dVector<dPtr<dUIListBoxObj>>> cells{MakePtr<dVector<dPtr<dUIListBoxObj>>>()};
        dPtr<dUIImage> backImage;
    };

    class U1; // listener of the scroll view -> OnScrollEvent
    class U2; // listener of every title -> OnTitleEvent
    class U3; // listener of every resize handle -> OnHandleEvent
    class U4; // comparator of the lines by one column
    class U6; // completion of a relayout requested by SetCellWidget: scrolls to the end
    class U8; // the queued relayout
    class U9; // a queued back-image refresh

    // The parent must belong to a root's tree: cells and highlights come from its factory.
    explicit dUIListBox(dPtr<dUIImage> parent);
    ~dUIListBox() override;

    // ---- Replaced widget operations, in slot order ----------------------------------------------
    void SetSize(int width, int height) override;
    // Run a pending relayout first.
    int GetWidth() override;
    int GetHeight() override;
    // Spreads the skin over titles, frame, back images and scroll view.
    void SetImage(String spec) override;
    String GetDefaultImageList() override;
    // Column titles, "," between them.
    void SetText(String text) override;
    String GetText() override;
    // The client pane of the scroll view: cells, back images and highlights live there.
    dPtr<dUIImage> GetSelf() override;
    void SetMouseEnabled(bool on) override;
    // Only the list box's style names are kept; any other is ignored.
    void SetStyle(String name, bool on) override;
    bool GetStyle(String name) override;
    // A list box never moves by dragging it.
    void OnDrag(int dx, int dy) override;
    void SetCursorStyle(int style) override;
    int GetCursorStyle() override;
    // Index 0: the list box and all columns; index k: column k - 1.
    void SetAlign(int flags, int index) override;
    int GetAlign(int index) override;

    // ---- Lines and cells ------------------------------------------------------------------------
    // Puts `widget` into (line, column) and answers the line used; a line beyond the end (or any
    // negative line) appends one. A null widget empties the cell.
    int SetCellWidget(dPtr<dUIImage> widget, int column, int line, bool scrollToEnd);
    // Makes the missing cell objects of one line, or of every line for -1.
    void CreateLineCells(int line);
    dPtr<dUIListBoxObj> GetCell(int column, int line);
    String GetCellText(int column, int line);
    dPtr<dUIScroll> GetScroll();
    String GetColumnTitle(int column);

    // ---- Layout, columns, titles, sorting -------------------------------------------------------
    void RequestRelayout(dPtr<dInterface::dLoadFunction> done);
    // The list's own relayout (scroll view, cells, lines, content size). Not the frame's
    // Relayout, which keeps rebuilding the nine-slice bitmap on every size change.
    void RelayoutList();
    void SetColumnCount(int count);
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column);
    void CaptureColumnFractions();
    void LayoutTitles();
    void FitHeight();
    void OnScrollEvent(dPtr<dUIEvent> event);
    void OnHandleEvent(dPtr<dUIEvent> event);
    void OnTitleEvent(dPtr<dUIEvent> event);
    // A title's sort mode. Up: the last click sorted ascending and the next sorts descending;
    // down the other way round.
    enum SortMode : int { kNotSortable = 0, kSortArrowUp = 1, kSortArrowDown = 2 };
    // Makes a column sortable (a mode with an arrow) or not.
    void SetColumnSortMode(int column, int mode);
    // The empty text first, then by character code; a prefix before the longer text.
    static int CompareTexts(String a, String b);

    // ---- Selection, hover, back images ----------------------------------------------------------
    void OnCellButton(dPtr<dUIListBoxObj> cell, bool down);
    // Mode 0 moves the selection silently, 1 (press) fires UIEVENT_LINE_PRESS, 2 (release)
    // confirms the selected line with UIEVENT_LINE_CLICK.
    void HighlightLine(dPtr<dUIListBoxObj> cell, int mode);
    // Selection by program; fires nothing.
    void SelectLine(int line, int column);
    void RefreshSelectionHighlight();
    void OnCellHover(dPtr<dUIListBoxObj> cell, bool over);
    void OnCellDoubleClick(dPtr<dUIListBoxObj> cell, int x, int y);
    void OnCellDrag(dPtr<dUIListBoxObj> cell, int dx, int dy);
    void SetHighlightSize(dPtr<dUIImage> highlight, int width, int height);
    void HideCellTooltip(int line, int column);
    // A line's back image, or with -1 every line's.
    void RefreshBackImage(int line);
    void RefreshBackImages() { RefreshBackImage(-1); }
    void QueueBackImageRefresh();

    // ---- Reading the state ----------------------------------------------------------------------
    int GetColumnCount() const { return m_titles->Count(); }
    int GetLineCount() const { return m_lines->Count(); }
    dPtr<ListBoxLineData> GetLine(int line) const { return m_lines->At(line); }
    dPtr<dUIListBoxTitle> GetTitle(int column) const { return m_titles->At(column); }
    dPtr<dUIImageButton> GetResizeHandle(int column) const;
    float GetColumnFraction(int column) const { return m_columnFractions->At(column).Value(); }
    int GetSelectedLine() const { return m_selectedLine; }
    int GetSelectedColumn() const { return m_selectedColumn; }
    dPtr<dUIImage> GetHoverHighlight() const { return m_hoverHighlight; }
    dPtr<dUIImage> GetSelectionHighlight() const { return m_selectionHighlight; }
    bool IsRelayoutPending() const { return m_relayoutPending; }

private:
    // (line, column) of a cell object, or false when no line holds it.
    bool FindCell(const dUIListBoxObj* cell, int& line, int& column) const;
    dPtr<dUIListBoxObj> MakeCell(bool withTooltip);
    void PlaceHighlight(const dPtr<dUIImage>& highlight, const dPtr<dUIListBoxObj>& cell);
    bool IsCellMode();
    // One pass over the lines; answers the content height.
    int LayOutLines();
    int LineHeight(const dPtr<ListBoxLineData>& line);
    // The title's width, without running a pending relayout.
    int GetColumnWidthNow(int column);
    // A disposed scroll view lets go of its parts; a list box without them lays nothing out.
    bool HasParts();
    int ViewportWidth();
    void SortLines(int column, int direction);

    dPtr<dVector<dPtr<dUIListBoxTitle>>> m_titles{MakePtr<dVector<dPtr<dUIListBoxTitle>>>()};
    dPtr<dVector<Float>> m_columnFractions{MakePtr<dVector<Float>>()};
    dPtr<dVector<dPtr<dUIImageButton>>> m_resizeHandles{MakePtr<dVector<dPtr<dUIImageButton>>>()};
    dPtr<dVector<dPtr<ListBoxLineData>>> m_lines{MakePtr<dVector<dPtr<ListBoxLineData>>>()};
    int m_titleHeight{20};
    dPtr<dUIScroll> m_scrollView;
    int m_selectedLine{-1};
    int m_selectedColumn{0};
    dPtr<dUIImage> m_hoverHighlight;
    dPtr<dUIImage> m_selectionHighlight;
    String m_titleImageList;
    String m_evenBackImage;
    String m_oddBackImage;
    bool m_relayoutPending{false};
};

// A cell: holds the widget shown in it and passes its mouse events to its list box.
class dUIListBox::dUIListBoxObj : public dUIImageBox {
public:
    explicit dUIListBoxObj(dPtr<dUIImage> parent);
    ~dUIListBoxObj() override;

    // Disposes the content too.
    void Dispose() override;
    // The content's text, or the cell's own without content.
    String GetText() override;
    void OnMouseOver(int x, int y) override;
    void OnMouseOut(int x, int y) override;
    void OnLeftDown(int x, int y) override;
    void OnDoubleClick(int x, int y) override;
    void OnLeftUp(int x, int y) override;
    void OnDrag(int dx, int dy) override;

    // The cell takes the list box's mouse enabling.
    void SetOwner(dPtr<dUIListBox> list);
    void DisposeContent();

    dPtr<dUIImage> GetContent() const { return m_content; }
    void SetContent(dPtr<dUIImage> content) { m_content = std::move(content); }
    dPtr<dUIListBox> GetOwner() const { return m_owner; }

private:
    dPtr<dUIImage> m_content;
    dPtr<dUIListBox> m_owner;
};

// A column title: a button with a sort arrow once the column is sortable.
class dUIListBox::dUIListBoxTitle : public dUIButton {
public:
    explicit dUIListBoxTitle(dPtr<dUIImage> parent);
    ~dUIListBoxTitle() override;

    void SetText(String text) override;

    // A SortMode.
    void SetSortMode(int mode);
    int GetSortMode() const { return m_sortMode; }
    void PlaceSortArrow();
    dPtr<dUIImageBox> GetSortArrow() const { return m_sortArrow; }
    // Alignment flags of the column's cell widgets.
    int GetColumnAlign() const { return m_align; }
    void SetColumnAlign(int flags) { m_align = flags; }

private:
    dPtr<dUIImageBox> m_sortArrow;
    int m_sortMode{kNotSortable};
    int m_align{0};
};
