// The scroll bars: their skin, their layout, and what the thumbs and arrows do.
#include "dUIScroll.h"

#include "ClampToInt.h"
#include "ImageListText.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIEvent.h"
#include "dUIImageButton.h"
#include "dUIScrollClient.h"
#include "dUIScroll_Shared.h"

#include <algorithm>

using namespace scroll_view;

namespace {

// Distance the client moves for one arrow press, in the units of widget positions.
constexpr int kArrowStep = 20;
constexpr int64_t kMinThumbLength = 15;

// The thumb's share of its track: the track's share of the content.
int64_t ThumbLength(int64_t track, int64_t content) {
    // A track of 200 over content of 800 gives 200 * 200 / 800 = 50; content of 8000 would give 5
    // and is raised to 15. Zero content skips the division. The product of two int lengths fits in
    // 64 bits.
    const int64_t length = content != 0 ? track * track / content : kMinThumbLength;
    return std::max(length, kMinThumbLength);
}

void SetShown(std::initializer_list<dUIImage*> parts, bool on) {
    for (dUIImage* part : parts)
        part->SetVisible(on);
}

// Keeps the order given, which AlignParts uses to settle a tie.
dPtr<dVector<dPtr<dUIImage>>> Parts(std::initializer_list<dUIImage*> parts) {
    dPtr<dVector<dPtr<dUIImage>>> list = MakePtr<dVector<dPtr<dUIImage>>>();
    for (dUIImage* part : parts)
        list->Push(part);
    return list;
}

} // namespace

// ---- Skin ---------------------------------------------------------------------------------------

void dUIScroll::SetImage(String spec) {
    // Without parts the list is dropped here, not kept for later.
    if (!HasParts())
        return;
    // Four arrows of 4 names and four three-slice parts of 12 make 16 + 48 = 64 entries; the last
    // share begins at 52 and ends at 63.
    dPtr<dVector<String>> names = SplitList(std::move(spec), 64, false);
    // Four names per arrow, twelve per track and thumb, in the order of the default list.
    const struct {
        dUIImage* part;
        int first;
        int count;
    } shares[8] = {{m_upArrow.Get(), 0, 4},           {m_downArrow.Get(), 4, 4},
                   {m_leftArrow.Get(), 8, 4},         {m_rightArrow.Get(), 12, 4},
                   {m_verticalTrack.Get(), 16, 12},   {m_verticalThumb.Get(), 28, 12},
                   {m_horizontalTrack.Get(), 40, 12}, {m_horizontalThumb.Get(), 52, 12}};
    for (const auto& share : shares)
        share.part->SetImageList(JoinListEntries(*names, share.first, share.count));
}

String dUIScroll::GetDefaultImageList() {
    // 正常, 发亮, 按下, 无效: normal, hover, pressed, disabled. 上, 中, 下: the first (top or
    // left), middle and last piece; for the arrows 上 is the up or left arrow, 下 the other.
    const char* const states[4] = {"正常", "发亮", "按下", "无效"};
    const char* const pieces[3] = {"上", "中", "下"};
    dVector<String> names;
    // Builds prefix, then state, then piece, so the first name is "竖滚动条箭头" + "正常" + "上".
    auto add = [&](const char* prefix, const char* state, const char* piece) {
        String name(prefix);
        name.Append(state);
        name.Append(piece);
        names.Push(name);
    };
    // The nesting fixes the indices that SetImage cuts by: up 0 to 3, down 4 to 7, left 8 to 11,
    // right 12 to 15, then the tracks and thumbs from 16 on. Reordering a loop here means changing
    // the shares there.
    for (const char* arrows : {"竖滚动条箭头", "横滚动条箭头"})
        for (const char* end : {pieces[0], pieces[2]})
            for (const char* state : states)
                add(arrows, state, end);
    // The three-slice parts list their pieces first piece first, each in the four states.
    for (const char* part : {"竖滚动条", "竖滚动条按钮", "横滚动条", "横滚动条按钮"})
        for (const char* piece : pieces)
            for (const char* state : states)
                add(part, state, piece);
    return JoinListEntries(names, 0, names.Count());
}

