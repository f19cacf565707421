/*
 * Plays an animation by showing one of several stacked child boxes at a time. SetImage turns its
 * list into frames and calls Play, which joins the root's frame loop; each OnFrame then turns the
 * elapsed time into a frame index for ShowOnly. Meanwhile the frames report their images to
 * OnFrameEvent, which counts them down and reports the whole box ready once. Loops that call into
 * frames walk a copy of the list, since m_frames may be replaced under them.
 */
#include "dUIAniImageBox.h"

#include "ClampToInt.h"
#include "EventRelay.h"
#include "dUIAniImageBoxObj.h"
#include "dUIColorTransform.h"
#include "dUIConfig.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"

#include <algorithm>

namespace {

// A part that counts frames: no "." and a value above 0.
int CountIn(const String& part) {
    // A dot marks an image name, so "a.png,b.png" is a list of two images, while "walk,4,2" is a
    // sheet of 4 columns and 2 rows.
    if (part.IndexOf(String(".")) >= 0)
        return 0;
    return std::max(part.ToInt(), 0);
}

} // namespace

class dUIAniImageBox::U1 : public FrameRelay<dUIAniImageBox, &dUIAniImageBox::OnFrame> {
public:
    using FrameRelay::FrameRelay;
};

class dUIAniImageBox::U2 : public EventRelay<dUIAniImageBox, &dUIAniImageBox::OnFrameEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIAniImageBox::U3 : public EventRelay<dUIAniImageBox, &dUIAniImageBox::OnFrameEvent> {
public:
    using EventRelay::EventRelay;
};

dUIAniImageBox::dUIAniImageBox(dPtr<dUIImage> parent)
    : dUIImageBox(std::move(parent)), m_frames(MakePtr<dVector<dPtr<dUIAniImageBoxObj>>>()) {
    dPtr<dUIImageRoot> root = GetRoot();
    m_interval = (root ? root->GetConfig() : MakePtr<dUIConfig>())->frameInterval;
    SetType(UITYPE_ANI_IMAGE_BOX);
}

dUIAniImageBox::~dUIAniImageBox() {
    m_frames.Release();
}

void dUIAniImageBox::SetSize(int width, int height) {
    // The frames come before the size check, because newly made or reloaded ones may differ in
    // size from a box that stays the same.
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = Snapshot();
    for (int i = 0; i < frames->Count(); ++i)
        frames->At(i)->SetSize(width, height);
    if (width == GetWidth() && height == GetHeight())
        return;
    dUIImage::SetSize(width, height);
    if (GetStyle("CircalMask"))
        ApplyCircleMask();
}

void dUIAniImageBox::Dispose() {
    if (IsDisposed())
        return;
    // Stop comes first, so the root's loop lets go of the box before its frames are disposed.
    Stop();
    DisposeFrames();
    m_currentFrame = 0;
    m_elapsed = 0;
    m_framesLoading = 0;
    m_maxFrameWidth = 0;
    m_maxFrameHeight = 0;
    dUIImage::Dispose();
}

