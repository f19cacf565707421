/*
 * Moves a client pane inside a viewport and keeps the bar thumbs in step with its offset. Wheel
 * turns, row and end requests and size changes all end in ScrollTo, which clamps the offset and
 * then moves pane and thumbs together. The constructor makes the parts and connects thumbs, arrows
 * and tracks to their handlers. A Dispose that does not keep the view for reuse lets the parts go,
 * so methods that touch them check HasParts first.
 */
#include "dUIScroll.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUIScrollClient.h"
#include "dUIScroll_Shared.h"

#include <algorithm>

using namespace scroll_view;

namespace {

const char* const kThumbOffsetPart = "滚动条按钮偏移";
constexpr int64_t kWheelStep = 15;

// The thumb position for a client offset: the offset's share of the content's hidden extent,
// mapped onto the thumb's range. 0 when there is nothing to share out.
int ThumbForOffset(int64_t range, int64_t hiddenExtent, int offset) {
    // A range of 100, a hidden extent of 400 and an offset of -100 give a thumb position of 25;
    // the minus sign turns the negative offset into a positive position. The extent is negative
    // for content much shorter than the view, but ScrollTo then passes offset 0 and the result is
    // 0.
    if (hiddenExtent == 0)
        return 0;
    // Both factors held to 32 bits, so the product stays within 64.
    return ClampToInt(-(int64_t(ClampToInt(range)) * offset / hiddenExtent));
}

} // namespace

class dUIScroll::U1 : public EventRelay<dUIScroll, &dUIScroll::OnVerticalThumbEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIScroll::U2 : public EventRelay<dUIScroll, &dUIScroll::OnHorizontalThumbEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIScroll::U3 : public EventRelay<dUIScroll, &dUIScroll::OnPartEvent> {
public:
    using EventRelay::EventRelay;
};

