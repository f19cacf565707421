/*
 * Assembles a window from a nine-piece frame, a title, a close button and a content pane, with a
 * wait panel added on first use. Layout places these parts from two skin rectangles and runs
 * through SetSize. When the title or the button reports its image ready, SetSize runs again at the
 * same size so that Layout sees the new measurements. The button's other events are translated
 * into events the window fires itself.
 */
#include "dUIWindow.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "FactoryPart.h"
#include "ImageListText.h"
#include "IsOneOf.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUISuperText.h"
#include "dUIWaitPannel.h"

#include <cstdint>

namespace {

// The order matters, because SetImage divides the list by position: the first nine names go to the
// frame, the last four to the close button.
const char* const kDefaultImages =
    "窗口九宫格1,窗口九宫格2,窗口九宫格3,窗口九宫格4,窗口九宫格5,窗口九宫格6,"
    "窗口九宫格7,"
    "窗口九宫格8,窗口九宫格9,关闭按钮正常,关闭按钮发亮,关闭按钮按下,"
    "关闭按钮无效";
const char* const kUntitled = "未标题窗口";
constexpr int kFramePieces = 9;
constexpr int kImageEntries = 13;

} // namespace

class dUIWindow::U1 : public EventRelay<dUIWindow, &dUIWindow::OnTitleEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIWindow::U2 : public EventRelay<dUIWindow, &dUIWindow::OnCloseButtonEvent> {
public:
    using EventRelay::EventRelay;
};

// ---- Construction -------------------------------------------------------------------------------

dUIWindow::dUIWindow(dPtr<dUIImage> parent) : dUITileImageT9(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_WINDOW);

    m_title = MakeFactoryPart<dUISuperText>(*this, UITYPE_SUPER_TEXT, UITYPE_WINDOW);
    m_title->SetEventListener(MakePtr<U1>(this));
    m_closeButton = MakeFactoryPart<dUIImageButton>(*this, UITYPE_IMAGE_BUTTON, UITYPE_WINDOW);
    // The default list also gives the close button its images.
    SetImageList("");
    // Attached after the default images are set, so nothing the button reports during that call
    // reaches the window.
    m_closeButton->SetEventListener(MakePtr<U2>(this));
    m_content = MakeFactoryPart<dUIImage>(*this, UITYPE_IMAGE, UITYPE_WINDOW);

    dPtr<dUIImageSet> atlas = GetImageSetOrEmpty();
    // Layout returns early while either rectangle is null, so both are fetched before the first
    // SetSize below.
    m_contentOffset = atlas->GetRect("窗口内容偏移");
    m_titleRect = atlas->GetRect("窗口标题坐标关闭按钮坐标");

    dUITileImageT9::SetMouseEnabled(true);
    m_closeButton->SetMouseEnabled(true);

    SetSize(400, 300);

    SetTextIfChanged(kUntitled);
    m_title->SetTextIfChanged(kUntitled);

    SetStyle("ShowCloseButton", true);
    SetStyle("CanDrag", true);
}

dUIWindow::~dUIWindow() = default;

dPtr<dUIImageButton> dUIWindow::GetCloseButton() const {
    return m_closeButton;
}
dPtr<dUISuperText> dUIWindow::GetTitle() const {
    return m_title;
}
dPtr<dUIWaitPannel> dUIWindow::GetWaitPanel() const {
    return m_waitPanel;
}

// ---- Layout -------------------------------------------------------------------------------------

void dUIWindow::SetSize(int width, int height) {
    dPtr<dUIWindow> self(this);
    dUITileImageT9::SetSize(width, height);
    Layout();
}

void dUIWindow::Layout() {
    // Parts still missing while the constructor runs.
    if (!m_content || !m_contentOffset || !m_titleRect)
        return;
    const int w = GetWidth();
    const int h = GetHeight();
    const dRect& offset = *m_contentOffset;
    const dRect& title = *m_titleRect;
    m_content->SetPosition(offset.Left(), offset.Top());
    // Right and Bottom are added to the window's far edges. With w = 400, Left = 10 and Right =
    // -10 the pane is 380 wide and ends at x = 390. The sums are 64-bit and clamped, so extreme
    // sizes do not wrap.
    m_content->SetSize(ClampToInt(int64_t{w} + offset.Right() - offset.Left()),
                       ClampToInt(int64_t{h} + offset.Bottom() - offset.Top()));
    // One rectangle carries two positions: Left and Top place the title, Right and Bottom the
    // close button. With w = 400, Right = 10 and a button 30 wide, x is 360; Bottom is negated, so
    // -8 gives y = 8.
    m_closeButton->SetPosition(ClampToInt(int64_t{w} - title.Right() - m_closeButton->GetWidth()),
                               ClampToInt(-int64_t{title.Bottom()}));
    // The title is as tall as the strip above the content pane.
    m_title->SetSize(w, offset.Top());
    m_title->SetPosition(title.Left(), title.Top());
    if (m_waitPanel) {
        m_waitPanel->SetPosition(m_content->GetX(), m_content->GetY());
        m_waitPanel->SetSize(m_content->GetWidth(), m_content->GetHeight());
    }
}