void dUIAniImageBox::SetImage(String spec) {
    m_maxFrameWidth = 0;
    m_maxFrameHeight = 0;
    dPtr<dVector<String>> parts = SplitBy(std::move(spec), -1, ",", true);
    const int n = parts->Count();
    const int64_t cols = n >= 2 ? CountIn(parts->At(1)) : 0;
    const int64_t rows = n >= 3 ? CountIn(parts->At(2)) : 0;
    const bool sheet = cols > 0;
    // "walk,4,2" gives 8 frames, and "walk,12" gives 12 because missing rows count as one. The
    // product of two ints fits in 64 bits, and the limit below is checked before the value is
    // narrowed to int.
    const int64_t frames = sheet ? cols * std::max<int64_t>(rows, 1) : n;
    if (frames > kMaxFrames) {
        // Nothing of such a list is made; the old frames go.
        Stop();
        DisposeFrames();
        m_framesLoading = 0;
        return;
    }
    const int count = int(frames);
    ResizeFrames(count, sheet);
    // Set before any frame gets its image, because a frame may report ready during SetImageList
    // and OnFrameEvent counts down from this value.
    m_framesLoading = count;
    // A frame's readiness may reach a listener that changes or disposes the box.
    const dPtr<dUIAniImageBox> self(this);
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> list = Snapshot();
    for (int i = 0; i < list->Count(); ++i) {
        dPtr<dUIAniImageBoxObj> frame = list->At(i);
        frame->SetSize(GetWidth(), GetHeight());
        if (sheet) {
            // A left value of -1 cuts cell i, row by row, of a cols x rows grid of the image.
            String cell = parts->At(0);
            cell.Append("^-1^");
            cell.Append(int(cols));
            cell.Append("^");
            cell.Append(int(std::max<int64_t>(rows, 1)));
            cell.Append("^");
            cell.Append(i);
            // For "walk,4,2" and i = 5 the text is "walk^-1^4^2^5", the second cell of the second
            // row.
            frame->SetImageList(cell);
        } else {
            frame->SetImageList(parts->At(i));
        }
    }
    // A box disposed by a listener during the loop must not join the frame loop again through
    // Play.
    if (IsDisposed())
        return;
    Play();
    // The advance waits for visibility and for the frame steps; the first frame shows at once.
    ShowOnly(0);
}

void dUIAniImageBox::ApplyLoadedImages(String list,
                                       dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    dUIImageBox::ApplyLoadedImages(std::move(list), std::move(bitmaps));
    // One non-zero side is enough to count as a size already set, and then the images do not
    // change it.
    if (GetWidth() != 0 || GetHeight() != 0)
        return;
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = Snapshot();
    for (int i = 0; i < frames->Count(); ++i) {
        m_maxFrameWidth = std::max(m_maxFrameWidth, frames->At(i)->GetWidth());
        m_maxFrameHeight = std::max(m_maxFrameHeight, frames->At(i)->GetHeight());
    }
    SetSize(m_maxFrameWidth, m_maxFrameHeight);
}

void dUIAniImageBox::SetGray(bool on) {
    // The box keeps the flag too, since ResizeFrames copies it to frames made later.
    dUIImage::SetGray(on);
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = Snapshot();
    for (int i = 0; i < frames->Count(); ++i)
        frames->At(i)->SetGray(on);
}

void dUIAniImageBox::SetColorTransform(dPtr<dUIColorTransform> transform) {
    dUIImage::SetColorTransform(transform);
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = Snapshot();
    for (int i = 0; i < frames->Count(); ++i)
        frames->At(i)->SetColorTransform(transform);
}

void dUIAniImageBox::Play() {
    if (!m_playing) {
        // Without a root there is no frame loop to join.
        if (dPtr<dUIImageRoot> root = GetRoot()) {
            m_frameLoop = MakePtr<U1>(this);
            root->AddFrameLoop(m_frameLoop, this);
        }
    }
    // These resets also run while playing, so a second Play restarts the cycle.
    m_currentFrame = 0;
    m_elapsed = 0;
    m_playing = true;
}

void dUIAniImageBox::Stop() {
    if (!m_playing)
        return;
    // Null when Play found no root to register with.
    if (m_frameLoop) {
        if (dPtr<dUIImageRoot> root = GetRoot())
            root->RemoveFrameLoop(m_frameLoop);
        m_frameLoop.Release();
    }
    m_playing = false;
}

