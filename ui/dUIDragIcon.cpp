#include "dUIDragIcon.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "FactoryPart.h"
#include "IsOneOf.h"
#include "dByteArray.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUISuperText.h"

#include <cstdint>

namespace {

const char* const kBackImage = "图标底纹1";
const char* const kPlaceholderImage = "默认图标";
const char* const kContentOffset = "图标内容偏移";
// The caption sits in the bottom-right corner.
constexpr int kLabelAlign = UIALIGN_RIGHT | UIALIGN_BOTTOM;

bool IsKeptStyle(const String& name) {
    return IsOneOf(name, {"CopyDrag", "ShowBackImage", "CanDrag", "Select", "AlwaysShowCoolImage"});
}

} // namespace

// The icon image's listener.
class dUIDragIcon::U1 : public EventRelay<dUIDragIcon, &dUIDragIcon::OnIconBoxEvent> {
public:
    using EventRelay::EventRelay;
};

// ---- Construction -------------------------------------------------------------------------------

dUIDragIcon::dUIDragIcon(dPtr<dUIImage> parent) : dUIImage(std::move(parent)) {
    const ConstructionHold hold(this);
    SetType(UITYPE_DRAG_ICON);

    m_backImage = MakeFactoryPart<dUIImage>(*this, UITYPE_IMAGE, UITYPE_DRAG_ICON);
    m_iconBox = MakeFactoryPart<dUIImageBox>(*this, UITYPE_IMAGE_BOX, UITYPE_DRAG_ICON);
    m_iconBox->SetEventListener(MakePtr<U1>(this));
    m_label = MakeFactoryPart<dUISuperText>(*this, UITYPE_SUPER_TEXT, UITYPE_DRAG_ICON);

    m_backImage->SetImageList(kBackImage);
    m_label->SetStyle("AutoSetSize", true);

    dUIImage::SetMouseEnabled(true);
    SetHoverEvents(true);
    SetDoubleClickEnabled(true);

    m_contentOffset = GetImageSetOrEmpty()->GetRect(kContentOffset);

    // The frame's bitmap size: a plain widget does not take its bitmap's size by
    // itself.
    SetSize(m_backImage->GetBitmapWidth(), m_backImage->GetBitmapHeight());

    SetStyle("CanDrag", true);
    SetStyle("ShowBackImage", true);

    dUIImage::SetAlign(kLabelAlign, 0);
    m_label->SetAlign(kLabelAlign, 0);

    SetSize(GetWidth(), GetHeight());
}

dUIDragIcon::~dUIDragIcon() = default;

dPtr<dUIImageBox> dUIDragIcon::GetIconBox() const {
    return m_iconBox;
}
dPtr<dUISuperText> dUIDragIcon::GetLabel() const {
    return m_label;
}

// ---- Layout -------------------------------------------------------------------------------------

void dUIDragIcon::SetSize(int width, int height) {
    dUIImage::SetSize(width, height);
    Layout();
}

void dUIDragIcon::Layout() {
    const int w = GetWidth();
    const int h = GetHeight();
    const dRect& offset = *m_contentOffset;
    const int64_t growW = int64_t{offset.Right()} - offset.Left();
    const int64_t growH = int64_t{offset.Bottom()} - offset.Top();
    m_backImage->SetSize(w, h);
    m_iconBox->SetPosition(offset.Left(), offset.Top());
    m_iconBox->SetSize(ClampToInt(w + growW), ClampToInt(h + growH));
    m_label->AlignIn(GetAlign(0), w, h, ClampToInt(PadLeft() + growW),
                     ClampToInt(PadTop() + growH));
}

void dUIDragIcon::SetAlign(int flags, int index) {
    dUIImage::SetAlign(flags, index);
    m_label->SetAlign(flags, 0);
    Layout();
}

// ---- Content ------------------------------------------------------------------------------------

bool dUIDragIcon::IsEmpty() {
    // The list of a disposed, pooled icon is null, which reads as "" too.
    return GetImageList().Equals("");
}

// The placeholder shows even when ShowBackImage is off; the normal back obeys that style.
void dUIDragIcon::SetDefaultBack(bool placeholder) {
    if (placeholder) {
        m_backImage->SetImageList(kPlaceholderImage);
        m_backImage->SetVisible(true);
    } else {
        m_backImage->SetImageList(kBackImage);
        m_backImage->SetVisible(GetStyle("ShowBackImage"));
    }
}

