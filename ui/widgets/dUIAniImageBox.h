#pragma once

#include "dUIImageBox.h"

// A frame animation: each frame is a child image box, all at (0, 0) on top of each other, and
// the root's frame loop shows one at a time for `interval` milliseconds each, cycling. The
// frames come from one sprite sheet cut into a grid ("name,cols,rows") or from a list of
// separate images. The animation advances only in the root's frame steps and only while
// the box and its parent are visible; after SetImage exactly frame 0 shows.
class dUIAniImageBox : public dUIImageBox {
public:
    class dUIAniImageBoxObj;
    class U1; // frame loop -> OnFrame
    class U2; // listener of a frame cut from a sheet -> OnFrameEvent
    class U3; // listener of a frame from an image list -> OnFrameEvent

    // More frames than this in one list make none.
    static constexpr int kMaxFrames = 4096;

    // The frame interval comes from the configuration of the parent's root (its default
    // without one).
    explicit dUIAniImageBox(dPtr<dUIImage> parent);
    ~dUIAniImageBox() override;

    // Every frame gets the size; the box itself only when it changes.
    void SetSize(int width, int height) override;
    // Ends the loop, disposes the frames and forgets the animation, so a recycled box starts
    // afresh.
    void Dispose() override;
    // Builds the frames and plays them; the box loads no image of its own.
    void SetImage(String spec) override;
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override;
    void SetGray(bool on) override;
    void SetColorTransform(dPtr<dUIColorTransform> transform) override;

    // Starts the cycle at frame 0; a second Play while playing registers no second loop.
    void Play();
    // The frame shown stays shown.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    int GetCurrentFrame() const { return m_currentFrame; }
    dPtr<dVector<dPtr<dUIAniImageBoxObj>>> GetFrames() const { return m_frames; }

    // A frame reported its image: at the last one the box takes the largest frame size (when
    // 0 x 0) and fires UIEVENT_IMAGE_READY.
    void OnFrameEvent(dPtr<dUIEvent> event);
    // One animation step: UIEVENT_ANIMATION_CYCLE (with hover events on) at each cycle's end.
    void OnFrame();

private:
    // Grows or shrinks the frame list to `count`; new frames copy the box's grey flag and
    // colour transform and listen through `sheet` ? U2 : U3.
    void ResizeFrames(int count, bool sheet);
    void DisposeFrames();
    void ShowOnly(int frame);
    // A copy of the frame list: frame calls may reach listeners that change it.
    dPtr<dVector<dPtr<dUIAniImageBoxObj>>> Snapshot() const;

    dPtr<dVector<dPtr<dUIAniImageBoxObj>>> m_frames;
    int m_currentFrame{0};
    int m_interval{0};
    int m_maxFrameWidth{0};
    int m_maxFrameHeight{0};
    int m_framesLoading{0};
    bool m_playing{false};
    int m_elapsed{0};
    // The very object Play registered, which Stop and Dispose remove.
    dPtr<U1> m_frameLoop;
};