// ---- Layout -------------------------------------------------------------------------------------

void dUIScroll::Layout(bool suppressVertical, bool suppressHorizontal) {
    // The suppress flags carry what an earlier pass found out: a bar whose content fits is left
    // out of the next pass, which gives the other axis more room, so everything is measured again.
    if (!HasParts())
        return;
    dUIImage& up = *m_upArrow;
    dUIImage& down = *m_downArrow;
    dUIImage& left = *m_leftArrow;
    dUIImage& right = *m_rightArrow;
    dUIImage& vTrack = *m_verticalTrack;
    dUIImage& hTrack = *m_horizontalTrack;
    dUIImage& vThumb = *m_verticalThumb;
    dUIImage& hThumb = *m_horizontalThumb;
    dUIImage& vHolder = *m_verticalThumbHolder;
    dUIImage& hHolder = *m_horizontalThumbHolder;

    // Held in 64 bits so that the sums and differences below cannot overflow; ClampToInt takes the
    // results back to int.
    const int64_t W = GetWidth(), H = GetHeight();
    const bool alwaysV = GetStyle(kAlwaysShowVScroll), alwaysH = GetStyle(kAlwaysShowHScroll);
    const bool mirrorV = GetStyle(kVScrollMirror), mirrorH = GetStyle(kHScrollMirror);
    // A bar that must always show ignores suppression. Its fit test below is false as well, so it
    // never asks for another pass.
    if (alwaysV)
        suppressVertical = false;
    if (alwaysH)
        suppressHorizontal = false;
    const bool wantV = alwaysV || (GetStyle(kShowVScroll) && !suppressVertical);
    const bool wantH = alwaysH || (GetStyle(kShowHScroll) && !suppressHorizontal);

    // The up arrow's width and the left arrow's height stand for the thickness of the whole bar. A
    // view of 300 by 200 with only a vertical bar, 16 wide, leaves a viewport of 284 by 200.
    const int64_t barW = wantV ? up.GetWidth() : 0, barH = wantH ? left.GetHeight() : 0;
    m_viewport->SetSize(ClampToInt(W - barW), ClampToInt(H - barH));

    // With both bars the corner between them stays free.
    const bool both = wantV && wantH;
    const int64_t cornerW = both ? up.GetWidth() : 0, cornerH = both ? left.GetHeight() : 0;
    // A mirrored horizontal bar lies at the top, so the vertical bar starts below it; a mirrored
    // vertical bar lies at the left and moves the horizontal one to the right.
    const int64_t topShift = both && mirrorH ? cornerH : 0;
    const int64_t leftShift = both && mirrorV ? cornerW : 0;

    SetShown({&up, &down, &vTrack, &vHolder}, wantV);
    if (wantV) {
        auto barX = [&](dUIImage& part) { return ClampToInt(mirrorV ? 0 : W - part.GetWidth()); };
        up.SetPosition(barX(up), ClampToInt(topShift));
        // With H 200 and a corner and arrow of 16 each, the arrow lands at 200 - 16 - 16 = 168, or
        // at 184 when the horizontal bar is at the top and the corner is already in topShift.
        down.SetPosition(barX(down), ClampToInt(H + topShift - cornerH - down.GetHeight()));
        vTrack.SetPosition(barX(vTrack), ClampToInt(up.GetHeight() + topShift));
        // In a view too short for both arrows, the down arrow follows directly after the up arrow
        // instead of overlapping it, even if that takes it past the edge.
        const int64_t belowUp = int64_t(up.GetY()) + up.GetHeight();
        if (down.GetY() < belowUp)
            down.SetPosition(down.GetX(), ClampToInt(belowUp));
        // Must come before the holder is placed, because the holder takes its x from the up arrow,
        // which this may move.
        AlignVerticalParts(Parts({&up, &down, &vTrack}));
        // The track gets what the corner and the arrows leave: 200 - 16 - 16 - 16 = 152.
        vTrack.SetSize(vTrack.GetWidth(),
                       ClampToInt(H - cornerH - int64_t(up.GetHeight()) - down.GetHeight()));
        // The holder covers the track's length at the thumb's thickness, centred on the up arrow
        // and shifted by m_thumbOffsetX. Thumb positions therefore run from 0 at the start of the
        // track.
        vHolder.SetPosition(ClampToInt(int64_t(up.GetX()) + m_thumbOffsetX +
                                       (int64_t(up.GetWidth()) - vThumb.GetWidth()) / 2),
                            vTrack.GetY());
        vHolder.SetSize(vThumb.GetWidth(), vTrack.GetHeight());
    }

    SetShown({&left, &right, &hTrack, &hHolder}, wantH);
    // The same steps with the axes swapped; the left arrow now plays the part of the up arrow.
    if (wantH) {
        auto barY = [&](dUIImage& part) { return ClampToInt(mirrorH ? 0 : H - part.GetHeight()); };
        left.SetPosition(ClampToInt(leftShift), barY(left));
        right.SetPosition(ClampToInt(W + leftShift - cornerW - right.GetWidth()), barY(right));
        hTrack.SetPosition(ClampToInt(left.GetWidth() + leftShift), barY(hTrack));
        const int64_t afterLeft = int64_t(left.GetX()) + left.GetWidth();
        if (right.GetX() < afterLeft)
            right.SetPosition(ClampToInt(afterLeft), right.GetY());
        AlignHorizontalParts(Parts({&left, &right, &hTrack}));
        hTrack.SetSize(ClampToInt(W - cornerW - int64_t(left.GetWidth()) - right.GetWidth()),
                       hTrack.GetHeight());
        hHolder.SetPosition(hTrack.GetX(),
                            ClampToInt(int64_t(left.GetY()) + m_thumbOffsetY +
                                       (int64_t(left.GetHeight()) - hThumb.GetHeight()) / 2));
        hHolder.SetSize(hTrack.GetWidth(), hThumb.GetHeight());
    }

    // The arrows count against the content whether or not they show.
    const int64_t contentW = std::max<int64_t>(
        int64_t(m_client->GetWidth()) - left.GetWidth() - right.GetWidth(), hTrack.GetWidth());
    // Content counts as at least one track long. With H 200, arrows of 16 and no corner, the track
    // is 168: a client of 200 gives max(168, 168), whose thumb fills the track, while a client of
    // 500 gives 468 and a thumb of 168 * 168 / 468 = 60.
    const int64_t contentH = std::max<int64_t>(
        int64_t(m_client->GetHeight()) - up.GetHeight() - down.GetHeight(), vTrack.GetHeight());
    bool again = false;

    if (wantH) {
        // The length is set first, since the room left for the thumb depends on it.
        hThumb.SetSize(ClampToInt(ThumbLength(hTrack.GetWidth(), contentW)), hThumb.GetHeight());
        KeepThumbInTrack(hTrack, hThumb, false);
        const bool fits = hThumb.GetWidth() >= contentW && !alwaysH;
        SetShown({&hTrack, &hHolder, &left, &right}, !fits);
        // The next pass does not want this bar, so the viewport regains its height and the
        // vertical track grows, which may let the vertical content fit too.
        if (fits && !suppressHorizontal) {
            suppressHorizontal = true;
            again = true;
        }
    } else {
        // With no bar there is no thumb to scroll back with, so the content returns to its start.
        SetClientOffset(false, 0);
    }
    if (wantV) {
        vThumb.SetSize(vThumb.GetWidth(), ClampToInt(ThumbLength(vTrack.GetHeight(), contentH)));
        KeepThumbInTrack(vTrack, vThumb, true);
        // The thumb reaches the content's length only when it fills the track, or when the minimum
        // length is enough to cover the content.
        const bool fits = vThumb.GetHeight() >= contentH && !alwaysV;
        SetShown({&vTrack, &vHolder, &up, &down}, !fits);
        if (fits && !suppressVertical) {
            suppressVertical = true;
            again = true;
        }
    } else {
        SetClientOffset(true, 0);
    }
    // Each flag turns true at most once, so this ends after three passes at most.
    if (again)
        Layout(suppressVertical, suppressHorizontal);

    // After a repeated pass this runs again in the outer one, but it reads the visibility the
    // inner pass left and so sets the same position.
    m_viewport->SetPosition(mirrorV && vTrack.IsVisible() ? vHolder.GetWidth() : 0,
                            mirrorH && hTrack.IsVisible() ? hHolder.GetHeight() : 0);
    // The wheel follows the vertical bar alone; a view showing only a horizontal bar has it off.
    SetWheelEnabled(vTrack.IsVisible());
}

