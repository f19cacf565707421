#include "dUIButtonBase.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "ImageListText.h"
#include "IsOneOf.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"

namespace {

const char* const kAlwaysPushDown = "AlwaysPushDown";
const char* const kAutoSetSize = "AutoSetSize";
const char* const kAnimateLight = "AnimateLight";
// Its left and top are the caption's offset.
const char* const kCaptionOffsetPart = "按钮上的文字坐标和按下后的偏移";
constexpr int kHoverFlashPeriod = 500;

// The base builds no state images, so every switch tolerates a missing one.
void Show(const dPtr<dUIImage>& image, bool on) {
    if (image)
        image->SetVisible(on);
}

bool Visible(const dPtr<dUIImage>& image) {
    return image && image->IsVisible();
}

} // namespace

class dUIButtonBase::U1 : public EventRelay<dUIButtonBase, &dUIButtonBase::OnStateImageEvent> {
public:
    using EventRelay::EventRelay;
};

void dUIButtonBase::Init() {
    BuildStateImages();
    for (const dPtr<dUIImage>& image :
         {m_normalImage, m_hoverImage, m_pressedImage, m_disabledImage})
        if (image)
            image->SetEventListener(MakePtr<U1>(this));
    Show(m_hoverImage, false);
    AnimateHover(false);
    Show(m_pressedImage, false);
    Show(m_disabledImage, false);
    CreateCaption();
    dPtr<dRect> offset = GetImageSetOrEmpty()->GetRect(kCaptionOffsetPart);
    const int padX = ClampToInt(int64_t{offset->Left()} + 5);
    SetPadding(padX, offset->Top(), padX, offset->Top());
    SetMouseEnabled(true);
    SetSize(50, 20);
}

// ---- Replaced widget operations -----------------------------------------------------------------

void dUIButtonBase::SetSize(int width, int height) {
    for (const dPtr<dUIImage>& image :
         {m_normalImage, m_hoverImage, m_pressedImage, m_disabledImage})
        if (image)
            image->SetSize(width, height);
    PlaceCaption(width, height);
    dUIImage::SetSize(width, height);
}

void dUIButtonBase::SetVisible(bool show) {
    dUIImage::SetVisible(show);
    if (show)
        return;
    // A hidden button goes back to its resting look, which also releases a press latched by
    // "AlwaysPushDown". The disabled image is left as it is.
    Show(m_hoverImage, false);
    AnimateHover(false);
    Show(m_pressedImage, false);
    ShowHover(false);
    Show(m_normalImage, true);
}

void dUIButtonBase::Dispose() {
    const bool pooled = m_recyclable && GetRoot();
    dUIImage::Dispose();
    if (pooled)
        return;
    // The parts were disposed with the button and are of no further use (a pooled button keeps
    // them for its next use).
    m_normalImage.Release();
    m_hoverImage.Release();
    m_pressedImage.Release();
    m_disabledImage.Release();
    ReleaseCaption();
}

void dUIButtonBase::SetImageList(String list) {
    m_imageList = std::move(list);
    m_pendingImages = 4;
}

void dUIButtonBase::SetText(String text) {
    SetCaptionText(text);
    dUIImage::SetText(text);
    // FitToCaption ends in SetSize, which places the caption as well. Without the style the
    // caption only moves, and the button keeps its size.
    if (GetStyle(kAutoSetSize))
        FitToCaption();
    else
        MoveCaptionToPadding();
}

void dUIButtonBase::SetAlphaF(float fraction) {
    ShowHover(fraction > 0.0f);
    // The conversion drops the fraction: 0.5 gives alpha 127 and 1.0 gives 255.
    if (m_hoverImage)
        m_hoverImage->SetAlpha(int(fraction * 255.0f), 1);
}