void dUIDragIcon::SetImageList(String list) {
    if (IsDisposed() || list.IsNull())
        return;
    dPtr<dUIDragIcon> self(this);
    // The list is stored and the placeholder shown before the image box gets the list. Readiness
    // may come inside that later call and restore the normal back; in the opposite order the
    // placeholder would cover a finished icon. An unchanged list skips this step but still goes to
    // the image box.
    if (!list.Equals(GetImageList())) {
        m_imageList = list;
        if (!list.Equals(""))
            SetDefaultBack(true);
        Layout();
    }
    // The icon image fires its readiness through OnIconBoxEvent, possibly inside
    // this call.
    m_iconBox->SetImageList(list);
    if (IsDisposed())
        return;
    // Emptying an icon in mid-drag ends the drag: the shared icon disappears and the coming
    // release is no drop.
    if (IsEmpty() && m_dragging) {
        if (dPtr<dUIImageRoot> root = GetRoot())
            if (dPtr<dUIDragIcon> shared = root->GetDragIcon())
                shared->SetVisible(false);
        m_dragging = false;
    }
}

void dUIDragIcon::LoadBitmapFrom(dPtr<dBitmapData> source) {
    dPtr<dUIDragIcon> self(this);
    SetDefaultBack(false);
    m_iconBox->LoadBitmapFrom(std::move(source));
    if (IsDisposed())
        return;
    // A bitmap has no list, so IsEmpty is true for such an icon: it fires the EMPTY event codes
    // and cannot be dragged.
    m_imageList = "";
    Layout();
}

void dUIDragIcon::LoadBitmapFromBytes(dPtr<dByteArray> bytes) {
    dPtr<dUIDragIcon> self(this);
    m_iconBox->LoadBitmapFromBytes(std::move(bytes));
    if (IsDisposed())
        return;
    m_imageList = "";
    Layout();
}

void dUIDragIcon::OnIconBoxEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    dPtr<dUIDragIcon> self(this);
    if (event->code == UIEVENT_IMAGE_READY) {
        // Done before the event is passed on, so a listener already sees the icon in its finished
        // state.
        SetDefaultBack(false);
        m_iconBox->SetVisible(true);
    }
    // Every event of the image box goes on with its values unchanged, but as the icon's own event.
    FireEvent(event->code, event->a, event->b, event->text, event->extra);
}

void dUIDragIcon::SetText(String text) {
    // This one word is not taken as a caption: the call leaves the present text and its visibility
    // alone.
    if (text.Equals("图标"))
        return;
    dUIImage::SetText(text);
    m_label->SetTextIfChanged(text);
    m_label->SetVisible(true);
    Layout();
}

void dUIDragIcon::Clear() {
    dPtr<dUIDragIcon> self(this);
    SetTextIfChanged("");
    m_iconBox->SetVisible(false);
    SetImageList("");
    // SetImageList does not bring back the normal back for an empty list, so a placeholder from an
    // unfinished load would otherwise stay.
    SetDefaultBack(false);
}

void dUIDragIcon::Dispose() {
    if (IsDisposed())
        return;
    dPtr<dUIDragIcon> self(this);
    // Has to come before the base call, since SetImageList ignores a disposed icon. It also ends a
    // running drag, which is why only m_pressed is left to reset.
    Clear();
    // A pooled icon must not click on a release it never saw the press of.
    m_pressed = false;
    dUIImage::Dispose();
}

void dUIDragIcon::CopyFrom(dPtr<dUIDragIcon> source) {
    if (!source)
        return;
    dPtr<dUIDragIcon> self(this);
    SetTooltip(source->GetTooltip());
    const String list = source->GetImageList();
    // The list is preferred. A source filled from a bitmap has an empty list, so its first bitmap
    // is handed over instead; if it has neither, this icon keeps its image.
    if (!list.Equals(""))
        SetImageList(list);
    else if (dPtr<dUIImageBitmapData> bitmap = source->m_iconBox->GetBitmapAt(0))
        LoadBitmapFrom(bitmap);
    SetTextIfChanged(source->GetText());
    SetSize(source->GetWidth(), source->GetHeight());
    SetGray(source->IsGray());
    SetUserData(source->GetUserData());
    SetStyle("ShowBackImage", source->GetStyle("ShowBackImage"));
    SetAlign(source->GetAlign(0), 0);
}

// ---- Styles and options -------------------------------------------------------------------------

void dUIDragIcon::SetStyle(String name, bool on) {
    if (!IsKeptStyle(name))
        return;
    if (name.Equals("ShowBackImage"))
        m_backImage->SetVisible(on);
    dUIImage::SetStyle(name, on);
    // Applies the current mouse setting again, which also brings the hover events in line with it.
    SetMouseEnabled(IsMouseEnabled());
}

void dUIDragIcon::SetMouseEnabled(bool on) {
    dUIImage::SetMouseEnabled(on);
    SetHoverEvents(on);
}

