#include "dUIListBox.h"

#include "EventRelay.h"
#include "ImageListText.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUIScroll.h"

#include <string>

// The scroll view's events.
class dUIListBox::U1 : public EventRelay<dUIListBox, &dUIListBox::OnScrollEvent> {
public:
    using EventRelay::EventRelay;
};

// Completion of a relayout requested by SetCellWidget.
class dUIListBox::U6 : public dInterface::dLoadFunction {
public:
    U6(dPtr<dUIListBox> list, bool scrollToEnd)
        : m_list(std::move(list)), m_scrollToEnd(scrollToEnd) {}
    void OnComplete(dPtr<dObject>) override {
        if (!m_scrollToEnd)
            return;
        dPtr<dUIListBox> list = m_list;
        // Another relayout may have been requested meanwhile.
        if (list->IsRelayoutPending())
            list->RelayoutList();
        // Has to come last, because where the end lies depends on the lines as laid out.
        list->m_scrollView->ScrollToEnd();
    }

private:
    dPtr<dUIListBox> m_list;
    bool m_scrollToEnd{false};
};

namespace {

// The nine-slice parts of the four title states, the frame, then two empty back images.
String FixedListSkin() {
    dVector<String> names;
    for (const char* part : {"按钮正常", "按钮发亮", "按钮按下", "按钮无效", "列表框"})
        for (int i = 1; i <= 9; ++i)
            names.Push(String(std::string(part) + std::to_string(i)));
    names.Push("");
    names.Push("");
    return JoinListEntries(names, 0, names.Count());
}

} // namespace

// ---- Construction -------------------------------------------------------------------------------

dUIListBox::dUIListBox(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_LIST_BOX);

    m_scrollView = MakePtr<dUIScroll>(this);
    m_scrollView->SetEventListener(MakePtr<U1>(this));

    if (dPtr<dUIImageRoot> root = GetRoot()) {
        m_hoverHighlight = root->CreateImage(UITYPE_GROUP, GetSelf(), true, UITYPE_LIST_BOX);
        m_selectionHighlight = root->CreateImage(UITYPE_GROUP, GetSelf(), true, UITYPE_LIST_BOX);
    }
    if (m_hoverHighlight)
        m_hoverHighlight->SetVisible(false);
    if (m_selectionHighlight)
        m_selectionHighlight->SetVisible(false);
    m_selectedLine = -1;

    SetImageList("");
    m_titleHeight = 20;
    SetSize(200, 200);
    SetColumnCount(2);
    SetStyle("ShowTitle", true);
    SetStyle("ShowSelection", true);
    SetStyle("ShowBackImage", true);
    SetStyle("CanDrag", true);
    SetMouseEnabled(true);
}

dUIListBox::~dUIListBox() = default;

// ---- Skin ---------------------------------------------------------------------------------------

String dUIListBox::GetDefaultImageList() {
    dPtr<dUIImageSet> atlas = GetImageSetOrEmpty();
    // The atlas's own group wins; the fixed names serve only an atlas that lacks it.
    if (atlas->FindRect("#默认列表", true))
        return atlas->GetGroup("#默认列表");
    return FixedListSkin();
}

void dUIListBox::SetImage(String spec) {
    dPtr<dUIListBox> self(this);
    dPtr<dVector<String>> entries = SplitList(spec, 111, false);
    m_titleImageList = JoinListEntries(*entries, 0, 36);
    m_evenBackImage = entries->At(45);
    m_oddBackImage = entries->At(46);
    const dVector<dPtr<dUIListBoxTitle>> titles = *m_titles;
    for (int i = 0; i < titles.Count(); ++i)
        titles.At(i)->SetImageList(m_titleImageList);
    dUITileImageT9::SetImage(JoinListEntries(*entries, 36, 9));

    bool scrollSkin = false;
    for (int i = 47; i < 111 && !scrollSkin; ++i)
        scrollSkin = !entries->At(i).Equals("");
    m_scrollView->SetImageList(scrollSkin ? JoinListEntries(*entries, 47, 64) : String(""));
}

// ---- Cells --------------------------------------------------------------------------------------

dPtr<dUIListBox::dUIListBoxObj> dUIListBox::MakeCell(bool withTooltip) {
    dPtr<dUIImageRoot> root = GetRoot();
    if (!root)
        return nullptr;
    dPtr<dUIListBoxObj> cell =
        root->CreateImage(UITYPE_LIST_BOX_OBJ, GetSelf(), true, UITYPE_LIST_BOX)
            .Cast<dUIListBoxObj>();
    if (!cell)
        return nullptr;
    cell->SetOwner(dPtr<dUIListBox>(this));
    // A pooled cell may still carry the tooltip of its last use.
    cell->SetTooltip(withTooltip ? dUIImage::GetTooltip() : String());
    return cell;
}

