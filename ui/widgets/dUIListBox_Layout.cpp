#include "dUIListBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIImageRoot.h"
#include "dUIScroll.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// ---- Callback objects ---------------------------------------------------------------------------

class dUIListBox::U2 : public EventRelay<dUIListBox, &dUIListBox::OnTitleEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIListBox::U3 : public EventRelay<dUIListBox, &dUIListBox::OnHandleEvent> {
public:
    using EventRelay::EventRelay;
};

// Orders two lines by the text in one column; direction +1 ascending, -1 descending.
class dUIListBox::U4 : public dVector_SortFun {
public:
    U4(dPtr<dUIListBox> list, int direction, int column)
        : m_list(std::move(list)), m_direction(direction), m_column(column) {}
    // The factor turns the order round: an empty text, which compares as smaller, comes first at
    // +1 and last at -1, while equal texts stay at 0.
    int Compare(dPtr<dObject> a, dPtr<dObject> b) override {
        return m_direction * CompareTexts(TextOf(a), TextOf(b));
    }

private:
    String TextOf(const dPtr<dObject>& line) const {
        const auto* data = static_cast<const ListBoxLineData*>(line.Get());
        dPtr<dUIListBoxObj> cell = data ? data->cells->At(m_column) : nullptr;
        if (!cell || !cell->GetContent())
            return "";
        return cell->GetContent()->GetText();
    }

    dPtr<dUIListBox> m_list;
    int m_direction{1};
    int m_column{0};
};

class dUIListBox::U8 : public dUIImageRoot::FrameEventFun {
public:
    U8(dPtr<dUIListBox> list, dPtr<dInterface::dLoadFunction> done)
        : m_list(std::move(list)), m_done(std::move(done)) {}
    // Runs the relayout even if a size read has already done one in the meantime, and calls the
    // completion only after the layout pass.
    void Run() override {
        dPtr<dUIListBox> list = m_list;
        list->RelayoutList();
        if (m_done)
            m_done->OnComplete(nullptr);
    }

    const dUIImage* GetWidget() const override { return m_list.Get(); }

private:
    dPtr<dUIListBox> m_list;
    dPtr<dInterface::dLoadFunction> m_done;
};

// ---- Relayout -----------------------------------------------------------------------------------

void dUIListBox::RequestRelayout(dPtr<dInterface::dLoadFunction> done) {
    // Many changes in one frame cost one relayout; a later request's callback is dropped.
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    // Without a root nothing is queued, but the flag stays set, so the next function that checks
    // it does the layout.
    if (dPtr<dUIImageRoot> root = GetRoot())
        root->AddFrameEvent(MakePtr<U8>(dPtr<dUIListBox>(this), std::move(done)));
}

// Takes the tallest content: heights 18 and 24 beside an empty cell give 24. A line without
// content is 0 high.
int dUIListBox::LineHeight(const dPtr<ListBoxLineData>& line) {
    int height = 0;
    for (int i = 0; i < line->cells->Count(); ++i) {
        dPtr<dUIListBoxObj> cell = line->cells->At(i);
        if (cell && cell->GetContent())
            height = Max(height, cell->GetContent()->GetHeight());
    }
    return height;
}

int dUIListBox::LayOutLines() {
    const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
    // Sums of widths and heights end at the int range instead of overflowing.
    int y = 0;
    for (int l = 0; l < lines.Count(); ++l) {
        const dPtr<ListBoxLineData> line = lines.At(l);
        const dVector<dPtr<dUIListBoxObj>> cells = *line->cells;
        // Widgets are stretched or cut to their column's width.
        for (int i = 0; i < cells.Count(); ++i) {
            dPtr<dUIListBoxObj> cell = cells.At(i);
            dPtr<dUIImage> content = cell ? cell->GetContent() : nullptr;
            if (content)
                content->SetSize(GetColumnWidthNow(i), content->GetHeight());
        }
        const int lineHeight = LineHeight(line);
        int x = 0;
        for (int i = 0; i < GetColumnCount(); ++i) {
            const int columnWidth = GetColumnWidthNow(i);
            if (dPtr<dUIListBoxObj> cell = cells.At(i)) {
                cell->SetPosition(x, y);
                cell->SetSize(columnWidth, lineHeight);
                if (dPtr<dUIImage> content = cell->GetContent())
                    content->AlignIn(GetAlign(i + 1), cell->GetWidth(), cell->GetHeight(), 0, 0);
            }
            x = ClampToInt(int64_t{x} + columnWidth);
        }
        if (line->backImage)
            line->backImage->SetPosition(0, y);
        y = ClampToInt(int64_t{y} + lineHeight);
    }

    int total = 0;
    for (int i = 0; i < GetColumnCount(); ++i)
        total = ClampToInt(int64_t{total} + GetColumnWidthNow(i));
    dPtr<dUIImage> client = GetSelf();
    if (client->GetWidth() != total || client->GetHeight() != y)
        client->SetSize(total, y);
    return y;
}