void dUIScroll::AlignVerticalParts(dPtr<dVector<dPtr<dUIImage>>> parts) {
    AlignParts(parts, true);
}

void dUIScroll::AlignHorizontalParts(dPtr<dVector<dPtr<dUIImage>>> parts) {
    AlignParts(parts, false);
}

// The thickest part (the first on a tie) stays; the others are centred on it across the bar.
void dUIScroll::AlignParts(const dPtr<dVector<dPtr<dUIImage>>>& parts, bool vertical) {
    // With arrows 16 wide at x 284 and a track 10 wide, the arrows stay and the track moves to 284
    // + (16 - 10) / 2 = 287.
    dPtr<dUIImage> thickest = parts->At(0);
    for (int i = 1; i < parts->Count(); ++i)
        if (Thickness(*parts->At(i), vertical) > Thickness(*thickest, vertical))
            thickest = parts->At(i);
    for (int i = 0; i < parts->Count(); ++i) {
        dPtr<dUIImage> part = parts->At(i);
        if (part != thickest)
            MoveAcross(
                *part, vertical,
                ClampToInt(PositionAcross(*thickest, vertical) +
                           (int64_t(Thickness(*thickest, vertical)) - Thickness(*part, vertical)) /
                               2));
    }
}

// ---- Thumbs -------------------------------------------------------------------------------------