void dUIButtonBase::SetEnabled(bool on) {
    if (m_disabledImage) {
        m_disabledImage->SetVisible(!on);
        Show(m_normalImage, on);
    }
    if (on) {
        // The base learns the new enabled flag only at the end of this method, so when a disabled
        // button is enabled, ShowHover shows or hides the hover image and leaves the normal one
        // alone.
        ShowHover(IsMouseOver());
    } else {
        Show(m_hoverImage, false);
        AnimateHover(false);
        Show(m_pressedImage, false);
        ShowHover(false);
        // Undoes the hiding above: the normal image stays visible underneath the disabled one.
        Show(m_normalImage, true);
    }
    SetCaptionAlpha(on ? 255 : 128);
    dUIImage::SetEnabled(on);
}

void dUIButtonBase::SetMouseEnabled(bool on) {
    dUIImage::SetMouseEnabled(on);
    // Removes the hover image at once instead of waiting for a mouse-out.
    if (!on)
        ShowHover(false);
}

void dUIButtonBase::SetStyle(String name, bool on) {
    if (!IsOneOf(name, {kAutoSetSize, kAnimateLight, kAlwaysPushDown}))
        return;
    dUIImage::SetStyle(name, on);
    if (name.Equals(kAutoSetSize)) {
        SetCaptionAutoSize(on);
        // An image button takes its size from its images; its next text fits it.
        if (on && GetType() != UITYPE_IMAGE_BUTTON)
            FitToCaption();
    } else if (name.Equals(kAnimateLight)) {
        AnimateHover(on);
    }
}

// ---- Mouse --------------------------------------------------------------------------------------

void dUIButtonBase::OnMouseOver(int x, int y) {
    // While the mouse button is held the pressed look stays; OnLeftUp brings the hover image back.
    if (IsEnabled() && !m_mouseDown && m_hoverImage) {
        m_hoverImage->SetVisible(true);
        const bool animate = GetStyle(kAnimateLight);
        if (m_hoverImage->HasBitmap() && animate)
            Show(m_normalImage, m_hoverImage->GetAlpha() != 255);
        // Showing the hover image resumes a flash that was suspended while it was hidden; only
        // a flash that does not run yet is started, none is stopped here.
        if (animate && !m_hoverImage->HasFlashTimer())
            AnimateHover(true);
    }
    dUIImage::OnMouseOver(x, y);
}

void dUIButtonBase::OnMouseOut(int x, int y) {
    if (IsEnabled()) {
        // The pressed image is not touched, so a button held or latched down still looks pressed
        // after the mouse has left it.
        ShowHover(false);
        AnimateHover(false);
    }
    dUIImage::OnMouseOut(x, y);
}

void dUIButtonBase::OnLeftDown(int, int) {
    // Recorded even for a disabled button, so that the flag follows the mouse and not the enabled
    // state.
    m_mouseDown = true;
    if (!IsEnabled())
        return;
    // With the latch the first press shows the pressed image and the second hides it; without it
    // every press shows it.
    if (GetStyle(kAlwaysPushDown))
        Show(m_pressedImage, !Visible(m_pressedImage));
    else
        Show(m_pressedImage, true);
    // Read after the switch above, so the normal image gives way only to a pressed image that is
    // really showing.
    Show(m_normalImage, !Visible(m_pressedImage));
    ShowHover(false);
    FireEvent(UIEVENT_BUTTON_PRESS, 0, 0, GetText(), nullptr);
}

void dUIButtonBase::OnLeftUp(int, int) {
    m_mouseDown = false;
    const bool over = IsMouseOver();
    // A disabled button shows no hover image, not even on its release.
    if (over && IsEnabled() && m_hoverImage) {
        m_hoverImage->SetVisible(true);
        if (m_hoverImage->HasBitmap() && GetStyle(kAnimateLight))
            Show(m_normalImage, m_hoverImage->GetAlpha() != 255);
    }
    // A latched button keeps the look its press gave it; any other returns to normal on release.
    if (!GetStyle(kAlwaysPushDown)) {
        Show(m_pressedImage, false);
        Show(m_normalImage, true);
    }
    // Comes last, so listeners find the images already switched. A button disabled between press
    // and release reports neither a click nor a release outside.
    if (IsEnabled())
        FireEvent(over ? UIEVENT_BUTTON_CLICK : UIEVENT_BUTTON_RELEASE_OUTSIDE, 0, 0, GetText(),
                  nullptr);
}