void dUIListBox::RelayoutList() {
    // The request stays pending while there is nothing to lay out.
    if (!HasParts())
        return;
    dPtr<dUIListBox> self(this);
    m_relayoutPending = false;
    // The padding may be anywhere in the int range.
    int64_t height = GetHeight();
    if (GetStyle("ShowTitle")) {
        height -= m_titleHeight;
        m_scrollView->SetPosition(PadLeft(), ClampToInt(int64_t{PadTop()} + m_titleHeight));
    } else {
        m_scrollView->SetPosition(PadLeft(), PadTop());
    }
    m_scrollView->SetSize(ClampToInt(int64_t{GetWidth()} - PadH()), ClampToInt(height - PadV()));
    const int viewportBefore = ViewportWidth();

    LayOutLines();
    // A single column follows the viewport when a vertical bar came or went.
    const int viewportAfter = ViewportWidth();
    if (GetColumnCount() == 1 && viewportAfter != viewportBefore) {
        m_titles->At(0)->SetSize(viewportAfter, m_titleHeight);
        CaptureColumnFractions();
        LayoutTitles();
        LayOutLines();
    }

    const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
    const int clientWidth = GetSelf()->GetWidth();
    for (int l = 0; l < lines.Count(); ++l)
        if (dPtr<dUIImage> back = lines.At(l)->backImage)
            back->SetSize(clientWidth, LineHeight(lines.At(l)));

    RefreshSelectionHighlight();
    FitHeight();
    LayoutTitles();
}

void dUIListBox::SetSize(int width, int height) {
    if (width == GetWidth() && height == GetHeight())
        return;
    dPtr<dUIListBox> self(this);
    dUITileImageT9::SetSize(width, height);
    LayoutTitles();
    RelayoutList();
    QueueBackImageRefresh();
    if (width == 0)
        return;
    // The columns keep their proportions of the visible width.
    const int viewport = ViewportWidth();
    const dVector<dPtr<dUIListBoxTitle>> titles = *m_titles;
    for (int i = 0; i < titles.Count(); ++i) {
        const float fraction = m_columnFractions->At(i).Value();
        // A fraction is any title's width over the viewport's, so the product may leave the
        // int range.
        titles.At(i)->SetSize(ClampFloatToInt(static_cast<float>(viewport) * fraction),
                              m_titleHeight);
    }
    RelayoutList();
}

void dUIListBox::FitHeight() {
    if (!GetStyle("AutoSetSize") || !HasParts())
        return;
    // Reading the width runs a pending relayout first, so the content height below is final
    // (the frame's SetSize reads the size too, which must not relayout in the middle of it).
    const int width = GetWidth();
    // The title row is not counted, and the list's own SetSize (a relayout) is not involved.
    dUITileImageT9::SetSize(width, ClampToInt(int64_t{GetSelf()->GetHeight()} + PadV()));
}

// ---- Columns ------------------------------------------------------------------------------------

int dUIListBox::GetColumnWidthNow(int column) {
    dPtr<dUIListBoxTitle> title = m_titles->At(column);
    return title ? title->GetWidth() : 0;
}