dUIScroll::dUIScroll(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {
    // Declared first so that it covers every later line that hands this object to a part or a
    // listener.
    const ConstructionHold hold(this);
    SetType(UITYPE_SCROLL);
    m_viewport = MakePtr<dUIImage>(this);
    m_client = MakePtr<dUIScrollClient>(m_viewport, this);
    // Creation order is stacking order: the bars over the viewport, each thumb over its track.
    m_upArrow = MakePtr<dUIImageButton>(this);
    m_downArrow = MakePtr<dUIImageButton>(this);
    m_leftArrow = MakePtr<dUIImageButton>(this);
    m_rightArrow = MakePtr<dUIImageButton>(this);
    m_verticalTrack = MakePtr<dUIButtonV3>(this);
    m_verticalThumbHolder = MakePtr<dUIImage>(this);
    m_verticalThumb = MakePtr<dUIButtonV3>(m_verticalThumbHolder);
    m_horizontalTrack = MakePtr<dUIButtonH3>(this);
    m_horizontalThumbHolder = MakePtr<dUIImage>(this);
    m_horizontalThumb = MakePtr<dUIButtonH3>(m_horizontalThumbHolder);

    m_verticalThumb->SetEventListener(MakePtr<U1>(this));
    m_horizontalThumb->SetEventListener(MakePtr<U2>(this));
    for (const dPtr<dUIImage>& part :
         {dPtr<dUIImage>(m_verticalTrack), dPtr<dUIImage>(m_horizontalTrack),
          dPtr<dUIImage>(m_leftArrow), dPtr<dUIImage>(m_rightArrow), dPtr<dUIImage>(m_upArrow),
          dPtr<dUIImage>(m_downArrow)})
        part->SetEventListener(MakePtr<U3>(this));

    SetImageList("");
    // The skin stores the thumb offset as a rectangle of which just the left and top are used.
    dPtr<dRect> thumbOffset = GetImageSetOrEmpty()->GetRect(kThumbOffsetPart);
    m_thumbOffsetX = thumbOffset->Left();
    m_thumbOffsetY = thumbOffset->Top();
    // Kept to the end because a bar style runs Layout at once, and Layout needs all parts to
    // exist.
    SetStyle(kShowHScroll, true);
    SetStyle(kShowVScroll, true);
    SetStyle(kCanMouseWheel, true);
}

dUIScroll::~dUIScroll() = default;

void dUIScroll::SetSize(int width, int height) {
    if (width == GetWidth() && height == GetHeight())
        return;
    dUIImage::SetSize(width, height);
    if (!HasParts())
        return;
    // Layout comes first, as it decides which bars show, and ScrollTo reads that visibility. The
    // thumbs are then clamped, which can change the client offset, and ScrollTo finally brings the
    // resulting offset back into range for the new size.
    Layout(false, false);
    ClampVerticalThumb();
    ClampHorizontalThumb();
    ScrollTo(m_client->GetX(), m_client->GetY());
}

void dUIScroll::Dispose() {
    // Read before the base class disposes the view, because the answer depends on the view's root
    // at that moment.
    const bool pooled = m_recyclable && GetRoot();
    dUIImage::Dispose();
    // A second Dispose finds the parts already let go.
    if (pooled || !HasParts())
        return;
    // The client pane holds the view, which holds the pane: that pair ends here. The parts were
    // disposed with the view and are of no further use.
    m_client->ReleaseScroll();
    m_client.Release();
    m_viewport.Release();
    m_upArrow.Release();
    m_downArrow.Release();
    m_verticalTrack.Release();
    m_verticalThumb.Release();
    m_leftArrow.Release();
    m_rightArrow.Release();
    m_horizontalTrack.Release();
    m_horizontalThumb.Release();
    m_horizontalThumbHolder.Release();
    m_verticalThumbHolder.Release();
}

// The client pane stands for all parts: the constructor makes them together and Dispose releases
// them together.
bool dUIScroll::HasParts() const {
    return bool(m_client);
}

void dUIScroll::SetAutoFitChildren(bool on) {
    if (HasParts())
        m_client->SetAutoFitChildren(on);
}

dPtr<dUIImage> dUIScroll::GetSelf() {
    if (!HasParts())
        return this;
    return m_client;
}

void dUIScroll::SetStyle(String name, bool on) {
    const bool bar = IsBarStyle(name);
    if (!bar && !name.Equals(kCanMouseWheel))
        return;
    dUIImage::SetStyle(name, on);
    // Both arguments are false so that either bar may show again; the layout itself drops a bar
    // that is not needed.
    if (bar)
        Layout(false, false);
}

void dUIScroll::OnWheel(int delta) {
    // The listener may dispose the view between the two events.
    const dPtr<dUIScroll> self(this);
    Fire(UIEVENT_WHEEL, delta, 0);
    if (IsDisposed() || !HasParts() || !GetStyle(kCanMouseWheel))
        return;
    // A delta of 2 at client offset -100 asks for -130, a delta of -2 for -70. The step is a
    // 64-bit constant, so a large delta cannot overflow the product.
    ScrollTo(m_client->GetX(), ClampToInt(m_client->GetY() - kWheelStep * delta));
    // Reports the wheel's delta, not the distance moved, so it fires even when the content was
    // already at its end.
    Fire(UIEVENT_SCROLL, 0, delta);
}

void dUIScroll::SetCursorStyle(int style) {
    if (style == m_cursorStyle || !HasParts())
        return;
    m_cursorStyle = style;
    for (const dPtr<dUIImage>& part :
         {dPtr<dUIImage>(m_downArrow), dPtr<dUIImage>(m_leftArrow), dPtr<dUIImage>(m_rightArrow),
          dPtr<dUIImage>(m_upArrow), dPtr<dUIImage>(m_horizontalThumb),
          dPtr<dUIImage>(m_verticalThumb)})
        part->SetCursorStyle(style);
}

dPtr<dUIImage> dUIScroll::GetViewport() {
    return m_viewport;
}

void dUIScroll::ScrollTo(int x, int y) {
    if (!HasParts())
        return;
    const int64_t W = GetWidth(), H = GetHeight();
    // A hidden bar takes no room. A visible one counts with the size of its arrow button.
    const int64_t barW = m_verticalTrack->IsVisible() ? m_upArrow->GetWidth() : 0;
    const int64_t barH = m_horizontalTrack->IsVisible() ? m_leftArrow->GetHeight() : 0;
    const int64_t clientW = m_client->GetWidth(), clientH = m_client->GetHeight();

    // For a view of 100 without a horizontal bar and content of 300, the offset runs from -200 to
    // 0, so a request for -250 gives -200. Content shorter than the view makes the lower bound
    // positive, and the outer minimum then yields 0.
    const int offsetY = ClampToInt(std::min<int64_t>(std::max<int64_t>(y, H - barH - clientH), 0));
    const int thumbY = ThumbForOffset(H - m_upArrow->GetHeight() - m_downArrow->GetHeight() -
                                          m_verticalThumb->GetHeight(),
                                      clientH - H + 2 * barH, offsetY);
    const int offsetX = ClampToInt(std::min<int64_t>(std::max<int64_t>(x, W - barW - clientW), 0));
    const int thumbX = ThumbForOffset(W - m_leftArrow->GetWidth() - m_rightArrow->GetWidth() -
                                          m_horizontalThumb->GetWidth(),
                                      clientW - W + 2 * barW, offsetX);

    // Both offsets and both thumb positions are worked out before anything moves, so no move can
    // change the sizes they are based on.
    m_client->SetPosition(offsetX, offsetY);
    MoveTo(*m_verticalThumb, true, thumbY);
    MoveTo(*m_horizontalThumb, false, thumbX);
    KeepThumbInTrack(*m_horizontalTrack, *m_horizontalThumb, false);
    KeepThumbInTrack(*m_verticalTrack, *m_verticalThumb, true);
}

void dUIScroll::ScrollIntoView(int, int y, int height) {
    if (!HasParts())
        return;
    // Turns the row's place in the content into its place in the viewport. A row at 500 with
    // height 20 in a viewport of 200 gives the offset 90 - 500 = -410, which puts its top at 90.
    // The x argument is ignored and the horizontal offset stays.
    const int64_t top = int64_t(m_client->GetY()) + y;
    const int64_t viewportH = m_viewport->GetHeight();
    if (top >= 0 && top < viewportH)
        return;
    // The halving truncates toward zero.
    ScrollTo(m_client->GetX(), ClampToInt((viewportH - height) / 2 - y));
}

void dUIScroll::ScrollToEnd() {
    if (!HasParts())
        return;
    // A viewport of 200 and content of 500 ask for -300. Content of 120 would ask for 80, which
    // ScrollTo turns into 0.
    ScrollTo(m_client->GetX(),
             ClampToInt(int64_t(m_viewport->GetHeight()) - m_client->GetHeight()));
}

int dUIScroll::GetVerticalThumbWidth() {
    return HasParts() ? m_verticalThumb->GetWidth() : 0;
}
