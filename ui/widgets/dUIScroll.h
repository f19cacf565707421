#pragma once

#include "IsOneOf.h"
#include "dUIImage.h"

class dUIButtonH3;
class dUIButtonV3;
class dUIImageButton;

// The scroll view: a larger content pane (the client pane, which GetSelf answers, so content
// placed in a scroll view goes there) shown through a smaller viewport, with an optional
// vertical and horizontal bar of skin buttons: two arrow buttons, a track and a thumb each.
// The client pane sits at a negative offset (0 or less on each axis) inside the viewport.
//
// Styles: the names below, and no others, are stored. Events to its own listener: UIEVENT_SCROLL
// (horizontal, vertical amount) and UIEVENT_WHEEL (delta, 0); the bar parts' events never reach it.
//
// Geometry is summed in 64 bits and held within the int range, so sizes near the limits stay
// ordered. Sources: dUIScroll.cpp (view, offset, wheel), dUIScroll_Bars.cpp (bar layout, thumbs,
// arrows), dUIScroll_Shared.h (what the two share).
class dUIScroll : public dUIImage {
public:
    class dUIScrollClient;
    class U1; // vertical thumb -> OnVerticalThumbEvent
    class U2; // horizontal thumb -> OnHorizontalThumbEvent
    class U3; // arrows and tracks -> OnPartEvent

    // ---- Style names ----------------------------------------------------------------------------
    // A bar may show; it still hides while the content fits.
    static constexpr const char* kShowVScroll = "ShowVScroll";
    static constexpr const char* kShowHScroll = "ShowHScroll";
    static constexpr const char* kAlwaysShowVScroll = "AlwaysShowVScroll";
    static constexpr const char* kAlwaysShowHScroll = "AlwaysShowHScroll";
    // The vertical bar on the left, the horizontal bar on top.
    static constexpr const char* kVScrollMirror = "VScrollMirror";
    static constexpr const char* kHScrollMirror = "HScrollMirror";
    static constexpr const char* kCanMouseWheel = "CanMouseWheel";
    // The styles that place the bars; a widget that holds a scroll view passes them on to it.
    static bool IsBarStyle(const String& name) {
        return IsOneOf(name, {kShowVScroll, kShowHScroll, kAlwaysShowVScroll, kAlwaysShowHScroll,
                              kVScrollMirror, kHScrollMirror});
    }
    // The two that such a widget answers with the view's own value.
    static bool IsShowBarStyle(const String& name) {
        return IsOneOf(name, {kShowVScroll, kShowHScroll});
    }

    // The skin atlas comes from the parent's root (the empty atlas without one).
    explicit dUIScroll(dPtr<dUIImage> parent);
    ~dUIScroll() override;

    // A new size lays the bars out again and re-clamps the offset.
    void SetSize(int width, int height) override;
    // Lets go of the client pane, which holds the view, and of the bar parts (a pooled view
    // keeps them for its next use); a disposed view then does nothing and GetSelf answers
    // itself.
    void Dispose() override;
    // The client pane then takes the size of its children.
    void SetAutoFitChildren(bool on) override;
    // Spreads 64 skin names over the bar parts (Bars).
    void SetImage(String spec) override;
    String GetDefaultImageList() override;
    dPtr<dUIImage> GetSelf() override;
    void SetStyle(String name, bool on) override;
    // Always fires UIEVENT_WHEEL; with "CanMouseWheel" scrolls 15 pixels per unit.
    void OnWheel(int delta) override;
    // Reaches the arrows and thumbs, not the tracks or panes.
    void SetCursorStyle(int style) override;

    dPtr<dUIImage> GetViewport();
    // Puts the client pane at (x, y), clamped to 0 and to the content's far edge, and the
    // thumbs to match.
    void ScrollTo(int x, int y);
    // Centres a content row (top y, height) when its top lies outside the viewport.
    void ScrollIntoView(int x, int y, int height);
    // The content's bottom at the viewport's bottom.
    void ScrollToEnd();
    int GetVerticalThumbWidth();

    // ---- Bars (dUIScroll_Bars.cpp) --------------------------------------------------------------
    // Places and sizes every part and decides which bar shows; a bar that hides because the
    // content fits runs the layout again without it.
    void Layout(bool suppressVertical, bool suppressHorizontal);
    // Keep a thumb inside its track and derive the client offset from it.
    void ClampVerticalThumb();
    void ClampHorizontalThumb();
    // Centre the parts across the bar on the widest (tallest) one.
    void AlignVerticalParts(dPtr<dVector<dPtr<dUIImage>>> parts);
    void AlignHorizontalParts(dPtr<dVector<dPtr<dUIImage>>> parts);
    void OnVerticalThumbEvent(dPtr<dUIEvent> event);
    void OnHorizontalThumbEvent(dPtr<dUIEvent> event);
    void OnPartEvent(dPtr<dUIEvent> event);

private:
    // False once the view has been disposed and has let go of its parts.
    bool HasParts() const;
    // The rules the two bars share, along one axis.
    void MoveThumb(dUIImage& track, dUIImage& thumb, bool vertical, int64_t movement);
    void ClampThumb(dUIImage& track, dUIImage& thumb, bool vertical);
    // The client offset for a thumb at `thumb` of `range`: never positive, 0 without a range.
    int64_t OffsetForThumb(bool vertical, int64_t thumb, int64_t range);
    void SetClientOffset(bool vertical, int64_t offset);
    static void KeepThumbInTrack(dUIImage& track, dUIImage& thumb, bool vertical);
    static void AlignParts(const dPtr<dVector<dPtr<dUIImage>>>& parts, bool vertical);

    dPtr<dUIScrollClient> m_client;
    dPtr<dUIImage> m_viewport;
    dPtr<dUIImageButton> m_upArrow;
    dPtr<dUIImageButton> m_downArrow;
    dPtr<dUIButtonV3> m_verticalTrack;
    dPtr<dUIButtonV3> m_verticalThumb;
    dPtr<dUIImageButton> m_leftArrow;
    dPtr<dUIImageButton> m_rightArrow;
    dPtr<dUIButtonH3> m_horizontalTrack;
    dPtr<dUIButtonH3> m_horizontalThumb;
    dPtr<dUIImage> m_horizontalThumbHolder;
    dPtr<dUIImage> m_verticalThumbHolder;
    int m_thumbOffsetY{0};
    int m_thumbOffsetX{0};
};