void dUIListBox::SetColumnCount(int count) {
    dPtr<dUIListBox> self(this);
    count = Max(count, 1);
    const int before = GetColumnCount();
    if (count < before) {
        for (int i = count; i < before; ++i) {
            if (dPtr<dUIListBoxTitle> title = m_titles->At(i))
                title->Dispose();
            if (dPtr<dUIImageButton> handle = m_resizeHandles->At(i))
                handle->Dispose();
            const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
            for (int l = 0; l < lines.Count(); ++l) {
                // Done before the disposal, because the tooltip is found through the cell's
                // content.
                HideCellTooltip(l, i);
                if (dPtr<dUIListBoxObj> cell = lines.At(l)->cells->At(i))
                    cell->Dispose();
            }
        }
    }
    for (int l = 0; l < m_lines->Count(); ++l)
        m_lines->At(l)->cells->Resize(count);
    m_titles->Resize(count);
    m_resizeHandles->Resize(count);
    m_columnFractions->Resize(count);

    for (int i = 0; i < count; ++i) {
        // A title already there keeps its width, text and sort mode; only empty slots are filled.
        if (m_titles->At(i))
            continue;
        dPtr<dUIListBoxTitle> title = MakePtr<dUIListBoxTitle>(self);
        title->SetEventListener(MakePtr<U2>(self));
        title->SetColumnAlign(GetAlign(0));
        title->SetVisible(GetStyle("ShowTitle"));
        title->SetImageList(m_titleImageList);
        m_titles->Set(i, title);
        // Cells of a new column take no tooltip, unlike those of a new line.
        for (int l = 0; l < m_lines->Count(); ++l)
            m_lines->At(l)->cells->Set(i, MakeCell(false));
    }
    for (int i = 0; i < count; ++i) {
        if (!m_resizeHandles->At(i)) {
            dPtr<dUIImageButton> handle = MakePtr<dUIImageButton>(self);
            handle->SetSize(10, m_titleHeight);
            handle->SetVisible(GetStyle("ShowTitle"));
            m_resizeHandles->Set(i, handle);
        }
        m_resizeHandles->At(i)->SetEventListener(MakePtr<U3>(self));
    }

    CaptureColumnFractions();
    // Equal shares replace the captured ones: four columns get 0.25 each. Only the stored
    // fractions change here; SetSize is what turns them into pixel widths.
    for (int i = 0; i < count; ++i)
        m_columnFractions->Set(i, Float(1.0f / static_cast<float>(count)));
    for (int l = 0; l < m_lines->Count(); ++l)
        m_lines->At(l)->cells->Resize(count);
    LayoutTitles();
    RequestRelayout(nullptr);
    QueueBackImageRefresh();
}

void dUIListBox::SetColumnWidth(int column, int width) {
    // Settles the viewport first, as its width serves for a single column and as the base of the
    // fractions.
    if (m_relayoutPending)
        RelayoutList();
    // A single column always spans the viewport.
    if (GetColumnCount() == 1)
        width = ViewportWidth();
    dPtr<dUIListBoxTitle> title = m_titles->At(column);
    if (!title)
        return;
    title->SetSize(width, m_titleHeight);
    CaptureColumnFractions();
    LayoutTitles();
    RequestRelayout(nullptr);
}

int dUIListBox::GetColumnWidth(int column) {
    if (m_relayoutPending)
        RelayoutList();
    return GetColumnWidthNow(column);
}

void dUIListBox::CaptureColumnFractions() {
    if (m_relayoutPending)
        RelayoutList();
    const int viewport = ViewportWidth();
    // There is nothing to divide by: the earlier fractions stay, so the columns can return to
    // their shares once there is a width.
    if (viewport == 0)
        return;
    // A column of 100 in a viewport of 400 is stored as 0.25. The sum exceeds 1 when the columns
    // are wider than the viewport.
    for (int i = 0; i < GetColumnCount(); ++i)
        m_columnFractions->Set(
            i, Float(static_cast<float>(GetColumnWidthNow(i)) / static_cast<float>(viewport)));
}

void dUIListBox::LayoutTitles() {
    // The client pane's x is negative when the content is scrolled right: the titles follow.
    if (!HasParts())
        return;
    int64_t x = int64_t{GetSelf()->GetX()} + m_scrollView->GetViewport()->GetX() + PadLeft();
    for (int i = 0; i < m_titles->Count(); ++i) {
        dPtr<dUIListBoxTitle> title = m_titles->At(i);
        title->SetPosition(ClampToInt(x), PadTop());
        x += title->GetWidth();
    }
    // Each 10-pixel handle straddles its column's right border.
    for (int i = 0; i < m_resizeHandles->Count() && i < m_titles->Count(); ++i) {
        dPtr<dUIListBoxTitle> title = m_titles->At(i);
        m_resizeHandles->At(i)->SetPosition(
            ClampToInt(int64_t{title->GetX()} + title->GetWidth() - 5), PadTop());
    }
}

void dUIListBox::OnScrollEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    dPtr<dUIListBox> self(this);
    if (event->code == UIEVENT_SCROLL)
        LayoutTitles();
    FireEvent(event->code, event->a, event->b, event->text, event->extra);
}

void dUIListBox::OnHandleEvent(dPtr<dUIEvent> event) {
    if (!event || event->a == 0 || !GetStyle("TitleCanDrag"))
        return;
    int index = -1;
    for (int i = 0; i < m_resizeHandles->Count(); ++i)
        if (m_resizeHandles->At(i).Get() == event->sender.Get())
            index = i;
    if (index < 0)
        return;
    dPtr<dUIListBox> self(this);
    SetColumnWidth(index, Max(ClampToInt(int64_t{GetColumnWidth(index)} + event->a), 5));
    RequestRelayout(nullptr);
    LayoutTitles();
}