void dUIDragIcon::SetGray(bool on) {
    // The grey state lives in the image box alone; back image and caption keep their colours.
    m_iconBox->SetGray(on);
}

bool dUIDragIcon::IsGray() {
    return m_iconBox->IsGray();
}

// ---- Mouse --------------------------------------------------------------------------------------

void dUIDragIcon::OnLeftDown(int x, int y) {
    dPtr<dUIDragIcon> self(this);
    dUIImage::OnLeftDown(x, y);
    if (IsDisposed() || !IsEnabled())
        return;
    Fire(IsEmpty() ? UIEVENT_ICON_PRESS_EMPTY : UIEVENT_ICON_PRESS, 0, 0);
    if (IsDisposed())
        return;
    // Set only after the listener has run and the icon is known to be alive, so a disposed icon
    // does not go into the pool marked as pressed.
    m_pressed = true;
}

void dUIDragIcon::OnDoubleClick(int, int) {
    if (IsEnabled() && !IsEmpty())
        Fire(UIEVENT_ICON_DOUBLE_CLICK, 0, 0);
}

void dUIDragIcon::OnRightUp(int x, int y) {
    dPtr<dUIDragIcon> self(this);
    dUIImage::OnRightUp(x, y);
    if (IsDisposed())
        return;
    if (IsEnabled() && IsMouseOver())
        Fire(IsEmpty() ? UIEVENT_ICON_RIGHT_CLICK_EMPTY : UIEVENT_ICON_RIGHT_CLICK, 0, 0);
}

void dUIDragIcon::OnDrag(int, int) {
    if (!IsEnabled() || !GetStyle("CanDrag") || IsEmpty())
        return;
    dPtr<dUIImageRoot> root = GetRoot();
    if (!root)
        return;
    dPtr<dUIDragIcon> self(this);
    dPtr<dUIDragIcon> shared = root->GetDragIcon();
    if (!m_dragging) {
        Fire(UIEVENT_ICON_DRAG_START, 0, 0);
        if (IsDisposed())
            return;
        m_dragging = true;
        if (!GetStyle("CopyDrag")) {
            m_iconBox->SetVisible(false);
            m_label->SetVisible(false);
        }
        if (shared) {
            shared->CopyFrom(self);
            shared->SetVisible(true);
        }
    }
    if (shared)
        shared->SetPosition(ClampToInt(int64_t{root->GetImageMouseX()} - shared->GetWidth() / 2),
                            ClampToInt(int64_t{root->GetImageMouseY()} - shared->GetHeight() / 2));
}

void dUIDragIcon::OnLeftUp(int x, int y) {
    dPtr<dUIDragIcon> self(this);
    dPtr<dUIImageRoot> root = GetRoot();
    if (m_dragging && root) {
        // Hidden before the searches below, because it sits right under the pointer and could be
        // found as the target.
        if (dPtr<dUIDragIcon> shared = root->GetDragIcon())
            shared->SetVisible(false);
        const int mouseX = root->GetImageMouseX();
        const int mouseY = root->GetImageMouseY();
        // Over empty space the searches end at the root, which is no drop target.
        dPtr<dUIImage> target = root->FindImageAt(mouseX, mouseY, 0);
        if (target.Get() == root.Get())
            target = nullptr;
        // The second search may end at a different widget. A drop reports both: this one's event
        // id first, then the target's, with 0 for none.
        dPtr<dUIImage> enabled = root->FindImageAt(mouseX, mouseY, 1);
        if (enabled.Get() == root.Get())
            enabled = nullptr;
        // Loading a bitmap in mid-drag clears the list without ending the drag; such an icon fires
        // no drop.
        if (!IsEmpty()) {
            // Dropped on itself, the icon reports its own event id in both values.
            if (target.Get() == this)
                Fire(UIEVENT_ICON_DROP_SELF, GetEventId(), GetEventId());
            else
                Fire(UIEVENT_ICON_DROP, enabled ? enabled->GetEventId() : 0,
                     target ? target->GetEventId() : 0);
            if (IsDisposed())
                return;
        }
    } else if (IsMouseOver() && IsEnabled() && m_pressed) {
        Fire(IsEmpty() ? UIEVENT_ICON_CLICK_EMPTY : UIEVENT_ICON_CLICK, 0, 0);
        if (IsDisposed())
            return;
    }
    // Cleared before the base handler runs, so the next press starts afresh whatever that handler
    // leads to.
    m_pressed = false;
    m_dragging = false;
    // Brings back what a drag without CopyDrag has hidden; an empty icon stays without image and
    // caption.
    if (!IsEmpty()) {
        m_iconBox->SetVisible(true);
        m_label->SetVisible(true);
    }
    dUIImage::OnLeftUp(x, y);
}
