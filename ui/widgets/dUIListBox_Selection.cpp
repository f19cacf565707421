#include "dUIListBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "IsOneOf.h"
#include "dUIImageButton.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUIScroll.h"

#include <cstdint>
#include <string>

// A queued refresh of every line's back image.
class dUIListBox::U9 : public FrameRelay<dUIListBox, &dUIListBox::RefreshBackImages> {
public:
    using FrameRelay::FrameRelay;
};

namespace {

const char* const kSelectionSkin =
    "列表选中1,列表选中2,列表选中3,列表选中4,列表选中5,列表选中6,列表选中7,列表选中8,列表选中9";
const char* const kHoverSkin =
    "列表移入1,列表移入2,列表移入3,列表移入4,列表移入5,列表移入6,列表移入7,列表移入8,列表移入9";

// The scroll view's bar styles and the list box's own.
bool IsListStyle(const String& name) {
    return dUIScroll::IsBarStyle(name) ||
           IsOneOf(name, {"ShowTitle", "ShowSelection", "ShowBackImage", "CanDrag", "SelectPerTab",
                          "TitleCanDrag", "AutoSetSize", "AutoEnterLine"});
}

} // namespace

// ---- Finding cells ------------------------------------------------------------------------------

bool dUIListBox::FindCell(const dUIListBoxObj* cell, int& line, int& column) const {
    if (!cell)
        return false;
    // A cell stores no indices, so sorting cannot make them stale; the price is a walk over the
    // lines. The outputs change only on success.
    for (int l = 0; l < m_lines->Count(); ++l) {
        const dPtr<dVector<dPtr<dUIListBoxObj>>> cells = m_lines->At(l)->cells;
        for (int c = 0; c < cells->Count(); ++c) {
            if (cells->At(c).Get() == cell) {
                line = l;
                column = c;
                return true;
            }
        }
    }
    return false;
}

// In this mode the highlights cover one cell instead of the line, and a cell without content takes
// none.
bool dUIListBox::IsCellMode() {
    return GetStyle("SelectPerTab");
}

// ---- Highlights ---------------------------------------------------------------------------------

void dUIListBox::SetHighlightSize(dPtr<dUIImage> highlight, int width, int height) {
    if (!highlight || (highlight->GetWidth() == width && highlight->GetHeight() == height))
        return;
    // The nine-slice skin is given only when the size changes.
    if (highlight == m_selectionHighlight)
        highlight->SetImageList(kSelectionSkin);
    else if (highlight == m_hoverHighlight)
        highlight->SetImageList(kHoverSkin);
    highlight->SetSize(width, height);
}

void dUIListBox::PlaceHighlight(const dPtr<dUIImage>& highlight, const dPtr<dUIListBoxObj>& cell) {
    if (!highlight || !HasParts())
        return;
    if (IsCellMode()) {
        highlight->SetPosition(cell->GetX(), cell->GetY());
        SetHighlightSize(highlight, cell->GetWidth(), cell->GetHeight());
        return;
    }
    // The visible line, or the whole content width when the content scrolls sideways.
    dPtr<dUIImage> client = GetSelf();
    const int width =
        GetStyle("ShowHScroll") ? client->GetWidth() : Min(ViewportWidth(), client->GetWidth());
    highlight->SetPosition(0, cell->GetY());
    SetHighlightSize(highlight, width, cell->GetHeight());
}

// ---- Pointer on cells ---------------------------------------------------------------------------

void dUIListBox::OnCellButton(dPtr<dUIListBoxObj> cell, bool down) {
    if (!cell)
        return;
    // A release counts only while the pointer is still over the cell, so a click can be called off
    // by moving away first.
    if (down)
        HighlightLine(cell, 1);
    else if (cell->IsMouseOver())
        HighlightLine(cell, 2);
}

void dUIListBox::HighlightLine(dPtr<dUIListBoxObj> cell, int mode) {
    if (!cell || (IsCellMode() && !cell->GetContent()))
        return;
    int line = -1;
    int column = 0;
    // A cell that no line holds (a pooled one) is nobody's line.
    if (!FindCell(cell.Get(), line, column))
        return;
    dPtr<dUIListBox> self(this);
    if (mode == 2) {
        if (line == m_selectedLine)
            FireEvent(UIEVENT_LINE_CLICK, line, column, cell->GetText(), nullptr);
        return;
    }
    if (m_selectionHighlight)
        m_selectionHighlight->SetVisible(GetStyle("ShowSelection"));
    PlaceHighlight(m_selectionHighlight, cell);
    // Stored before the event fires, so a listener that asks for the selection gets the new line.
    m_selectedLine = line;
    m_selectedColumn = column;
    if (mode == 1)
        FireEvent(UIEVENT_LINE_PRESS, line, column, cell->GetText(), nullptr);
}

