#pragma once

#include "Integer.h"
#include "dUIImage.h"
#include "dUIImageLoader.h"

class dUIConfig;
class dUIDragIcon;
class dUIEditBox;
class dUIImageBox;
class dUIImageLoader;
class dUIMenuComboBox;
class dUISystem;

// The top of the widget tree: four full-size layers (main, mask, top, modal, bottom to top), the
// shared drag icon, modal pop-ups, the UI-wide configuration, the frame scheduler, the widget
// factory with its recycling pool, and widget-level hit testing. Only dUISystem builds one.
//
// Sources by concern: dUIImageRoot.cpp (construction, layers, modal layer), _Popups (modal
// pop-ups), _Frames (scheduler), _Factory (creation and recycling), _HitTest (search and wheel).
class dUIImageRoot : public dUIImage {
public:
    // Work run by the frame step, once (AddFrameEvent) or every frame (AddFrameLoop).
    class FrameEventFun : public dObject {
    public:
        virtual void Run() = 0;
        // The widget this one-shot work is for, if any: disposing the widget takes the work out
        // of the queue (without ticks the queue never runs, and the work holds the widget).
        virtual const dUIImage* GetWidget() const { return nullptr; }
    };
    // One frame loop and the widget it belongs to.
    class FrameMoveObj : public dObject {
    public:
        FrameMoveObj(dPtr<FrameEventFun> fun, dPtr<dUIImage> owner)
            : fun(std::move(fun)), owner(std::move(owner)) {}
        dPtr<FrameEventFun> fun;
        dPtr<dUIImage> owner;
    };
    // One widget with hover fade: its root-relative bounds and whether the pointer lay inside
    // them at the last mouse move.
    class FadingRect : public dObject {
    public:
        explicit FadingRect(dPtr<dUIImage> widget);
        dPtr<dUIImage> widget;
        dPtr<dRect> rect;
        bool inside{false};
    };

    using PopupList = dVector<dPtr<dUIMenuComboBox>>;
    using RecyclePool = dMap<Integer, dPtr<dMap<Integer, dPtr<dVector<dPtr<dUIImage>>>>>>;

    class U1; // listener of a modal pop-up -> OnPopupEvent
    class U3; // listener of the modal layer -> OnModalLayerEvent
    class U4; // frame timer -> OnFrame
    class U5; // sprite event handler: wheel -> OnWheel

    dUIImageRoot(dPtr<dUISystem> system, dPtr<dUIImageLoader> loader);
    ~dUIImageRoot() override;

    // ---- Replaced widget operations -------------------------------------------------------------
    void SetSize(int width, int height) override;
    dPtr<dUIImage> GetSelf() override;
    int ProcessMouseMove(int x, int y) override;
    void OnWheel(int delta) override;

    // ---- Added operations, in slot order --------------------------------------------------------
    virtual void SpareRootHook();
    virtual bool SpareRootQuery();
    virtual void ClosePopups(dPtr<dUIMenuComboBox> popup);
    virtual void ForgetWidget(dPtr<dUIImage> widget);
    virtual dPtr<dUIImageSet> GetImageSet();
    virtual int ShowModal(dPtr<dUIMenuComboBox> popup);
    virtual void RemovePopup(dPtr<dUIMenuComboBox> popup);
    virtual void UpdateModalLayer();
    virtual dPtr<dUIImageBox> GetModalLayer();
    virtual dPtr<dUIDragIcon> GetDragIcon();
    virtual int GetFrameDelta();

    // ---- Layers, configuration, events ----------------------------------------------------------
    dPtr<dUIImage> GetTopLayer();
    dPtr<dUIImage> GetMaskLayer();
    dPtr<dUIEditBox> GetHiddenEditBox();
    dPtr<dUIConfig> GetConfig();
    dPtr<dUIImageLoader> GetLoader();
    dPtr<dUISystem> GetSystem();
    void RelayEvent(int id, int code, int a, int b, String text, dPtr<dObject> extra);
    void OnPopupEvent(dPtr<dUIEvent> event);
    void OnModalLayerEvent(dPtr<dUIEvent> event);

    // ---- Frame scheduler ------------------------------------------------------------------------
    void AddFrameEvent(dPtr<FrameEventFun> fun);
    void AddFrameLoop(dPtr<FrameEventFun> fun, dPtr<dUIImage> owner);
    void RemoveFrameLoop(dPtr<FrameEventFun> fun);
    // Takes the one-shot work queued for `widget` (FrameEventFun::GetWidget) out of the queue.
    void DropFrameEvents(const dUIImage* widget);
    void SetPendingCall(dPtr<dUIImage::ShowTooltipFun> call);
    void UpdateHoverFade(dPtr<dUIImage> widget);
    void OnFrame();

    // ---- Factory and recycling ------------------------------------------------------------------
    // Null for a type code the factory has no class for.
    dPtr<dUIImage> CreateImage(int typeCode, dPtr<dUIImage> parent, bool recyclable, int poolKey);
    void Recycle(dPtr<dUIImage> widget);

    // ---- Hit testing and wheel ------------------------------------------------------------------
    dPtr<dUIImage> HitTest(int x, int y, int originX, int originY, int clipLeft, int clipTop,
                           int clipRight, int clipBottom, dPtr<dUIImage> node, int mode,
                           dPtr<dUIImage> target);
    dPtr<dUIImage> FindImageAt(int x, int y, int mode);
    bool IsImageUnderMouse(dPtr<dUIImage> widget);
    void RouteWheel(int delta, int x, int y);

    // ---- Inspection (tests and tools read the scheduler's and the pool's state) -----------------
    dPtr<PopupList> GetPopups() const { return m_popups; }
    dPtr<dVector<dPtr<FrameEventFun>>> GetFrameEvents() const { return m_frameEvents; }
    dPtr<dVector<dPtr<FrameMoveObj>>> GetFrameLoops() const { return m_frameLoops; }
    dPtr<dVector<dPtr<FadingRect>>> GetFadingRects() const { return m_fadingRects; }
    dPtr<RecyclePool> GetRecyclePool() const { return m_recyclePool; }
    dPtr<dUIImage::ShowTooltipFun> GetPendingCall() const { return m_pendingCall; }

private:
    dPtr<dUIImage> m_mainLayer;
    dPtr<dUIImage> m_topLayer;
    dPtr<dUIDragIcon> m_dragIcon;
    dPtr<dUIEditBox> m_hiddenEditBox;
    dPtr<dUIImage> m_maskLayer;
    dPtr<dUIImageBox> m_modalLayer;
    dPtr<PopupList> m_popups;
    int m_lastFrameTime{0};
    int m_frameDelta{0};
    dPtr<dUIImageLoader> m_loader;
    dPtr<dUISystem> m_system;
    dPtr<dUIImage::ShowTooltipFun> m_pendingCall;
    int m_pendingFrames{0};
    dPtr<dUIConfig> m_config;
    dPtr<dVector<dPtr<FrameEventFun>>> m_frameEvents;
    // The frame step is running the queue, which counts its entries by position.
    bool m_runningQueue{false};
    dPtr<dVector<dPtr<FrameMoveObj>>> m_frameLoops;
    dPtr<dVector<dPtr<FadingRect>>> m_fadingRects;
    dPtr<RecyclePool> m_recyclePool;
};
