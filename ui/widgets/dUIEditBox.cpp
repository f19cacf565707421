#include "dUIEditBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "IsOneOf.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIImageSet.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"
#include "dUISuperText.h"

#include <cstdint>

// One reference for all edit boxes; Dispose clears it when it names the box being disposed.
dPtr<dUIImage> g_currentEditBox;

// Every event of the label.
class dUIEditBox::U1 : public EventRelay<dUIEditBox, &dUIEditBox::OnTextEvent> {
public:
    using EventRelay::EventRelay;
};

// Every event of the drop button.
class dUIEditBox::U2 : public EventRelay<dUIEditBox, &dUIEditBox::OnDropButtonEvent> {
public:
    using EventRelay::EventRelay;
};

namespace {

// The scroll view's bar styles and the box's own.
bool IsEditStyle(const String& name) {
    return dUIScroll::IsBarStyle(name) ||
           IsOneOf(name, {"AutoEnterLine", "CanEdit", "PassWord", "AutoLimitTextLength",
                          "CanInputAND", "MultiLine", "NoSign", "DownListButton", "NumberOnly",
                          "NumberAutoSplit", "CanEnterLine", "AutoSetSize"});
}

} // namespace

dUIEditBox::dUIEditBox(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_EDIT_BOX);
    SetImageList("");

    m_scroll = MakePtr<dUIScroll>(this);
    m_textWidget = MakePtr<dUISuperText>(m_scroll->GetSelf());
    m_textWidget->SetEventListener(MakePtr<U1>(this));

    m_dropButton = MakePtr<dUIImageButton>(this);
    m_dropButton->SetImageList("下拉列表下拉按钮正常,下拉列表下拉按钮发亮,下拉列表下拉按钮按下,"
                               "下拉列表下拉按钮无效");
    m_dropButton->SetVisible(false);
    m_dropButton->SetEventListener(MakePtr<U2>(this));

    const dPtr<dRect> padding = GetImageSetOrEmpty()->FindRect("编辑框文字偏移", true);
    const int padX = padding ? padding->Left() : 0;
    const int padY = padding ? padding->Top() : 0;
    SetPadding(padX, padY, padX, padY);

    SetMouseEnabled(true);
    SetSize(100, 20);
    if (dUIImage::GetAlign(0) != UIALIGN_LEFT) {
        dUIImage::SetAlign(UIALIGN_LEFT, 0);
        m_textWidget->SetAlign(UIALIGN_LEFT, 0);
        Layout();
    }
    // The scroll view starts with both bars on.
    SetStyle("ShowVScroll", false);
    SetStyle("ShowHScroll", false);
}

dUIEditBox::~dUIEditBox() = default;

dPtr<dUISuperText> dUIEditBox::GetTextWidget() const {
    return m_textWidget;
}

dPtr<dUIScroll> dUIEditBox::GetScroll() const {
    return m_scroll;
}

dPtr<dUIImageButton> dUIEditBox::GetDropButton() const {
    return m_dropButton;
}

// ---- Text ---------------------------------------------------------------------------------------

void dUIEditBox::SetText(String text) {
    dPtr<dUIEditBox> self(this);
    m_textWidget->SetText(std::move(text));
    if (GetStyle("AutoSetSize"))
        FitToText();
    FitText();
}

String dUIEditBox::GetText() {
    // The label holds the only copy read here, so the answer is what it currently contains.
    return m_textWidget->GetText();
}

void dUIEditBox::SetTooltip(String tooltip) {
    m_textWidget->SetTooltip(std::move(tooltip));
}

String dUIEditBox::GetTooltip() {
    return m_textWidget->GetTooltip();
}

void dUIEditBox::SetSpriteOption(int value) {
    m_textWidget->SetSpriteOption(value);
}

// ---- Styles -------------------------------------------------------------------------------------

void dUIEditBox::SetStyle(String name, bool on) {
    if (!IsEditStyle(name) || GetStyle(name) == on)
        return;
    dPtr<dUIEditBox> self(this);
    dUIImage::SetStyle(name, on);
    if (name.Equals("AutoSetSize")) {
        SetStyle("ShowVScroll", false);
        SetStyle("ShowHScroll", false);
        SetStyle("AutoEnterLine", false);
    }
    m_textWidget->SetStyle(name, on);
    if (name.Equals("DownListButton"))
        m_dropButton->SetVisible(on);
    if ((name.Equals("AutoSetSize") && on) || name.Equals("AutoEnterLine"))
        FitToText();
    if (name.Equals("CanEdit")) {
        m_scroll->SetStyle(dUIScroll::kShowVScroll, !on);
        m_scroll->SetStyle(dUIScroll::kShowHScroll, !on);
        m_textWidget->SetEditable(on);
        SetWheelEnabled(on);
        SetText(GetText());
    }
    bool value = on;
    if (dUIScroll::IsShowBarStyle(name))
        value = on && !GetStyle("AutoSetSize") && !GetStyle("CanEdit");
    m_scroll->SetStyle(name, value);
    Layout();
}