void dUIAniImageBox::OnFrameEvent(dPtr<dUIEvent> event) {
    if (event->code != UIEVENT_IMAGE_READY)
        return;
    m_maxFrameWidth = std::max(m_maxFrameWidth, event->a);
    m_maxFrameHeight = std::max(m_maxFrameHeight, event->b);
    // With 12 frames the first 11 reports return here and the twelfth goes on. A later report
    // takes the counter below zero and does not fire the event again.
    if (--m_framesLoading != 0)
        return;
    if (GetWidth() == 0 && GetHeight() == 0)
        SetSize(m_maxFrameWidth, m_maxFrameHeight);
    Fire(UIEVENT_IMAGE_READY, m_maxFrameWidth, m_maxFrameHeight);
}

void dUIAniImageBox::OnFrame() {
    // Time does not add up while hidden, so the animation resumes where it was. Only the direct
    // parent is checked, not those above it.
    if (!IsVisible() || (m_parent && !m_parent->IsVisible()))
        return;
    const int count = m_frames->Count();
    // An interval of 0 or less holds the frame shown.
    if (count == 0 || m_interval <= 0)
        return;
    dPtr<dUIImageRoot> root = GetRoot();
    m_elapsed = ClampToInt(int64_t(m_elapsed) + (root ? root->GetFrameDelta() : 0));
    // With an interval of 100 and 4 frames, 250 shows frame 2 and 400 ends the cycle. Below that
    // limit the division further down stays within 0 to count - 1.
    if (m_elapsed >= int64_t(m_interval) * count) {
        if (GetHoverEvents()) {
            // The listener may dispose the box or give it other frames.
            const dPtr<dUIAniImageBox> self(this);
            Fire(UIEVENT_ANIMATION_CYCLE, 0, 0);
            if (IsDisposed())
                return;
        }
        // Reset after the event, so the index becomes 0, which fits whatever frames the listener
        // may have set. If it called Stop, the frame on show is left as it is.
        m_elapsed = 0;
        if (!m_playing)
            return;
    }
    // A cycle's end restarts at frame 0, dropping the remainder of the delta.
    m_currentFrame = m_elapsed / m_interval;
    ShowOnly(m_currentFrame);
}

void dUIAniImageBox::ResizeFrames(int count, bool sheet) {
    while (m_frames->Count() > count) {
        dPtr<dUIAniImageBoxObj> surplus = m_frames->At(m_frames->Count() - 1);
        // Taken off the list before it is disposed, so m_frames does not hold a disposed frame
        // while Dispose runs.
        m_frames->RemoveAt(m_frames->Count() - 1);
        surplus->Dispose();
    }
    while (m_frames->Count() < count) {
        dPtr<dUIAniImageBoxObj> frame = MakePtr<dUIAniImageBoxObj>(this);
        frame->SetColorTransform(GetColorTransform());
        frame->SetGray(IsGray());
        // Frames kept from an earlier list keep their old listener; both kinds lead to
        // OnFrameEvent.
        if (sheet)
            frame->SetEventListener(MakePtr<U2>(this));
        else
            frame->SetEventListener(MakePtr<U3>(this));
        m_frames->Push(frame);
    }
}

void dUIAniImageBox::DisposeFrames() {
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = m_frames;
    // The empty list goes in first, so code reached while the old frames are disposed sees none of
    // them, and frames it adds are not caught by this loop.
    m_frames = MakePtr<dVector<dPtr<dUIAniImageBoxObj>>>();
    for (int i = 0; i < frames->Count(); ++i)
        frames->At(i)->Dispose();
}

void dUIAniImageBox::ShowOnly(int frame) {
    const dPtr<dVector<dPtr<dUIAniImageBoxObj>>> frames = Snapshot();
    // An index outside the list hides every frame.
    for (int i = 0; i < frames->Count(); ++i)
        frames->At(i)->SetVisible(i == frame);
}

dPtr<dVector<dPtr<dUIAniImageBox::dUIAniImageBoxObj>>> dUIAniImageBox::Snapshot() const {
    // The copy holds its own references, so a frame dropped from m_frames during a walk stays
    // alive until the walk ends.
    return MakePtr<dVector<dPtr<dUIAniImageBoxObj>>>(*m_frames);
}