void dUIListBox::SelectLine(int line, int column) {
    // The cell's position is read below for scrolling, so it must be up to date.
    if (m_relayoutPending)
        RelayoutList();
    if (line < 0) {
        if (m_selectionHighlight)
            m_selectionHighlight->SetVisible(false);
        m_selectedLine = -1;
        m_selectedColumn = 0;
        return;
    }
    // Too high a line means the last one: 50 in a list of 10 becomes 9. In an empty list this
    // gives -1, and the count check below returns before any line is looked up.
    line = Min(line, GetLineCount() - 1);
    column = Max(column, 0);
    if (line == m_selectedLine || GetLineCount() == 0)
        return;
    m_selectedLine = line;
    m_selectedColumn = column;
    dPtr<ListBoxLineData> data = m_lines->At(line);
    column = Min(column, data->cells->Count() - 1);
    dPtr<dUIListBoxObj> cell = data->cells->At(column);
    if (!cell)
        return;
    // Mode 0 fires nothing. When it places the highlight it also stores the column really found:
    // column 7 of 3 was cut to 2 above, and 2 is what stays.
    HighlightLine(cell, 0);
    m_scrollView->ScrollIntoView(cell->GetX(), cell->GetY(), cell->GetHeight());
}

void dUIListBox::RefreshSelectionHighlight() {
    if (m_selectedLine < 0)
        return;
    if (dPtr<dUIListBoxObj> cell = GetCell(m_selectedColumn, m_selectedLine))
        HighlightLine(cell, 0);
}

void dUIListBox::OnCellHover(dPtr<dUIListBoxObj> cell, bool over) {
    int line = -1;
    int column = 0;
    if (!cell || !FindCell(cell.Get(), line, column))
        return;
    dPtr<dUIListBox> self(this);
    if (!over) {
        if (m_hoverHighlight)
            m_hoverHighlight->SetVisible(false);
        FireEvent(UIEVENT_TOOLTIP, line, column, "hide", cell->GetTooltip().Clone());
        return;
    }
    if (IsCellMode() && !cell->GetContent()) {
        if (m_hoverHighlight)
            m_hoverHighlight->SetVisible(false);
    } else if (m_hoverHighlight) {
        m_hoverHighlight->SetVisible(true);
        PlaceHighlight(m_hoverHighlight, cell);
    }
    Fire(UIEVENT_CELL_HOVER, line, column);
    // A listener of the hover event may have disposed the list, in which case no tooltip is fired.
    if (!IsDisposed())
        FireEvent(UIEVENT_TOOLTIP, line, column, "show", cell->GetTooltip().Clone());
}

void dUIListBox::OnCellDoubleClick(dPtr<dUIListBoxObj> cell, int, int) {
    int line = -1;
    int column = 0;
    // The first press of the double click selected the line.
    if (cell && FindCell(cell.Get(), line, column) && line == m_selectedLine)
        FireEvent(UIEVENT_LINE_DOUBLE_CLICK, line, column, cell->GetText(), nullptr);
}

void dUIListBox::OnCellDrag(dPtr<dUIListBoxObj>, int dx, int dy) {
    if (!GetStyle("CanDrag") || !HasParts())
        return;
    // The content follows the pointer along the axes that have a bar; the list never moves.
    if (!GetStyle("ShowVScroll"))
        dy = 0;
    if (!GetStyle("ShowHScroll"))
        dx = 0;
    dPtr<dUIImage> client = GetSelf();
    m_scrollView->ScrollTo(ClampToInt(int64_t{client->GetX()} + dx),
                           ClampToInt(int64_t{client->GetY()} + dy));
}

void dUIListBox::HideCellTooltip(int line, int column) {
    dPtr<dUIListBoxObj> cell = GetCell(column, line);
    dPtr<dUIImage> widget = cell ? cell->GetContent() : nullptr;
    // Only the widget that owns the tooltip now has one to hide. SetColumnCount calls this before
    // disposing a cell, so that the owner does not go on pointing to a disposed widget.
    if (!widget || g_tooltipOwner != widget)
        return;
    FireEvent(UIEVENT_TOOLTIP, 0, 0, "hide", widget->GetTooltip().Clone());
    g_tooltipOwner = nullptr;
}