// ---- Images and text ----------------------------------------------------------------------------

String dUIWindow::GetDefaultImageList() {
    return kDefaultImages;
}

void dUIWindow::SetImage(String spec) {
    dPtr<dUIWindow> self(this);
    dPtr<dVector<String>> entries = SplitList(spec, kImageEntries, true);
    dUITileImageT9::SetImage(JoinListEntries(*entries, 0, kFramePieces));
    // JoinListEntries takes a start and a count, here entry 9 and 13 - 9 = 4 entries. The button
    // is checked because the base may set an image before the button exists.
    if (m_closeButton)
        m_closeButton->SetImageList(
            JoinListEntries(*entries, kFramePieces, kImageEntries - kFramePieces));
}

void dUIWindow::SetText(String text) {
    dPtr<dUIWindow> self(this);
    dUITileImageT9::SetText(text);
    if (m_title)
        m_title->SetTextIfChanged(text);
}

// ---- Options ------------------------------------------------------------------------------------

dPtr<dUIImage> dUIWindow::GetSelf() {
    return m_content;
}

void dUIWindow::SetContentShown(bool shown, bool ignored) {
    dUITileImageT9::SetContentShown(shown, ignored);
    m_content->SetVisible(shown);
}

void dUIWindow::SetWaiting(bool waiting, bool ignored) {
    dPtr<dUIWindow> self(this);
    dUITileImageT9::SetWaiting(waiting, ignored);
    if (waiting) {
        // Made once and then kept, hidden between uses. Its parent is the window and not the
        // content pane, so it takes the pane's position as well as its size, and disposing the
        // pane's children leaves it alone.
        if (!m_waitPanel)
            m_waitPanel = MakePtr<dUIWaitPannel>(dPtr<dUIImage>(self));
        m_waitPanel->SetPosition(m_content->GetX(), m_content->GetY());
        m_waitPanel->SetSize(m_content->GetWidth(), m_content->GetHeight());
        m_waitPanel->SetVisible(true);
    } else if (m_waitPanel) {
        m_waitPanel->SetVisible(false);
    }
}

void dUIWindow::SetMouseEnabled(bool on) {
    dUITileImageT9::SetMouseEnabled(on);
    if (m_closeButton)
        m_closeButton->SetMouseEnabled(on);
}

void dUIWindow::SetStyle(String name, bool on) {
    // Any other name stops here and does not reach the base, so "CircalMask", for one, cannot be
    // set through this method.
    if (!IsOneOf(name, {"ShowCloseButton", "CanDrag"}))
        return;
    if (GetStyle(name) == on)
        return;
    dUITileImageT9::SetStyle(name, on);
    // "CanDrag" needs no step of its own here; the base call above has stored it.
    if (name.Equals("ShowCloseButton"))
        m_closeButton->SetVisible(on);
}

void dUIWindow::SetCursorStyle(int style) {
    if (style == m_cursorStyle)
        return;
    m_cursorStyle = style;
    if (m_closeButton)
        m_closeButton->SetCursorStyle(style);
}

void dUIWindow::Dispose() {
    if (IsDisposed())
        return;
    dPtr<dUIWindow> self(this);
    // The widgets placed in the pane go first, while the window and its parts are still whole; the
    // base then disposes the window itself.
    m_content->DisposeChildren();
    dUITileImageT9::Dispose();
}

// ---- Events of the parts ------------------------------------------------------------------------

void dUIWindow::OnTitleEvent(dPtr<dUIEvent> event) {
    if (event && event->code == UIEVENT_IMAGE_READY)
        SetSize(GetWidth(), GetHeight());
}

void dUIWindow::OnCloseButtonEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    dPtr<dUIWindow> self(this);
    switch (event->code) {
    case UIEVENT_BUTTON_CLICK:
        // A press followed by a click gives LEFT_DOWN, LEFT_UP, WINDOW_CLOSE; a release outside
        // the button ends after LEFT_UP. The listener may dispose the window during LEFT_UP, hence
        // the check before the close event, and self keeps the object alive for it.
        Fire(UIEVENT_LEFT_UP, 0, 0);
        if (!IsDisposed())
            Fire(UIEVENT_WINDOW_CLOSE, 0, 0);
        break;
    case UIEVENT_BUTTON_RELEASE_OUTSIDE:
        Fire(UIEVENT_LEFT_UP, 0, 0);
        break;
    case UIEVENT_BUTTON_PRESS:
        Fire(UIEVENT_LEFT_DOWN, 0, 0);
        break;
    case UIEVENT_IMAGE_READY:
        SetSize(GetWidth(), GetHeight());
        break;
    default:
        break;
    }
}