void dUIScroll::ClampVerticalThumb() {
    if (HasParts())
        ClampThumb(*m_verticalTrack, *m_verticalThumb, true);
}

void dUIScroll::ClampHorizontalThumb() {
    if (HasParts())
        ClampThumb(*m_horizontalTrack, *m_horizontalThumb, false);
}

// Only a drag moves the thumb. Every other event of the thumb (press, release, readiness, whose
// values are the thumb's size) re-synchronises the client with the thumb where it is.
void dUIScroll::OnVerticalThumbEvent(dPtr<dUIEvent> event) {
    if (!HasParts())
        return;
    const int movement = event->code == UIEVENT_BUTTON_DRAG ? event->b : 0;
    MoveThumb(*m_verticalTrack, *m_verticalThumb, true, movement);
    // The event reports the drag's own distance, also when the thumb stopped at the end of its
    // track before covering it.
    if (movement != 0)
        Fire(UIEVENT_SCROLL, 0, movement);
}

void dUIScroll::OnHorizontalThumbEvent(dPtr<dUIEvent> event) {
    if (!HasParts())
        return;
    // A drag carries its horizontal distance in a and its vertical one in b.
    const int movement = event->code == UIEVENT_BUTTON_DRAG ? event->a : 0;
    MoveThumb(*m_horizontalTrack, *m_horizontalThumb, false, movement);
    if (movement != 0)
        Fire(UIEVENT_SCROLL, movement, 0);
}