void dUIButtonBase::OnDrag(int dx, int dy) {
    Fire(UIEVENT_BUTTON_DRAG, dx, dy);
}

void dUIButtonBase::SetAlign(int flags, int index) {
    dUIImage::SetAlign(flags, index);
    AlignCaption(flags, index);
}

void dUIButtonBase::SetPadding(int left, int top, int right, int bottom) {
    dUIImage::SetPadding(left, top, right, bottom);
    // Setting the same text again moves the caption to the new padding and, with "AutoSetSize",
    // resizes the button around it.
    SetText(GetText());
}

// ---- Own operations -----------------------------------------------------------------------------

void dUIButtonBase::AnimateHover(bool on) {
    if (!m_hoverImage)
        return;
    if (on)
        m_hoverImage->StartFlash(-1, kHoverFlashPeriod, 0, 0);
    else
        m_hoverImage->StopFlash(0, 0);
}

void dUIButtonBase::BuildStateImages() {}

// Changes the look only: no event is fired and the held-mouse flag stays as it was.
void dUIButtonBase::SetPressed(bool on) {
    Show(m_pressedImage, on);
    Show(m_normalImage, !Visible(m_pressedImage));
}

bool dUIButtonBase::IsPressed() {
    // False for a missing pressed image, and false again once SetVisible has hidden the button.
    return Visible(m_pressedImage);
}

void dUIButtonBase::OnStateImageEvent(dPtr<dUIEvent> event) {
    if (event->code != UIEVENT_IMAGE_READY)
        return;
    // Only the step from 1 to 0 fires. A fifth report takes the count to -1 and is silent until
    // the next list sets it back to 4.
    if (--m_pendingImages == 0)
        FireEvent(UIEVENT_IMAGE_READY, GetWidth(), GetHeight(), GetImageList(), nullptr);
}

void dUIButtonBase::ShowHover(bool on) {
    if (!m_hoverImage)
        return;
    m_hoverImage->SetVisible(on);
    // A hover image without a bitmap covers nothing, so the normal image must not be hidden on its
    // account. Switching off still goes on, to bring the normal image back.
    if (!m_hoverImage->HasBitmap() && on)
        return;
    if (!IsEnabled() || !GetStyle(kAnimateLight))
        return;
    // With "AnimateLight" an opaque hover or pressed state hides the normal image, and a
    // half-faded hover image lets it show through.
    if (on || Visible(m_pressedImage))
        Show(m_normalImage, m_hoverImage->GetAlpha() != 255);
    else
        Show(m_normalImage, true);
}

// ---- Helpers of the concrete classes ------------------------------------------------------------

String dUIButtonBase::ResolveOrDefault(String list) {
    String resolved = ResolveImageGroup(std::move(list));
    // Also catches a group that resolves to nothing. The default is not resolved again, so
    // GetDefaultImageList has to return plain names and not a "#" group.
    if (resolved.IsNull() || resolved.Equals(""))
        resolved = GetDefaultImageList();
    return resolved;
}

void dUIButtonBase::SetThreeSliceImageList(String list) {
    if (IsDisposed())
        return;
    const String resolved = ResolveOrDefault(std::move(list));
    m_imageList = resolved;
    m_pendingImages = 4;
    dPtr<dVector<String>> names = SplitList(resolved, 12, true);
    const dPtr<dUIImage> states[4] = {m_normalImage, m_hoverImage, m_pressedImage, m_disabledImage};
    for (int s = 0; s < 4; ++s)
        if (states[s])
            states[s]->SetImageList(JoinListEntries(*names, s, 3, 4));
    if (m_normalImage)
        SetSize(m_normalImage->GetWidth(), m_normalImage->GetHeight());
}