// ---- Alignment ----------------------------------------------------------------------------------

int dUIListBox::GetAlign(int index) {
    if (index >= 1 && index <= GetColumnCount())
        return m_titles->At(index - 1)->GetColumnAlign();
    return dUIImage::GetAlign(index);
}

void dUIListBox::SetAlign(int flags, int index) {
    if (GetAlign(index) == flags)
        return;
    int first = 0;
    int last = 0;
    if (index == 0) {
        dUIImage::SetAlign(flags, 0);
        last = GetColumnCount();
    } else if (index >= 1 && index <= GetColumnCount()) {
        // The range is half open: index 2 gives first 1 and last 2, so only column 1 changes,
        // while index 0 covers 0 up to the column count.
        first = index - 1;
        last = index;
    } else {
        return;
    }
    for (int i = first; i < last; ++i)
        m_titles->At(i)->SetColumnAlign(flags);
    const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
    for (int l = 0; l < lines.Count(); ++l) {
        for (int i = first; i < last; ++i) {
            dPtr<dUIListBoxObj> cell = lines.At(l)->cells->At(i);
            if (cell && cell->GetContent())
                cell->GetContent()->SetAlign(flags, 0);
        }
    }
}

// ---- Sorting ------------------------------------------------------------------------------------

int dUIListBox::CompareTexts(String a, String b) {
    // The null String is not empty here: it compares as its text "null".
    const bool aEmpty = !a.IsNull() && a.Equals("");
    const bool bEmpty = !b.IsNull() && b.Equals("");
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    const int lengthA = g_interface->StringLength(a);
    const int lengthB = g_interface->StringLength(b);
    // Digits compare as characters: "10" comes before "9", because '1' has the smaller code.
    for (int i = 0; i < lengthA && i < lengthB; ++i) {
        const int codeA = g_interface->StringCharCodeAt(a, i, 0);
        const int codeB = g_interface->StringCharCodeAt(b, i, 0);
        if (codeA != codeB)
            return codeA < codeB ? -1 : 1;
    }
    if (lengthA == lengthB)
        return 0;
    return lengthA < lengthB ? -1 : 1;
}

// Only the order of the line entries changes; the cells keep their old positions until a relayout,
// which the caller has to request.
void dUIListBox::SortLines(int column, int direction) {
    dPtr<U4> order = MakePtr<U4>(dPtr<dUIListBox>(this), direction, column);
    std::vector<dPtr<ListBoxLineData>> lines;
    for (int i = 0; i < m_lines->Count(); ++i)
        lines.push_back(m_lines->At(i));
    // Stable: lines whose texts compare equal keep their order.
    std::stable_sort(lines.begin(), lines.end(),
                     [&order](const dPtr<ListBoxLineData>& a, const dPtr<ListBoxLineData>& b) {
                         return order->Compare(a, b) < 0;
                     });
    for (size_t i = 0; i < lines.size(); ++i)
        m_lines->Set(static_cast<int>(i), lines[i]);
}

void dUIListBox::SetColumnSortMode(int column, int mode) {
    if (dPtr<dUIListBoxTitle> title = m_titles->At(column))
        title->SetSortMode(mode);
}

void dUIListBox::OnTitleEvent(dPtr<dUIEvent> event) {
    if (!event || event->code != UIEVENT_BUTTON_CLICK)
        return;
    int index = -1;
    for (int i = 0; i < m_titles->Count(); ++i)
        if (m_titles->At(i).Get() == event->sender.Get())
            index = i;
    if (index < 0)
        return;
    dPtr<dUIListBox> self(this);
    dPtr<dUIListBoxTitle> title = m_titles->At(index);
    if (title->GetSortMode() != kNotSortable) {
        for (int i = 0; i < m_titles->Count(); ++i)
            if (dPtr<dUIImageBox> arrow = m_titles->At(i)->GetSortArrow())
                arrow->SetAlpha(i == index ? 255 : 128, 0);
        // Sorting reorders the lines only: the selection keeps its index.
        if (title->GetSortMode() == kSortArrowUp) {
            SortLines(index, -1);
            RequestRelayout(nullptr);
            title->SetSortMode(kSortArrowDown);
        } else {
            SortLines(index, 1);
            RequestRelayout(nullptr);
            title->SetSortMode(kSortArrowUp);
        }
    }
    // Back images alternate by line index.
    QueueBackImageRefresh();
    FireEvent(UIEVENT_TITLE_CLICK, index, 0, title->GetText(), nullptr);
}