void dUIScroll::OnPartEvent(dPtr<dUIEvent> event) {
    if (!HasParts())
        return;
    if (event->code == UIEVENT_IMAGE_READY) {
        // New images can change the part sizes the layout is measured from. Starting with nothing
        // suppressed lets a bar that was dropped earlier come back.
        Layout(false, false);
        return;
    }
    if (event->code != UIEVENT_BUTTON_PRESS)
        return;
    // One press, one step; pressing a track does not page.
    int dx = 0, dy = 0;
    const dUIImage* sender = event->sender.Get();
    // The step is added to the client's position, so the up arrow takes an offset of -60 to -40,
    // towards the start of the content.
    if (sender == m_upArrow.Get())
        dy = kArrowStep;
    else if (sender == m_downArrow.Get())
        dy = -kArrowStep;
    else if (sender == m_leftArrow.Get())
        dx = kArrowStep;
    else if (sender == m_rightArrow.Get())
        dx = -kArrowStep;
    else
        return;
    ScrollTo(ClampToInt(int64_t(m_client->GetX()) + dx),
             ClampToInt(int64_t(m_client->GetY()) + dy));
    // These signs are the client's: the down arrow reports -20, whereas dragging the thumb down
    // reports a positive movement.
    Fire(UIEVENT_SCROLL, dx, dy);
}

void dUIScroll::MoveThumb(dUIImage& track, dUIImage& thumb, bool vertical, int64_t movement) {
    if (!track.IsVisible()) {
        SetClientOffset(vertical, 0);
        return;
    }
    // A thumb longer than its track has no room: its range counts as 0.
    const int64_t range =
        std::max<int64_t>(0, int64_t(Length(track, vertical)) - Length(thumb, vertical));
    // With a range of 108, a thumb at 100 dragged by 30 stops at 108. The offset is computed from
    // this limited position, so thumb and client stay in step.
    const int64_t at = std::clamp<int64_t>(Position(thumb, vertical) + movement, 0, range);
    MoveTo(thumb, vertical, int(at));
    SetClientOffset(vertical, OffsetForThumb(vertical, at, range));
}

void dUIScroll::ClampThumb(dUIImage& track, dUIImage& thumb, bool vertical) {
    if (!track.IsVisible()) {
        SetClientOffset(vertical, 0);
        return;
    }
    const int64_t range =
        std::max<int64_t>(0, int64_t(Length(track, vertical)) - Length(thumb, vertical));
    // Unlike MoveThumb, this leaves the client alone while the thumb is within its range; only a
    // correction sets the offset.
    if (Position(thumb, vertical) > range) {
        MoveTo(thumb, vertical, int(range));
        SetClientOffset(vertical, OffsetForThumb(vertical, range, range));
    }
    if (Position(thumb, vertical) < 0) {
        MoveTo(thumb, vertical, 0);
        SetClientOffset(vertical, 0);
    }
}

int64_t dUIScroll::OffsetForThumb(bool vertical, int64_t thumb, int64_t range) {
    // A thumb with no room to move stands for content at its start; this also keeps the division
    // below from dividing by zero.
    if (range == 0)
        return 0;
    // The hidden part of the content in proportion to the thumb's place in its range; content
    // that fits is never pushed down.
    const int64_t hidden = int64_t(Length(*m_client, vertical)) - Length(*m_viewport, vertical);
    return std::min<int64_t>(0, -(hidden * thumb / range));
}

void dUIScroll::SetClientOffset(bool vertical, int64_t offset) {
    MoveTo(*m_client, vertical, ClampToInt(offset));
}

void dUIScroll::KeepThumbInTrack(dUIImage& track, dUIImage& thumb, bool vertical) {
    // Moves only the thumb, not the client. The end is negative when the thumb is longer than its
    // track, so the check against 0 must come second: track 10 and thumb 15 give -5, then 0.
    const int64_t end = int64_t(Length(track, vertical)) - Length(thumb, vertical);
    if (Position(thumb, vertical) > end)
        MoveTo(thumb, vertical, ClampToInt(end));
    if (Position(thumb, vertical) < 0)
        MoveTo(thumb, vertical, 0);
}