bool dUIEditBox::GetStyle(String name) {
    if (dUIScroll::IsShowBarStyle(name) && m_scroll)
        return m_scroll->GetStyle(name);
    return dUIImage::GetStyle(name);
}

// ---- Size and layout ----------------------------------------------------------------------------

void dUIEditBox::SetSize(int width, int height) {
    if (width == GetWidth() && height == GetHeight())
        return;
    dPtr<dUIEditBox> self(this);
    dUITileImageT9::SetSize(width, height);
    Layout();
    if (GetStyle("AutoEnterLine") && GetStyle("AutoSetSize")) {
        // The height follows the text wrapped at the new width.
        m_textWidget->SetSize(ClampToInt(int64_t{width} - PadH()),
                              ClampToInt(int64_t{height} - PadV()));
        dUITileImageT9::SetSize(width, ClampToInt(int64_t{m_textWidget->GetTextHeight()} + PadV()));
        Layout();
    }
}

void dUIEditBox::FitToText() {
    // The padding comes from the skin and may lie anywhere in the int range.
    SetSize(ClampToInt(int64_t{m_textWidget->GetTextWidth()} + PadH()),
            ClampToInt(int64_t{m_textWidget->GetTextHeight()} + PadV()));
}

void dUIEditBox::SetAlign(int flags, int index) {
    if (flags == dUIImage::GetAlign(0))
        return;
    dUIImage::SetAlign(flags, index);
    m_textWidget->SetAlign(flags, index);
    Layout();
}

void dUIEditBox::Layout() {
    // Parts are made after the frame's first images arrive.
    if (!m_scroll || !m_dropButton)
        return;
    const int w = GetWidth();
    const int h = GetHeight();
    // The padding comes from the skin and may lie anywhere in the int range.
    if (m_dropButton->IsVisible()) {
        const int buttonW = m_dropButton->GetWidth();
        m_scroll->SetSize(ClampToInt(int64_t{w} - buttonW - PadH()),
                          ClampToInt(int64_t{h} - PadV()));
        m_dropButton->SetPosition(w - buttonW, (h - m_dropButton->GetHeight()) / 2);
    } else {
        m_scroll->SetSize(ClampToInt(int64_t{w} - PadH()), ClampToInt(int64_t{h} - PadV()));
    }
    m_scroll->SetPosition(PadLeft(), PadTop());
    FitText();
}

void dUIEditBox::FitText() {
    if (!m_scroll || !m_textWidget)
        return;
    dPtr<dUIImage> viewport = m_scroll->GetViewport();
    dPtr<dUIImage> client = m_scroll->GetSelf();
    // A disposed scroll view has let go of its panes.
    if (!viewport || !client)
        return;
    if (GetStyle("CanEdit")) {
        // Editable text fills the visible area and never scrolls by itself.
        if (client->GetWidth() != viewport->GetWidth() ||
            client->GetHeight() != viewport->GetHeight())
            client->SetSize(viewport->GetWidth(), viewport->GetHeight());
        m_textWidget->SetSize(client->GetWidth(), client->GetHeight());
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const int w = Max(m_textWidget->GetTextWidth(), viewport->GetWidth());
        const int h = Max(m_textWidget->GetTextHeight(), viewport->GetHeight());
        // May show or hide a bar, and so change the viewport.
        if (client->GetWidth() != w || client->GetHeight() != h)
            client->SetSize(w, h);
        if (!GetStyle("AutoEnterLine")) {
            m_textWidget->SetSize(client->GetWidth(), client->GetHeight());
            return;
        }
        // Wrap at the visible width, then measure again.
        m_textWidget->SetSize(viewport->GetWidth(), client->GetHeight());
    }
}

// ---- Parts that follow the box ------------------------------------------------------------------

void dUIEditBox::SetEnabled(bool on) {
    m_dropButton->SetEnabled(on);
    m_textWidget->SetEnabled(on);
    m_scroll->SetEnabled(on);
    dUITileImageT9::SetEnabled(on);
}

void dUIEditBox::SetCursorStyle(int style) {
    m_scroll->SetCursorStyle(style);
    m_dropButton->SetCursorStyle(style);
}

int dUIEditBox::GetCursorStyle() {
    // SetCursorStyle gives the scroll view and the button the same value, so one of them can
    // answer for both.
    return m_scroll->GetCursorStyle();
}

void dUIEditBox::Dispose() {
    // Holds the box until the method ends, since the shared reference dropped below might be the
    // last one.
    dPtr<dUIEditBox> self(this);
    if (g_currentEditBox.Get() == this)
        g_currentEditBox = nullptr;
    dUITileImageT9::Dispose();
}

String dUIEditBox::GetDefaultImageList() {
    // Nine names, one for each slice of the frame.
    return "编辑框1,编辑框2,编辑框3,编辑框4,编辑框5,编辑框6,编辑框7,编辑框8,编辑框9";
}