// ---- Back images --------------------------------------------------------------------------------

void dUIListBox::RefreshBackImage(int line) {
    // A skin whose entry 45 is empty has no back images at all.
    if ((!m_evenBackImage.IsNull() && m_evenBackImage.Equals("")) || !HasParts())
        return;
    if (line == -1) {
        for (int i = 0; i < m_lines->Count(); ++i)
            RefreshBackImage(i);
        return;
    }
    dPtr<ListBoxLineData> data = m_lines->At(line);
    if (!data)
        return;
    if (GetStyle("ShowBackImage")) {
        String first = m_evenBackImage;
        first.Append("1");
        const bool group = static_cast<bool>(GetImageSetOrEmpty()->FindRect(first, true));
        if (!data->backImage) {
            if (dPtr<dUIImageRoot> root = GetRoot()) {
                data->backImage = root->CreateImage(group ? UITYPE_GROUP : UITYPE_IMAGE_BOX,
                                                    GetSelf(), true, UITYPE_LIST_BOX);
                if (data->backImage)
                    data->backImage->MoveToBack();
            }
        }
        if (data->backImage) {
            const String part = line % 2 == 0 ? m_evenBackImage : m_oddBackImage;
            if (group) {
                std::string list;
                for (int i = 1; i <= 9; ++i)
                    list += std::string(i > 1 ? "," : "") + part.CStr() + std::to_string(i);
                data->backImage->SetImageList(String(list));
            } else {
                data->backImage->SetImageList(part);
            }
            data->backImage->SetVisible(true);
        }
    } else if (data->backImage) {
        data->backImage->SetVisible(false);
    }
    if (data->backImage)
        data->backImage->SetSize(GetSelf()->GetWidth(), data->backImage->GetHeight());
}

// Unlike a relayout request this keeps no flag: each call queues its own refresh. Without a root
// nothing is queued.
void dUIListBox::QueueBackImageRefresh() {
    if (dPtr<dUIImageRoot> root = GetRoot())
        root->AddFrameEvent(MakePtr<U9>(dPtr<dUIListBox>(this)));
}

// ---- Styles -------------------------------------------------------------------------------------

void dUIListBox::SetStyle(String name, bool on) {
    if (!IsListStyle(name) || GetStyle(name) == on)
        return;
    dPtr<dUIListBox> self(this);
    dUIImage::SetStyle(name, on);
    if (name.Equals("ShowTitle")) {
        RequestRelayout(nullptr);
        for (int i = 0; i < m_titles->Count(); ++i)
            m_titles->At(i)->SetVisible(on);
        for (int i = 0; i < m_resizeHandles->Count(); ++i)
            m_resizeHandles->At(i)->SetVisible(on);
    } else if (name.Equals("ShowSelection")) {
        if (m_selectionHighlight)
            m_selectionHighlight->SetVisible(on && m_selectedLine >= 0);
    } else if (name.Equals("ShowBackImage")) {
        QueueBackImageRefresh();
    } else if (name.Equals("AutoSetSize")) {
        FitHeight();
    } else if (name.Equals("AutoEnterLine")) {
        const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
        for (int l = 0; l < lines.Count(); ++l) {
            const dVector<dPtr<dUIListBoxObj>> cells = *lines.At(l)->cells;
            for (int c = 0; c < cells.Count(); ++c)
                if (cells.At(c) && cells.At(c)->GetContent())
                    cells.At(c)->GetContent()->SetStyle("AutoEnterLine", on);
        }
        RequestRelayout(nullptr);
    } else if (dUIScroll::IsBarStyle(name)) {
        // The single column spans the viewport again.
        if (GetColumnCount() == 1)
            SetColumnWidth(0, 0);
        m_scrollView->SetStyle(name, on);
        LayoutTitles();
        RequestRelayout(nullptr);
        QueueBackImageRefresh();
    }
}

bool dUIListBox::GetStyle(String name) {
    if (dUIScroll::IsShowBarStyle(name) && m_scrollView)
        return m_scrollView->GetStyle(name);
    return dUIImage::GetStyle(name);
}