// Puts a widget into a cell and returns the line really used. With 3 lines, a line of -1, 3 or 9
// becomes 3 and appends a new one. A null widget empties the cell.
int dUIListBox::SetCellWidget(dPtr<dUIImage> widget, int column, int line, bool scrollToEnd) {
    dPtr<dUIListBox> self(this);
    const int count = m_lines->Count();
    if (line < 0 || line > count)
        line = count;
    if (line == count) {
        dPtr<ListBoxLineData> data = MakePtr<ListBoxLineData>();
        // Order matters: CreateLineCells looks the line up in m_lines and fills only slots that
        // exist, so the slots are made first and the line is pushed before the call.
        data->cells->Resize(GetColumnCount());
        m_lines->Push(data);
        CreateLineCells(line);
        RefreshBackImage(line);
    }
    dPtr<ListBoxLineData> data = m_lines->At(line);
    if (data) {
        data->cells->Resize(GetColumnCount());
        dPtr<dUIListBoxObj> cell = data->cells->At(column);
        // When the column is out of range or the slot has no cell, the widget is not placed, but
        // an appended line stays and its number is still returned.
        if (cell && column >= 0 && column < GetColumnCount()) {
            // Taken from the cell before its content changes. The new widget inherits both values
            // unless it brings its own.
            const String tooltip = cell->GetTooltip();
            const dPtr<dObject> userData = cell->GetUserData();
            // Setting the same widget again must not dispose it, hence the comparison.
            if (cell->GetContent() && cell->GetContent() != widget)
                cell->DisposeContent();
            if (widget) {
                if (widget->GetTooltip().IsNull())
                    widget->SetTooltip(tooltip);
                if (!widget->GetUserData())
                    widget->SetUserData(userData);
            }
            cell->SetContent(widget);
            if (widget)
                widget->SetParentImage(cell);
        }
    }
    // Requested even when no widget was placed, as a line may have been added. Scrolling waits for
    // the completion, when the new line has its position.
    RequestRelayout(MakePtr<U6>(self, scrollToEnd));
    return line;
}

void dUIListBox::CreateLineCells(int line) {
    // -1 stands for all lines and is resolved by one call per line.
    if (line == -1) {
        for (int i = 0; i < m_lines->Count(); ++i)
            CreateLineCells(i);
        return;
    }
    dPtr<ListBoxLineData> data = m_lines->At(line);
    if (!data)
        return;
    for (int column = 0; column < data->cells->Count(); ++column)
        if (!data->cells->At(column))
            data->cells->Set(column, MakeCell(true));
}

dPtr<dUIListBox::dUIListBoxObj> dUIListBox::GetCell(int column, int line) {
    dPtr<ListBoxLineData> data = m_lines->At(line);
    return data ? data->cells->At(column) : nullptr;
}

String dUIListBox::GetCellText(int column, int line) {
    dPtr<dUIListBoxObj> cell = GetCell(column, line);
    // A missing line, a missing cell and a cell without content all read as "".
    if (!cell || !cell->GetContent())
        return "";
    return cell->GetContent()->GetText();
}

dPtr<dUIScroll> dUIListBox::GetScroll() {
    if (m_relayoutPending)
        RelayoutList();
    return m_scrollView;
}

dPtr<dUIImage> dUIListBox::GetSelf() {
    dPtr<dUIImage> client = m_scrollView ? m_scrollView->GetSelf() : nullptr;
    return client ? client : dPtr<dUIImage>(this);
}

bool dUIListBox::HasParts() {
    return m_scrollView && m_scrollView->GetViewport() && m_scrollView->GetSelf();
}

int dUIListBox::ViewportWidth() {
    const dPtr<dUIImage> viewport = m_scrollView ? m_scrollView->GetViewport() : nullptr;
    return viewport ? viewport->GetWidth() : 0;
}

dPtr<dUIImageButton> dUIListBox::GetResizeHandle(int column) const {
    return m_resizeHandles->At(column);
}

// ---- Size ---------------------------------------------------------------------------------------

int dUIListBox::GetWidth() {
    // A mere size query can run the whole layout. Code that changes cells in a loop should ask for
    // the size after the loop, or it pays for a relayout in each round.
    if (m_relayoutPending)
        RelayoutList();
    return dSprite::GetWidth();
}

int dUIListBox::GetHeight() {
    if (m_relayoutPending)
        RelayoutList();
    return dSprite::GetHeight();
}

// ---- Titles as text -----------------------------------------------------------------------------

void dUIListBox::SetText(String text) {
    // The base gets the whole string, while GetText rebuilds its answer from the titles, so a
    // title changed on its own shows up there. With two columns "Name,Age" gives one word to each
    // title.
    dUIImage::SetText(text);
    dPtr<dVector<String>> parts = SplitBy(text, GetColumnCount(), ",", false);
    const dVector<dPtr<dUIListBoxTitle>> titles = *m_titles;
    for (int i = 0; i < titles.Count(); ++i)
        titles.At(i)->SetTextIfChanged(parts->At(i));
}

String dUIListBox::GetText() {
    dVector<String> texts;
    for (int i = 0; i < m_titles->Count(); ++i)
        texts.Push(m_titles->At(i)->GetText());
    return JoinListEntries(texts, 0, texts.Count());
}

String dUIListBox::GetColumnTitle(int column) {
    dPtr<dUIListBoxTitle> title = m_titles->At(column);
    return title ? title->GetText() : String("");
}

// ---- Mouse and cursor ---------------------------------------------------------------------------

void dUIListBox::SetMouseEnabled(bool on) {
    dUITileImageT9::SetMouseEnabled(on);
    const dVector<dPtr<ListBoxLineData>> lines = *m_lines;
    for (int i = 0; i < lines.Count(); ++i) {
        const dVector<dPtr<dUIListBoxObj>> cells = *lines.At(i)->cells;
        // Slots may be null, for example when MakeCell found no root.
        for (int k = 0; k < cells.Count(); ++k)
            if (dPtr<dUIListBoxObj> cell = cells.At(k))
                cell->SetMouseEnabled(on);
    }
}

// Deliberately empty body in place of the inherited handler: the constructor sets "CanDrag", but a
// drag on the list does not run the base's reaction.
void dUIListBox::OnDrag(int, int) {}

// The cursor style is kept by the scroll view alone; setter and getter must both go there to
// agree.
void dUIListBox::SetCursorStyle(int style) {
    m_scrollView->SetCursorStyle(style);
}

int dUIListBox::GetCursorStyle() {
    return m_scrollView->GetCursorStyle();
}
