#include "dUIImageRoot.h"

#include "EventRelay.h"
#include "GetTimer.h"
#include "dTimer.h"
#include "dUIConfig.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIEvent.h"
#include "dUIImageBox.h"
#include "dUIImageSet.h"
#include "dUIMenuComboBox.h"
#include "dUISystem.h"

// ---- Callback objects ---------------------------------------------------------------------------

// Listener of the modal layer: a press outside every pop-up closes them.
class dUIImageRoot::U3 : public EventRelay<dUIImageRoot, &dUIImageRoot::OnModalLayerEvent> {
public:
    using EventRelay::EventRelay;
};

class dUIImageRoot::U4 : public TimerRelay<dUIImageRoot, &dUIImageRoot::OnFrame> {
public:
    using TimerRelay::TimerRelay;
};

// The root sprite's event handler: the platform's wheel event turns the wheel.
class dUIImageRoot::U5 : public dInterface::dSpriteFunction {
public:
    explicit U5(dPtr<dUIImageRoot> root) : m_root(std::move(root)) {}
    int OnEvent(dPtr<dObject>, int code, int value, int, dPtr<dObject>) override {
        if (code == kSpriteEventWheel) {
            dPtr<dUIImageRoot> root = m_root;
            root->OnWheel(value);
        }
        return 0;
    }

private:
    dPtr<dUIImageRoot> m_root;
};

// ---- Construction -------------------------------------------------------------------------------

dUIImageRoot::dUIImageRoot(dPtr<dUISystem> system, dPtr<dUIImageLoader> loader)
    : dUIImage(nullptr) {
    // The layers and callbacks below take and drop references to it.
    const ConstructionHold hold(this);
    dSprite::SetParent(nullptr, -1);

    m_popups = MakePtr<PopupList>();
    m_frameEvents = MakePtr<dVector<dPtr<FrameEventFun>>>();
    m_frameLoops = MakePtr<dVector<dPtr<FrameMoveObj>>>();
    m_fadingRects = MakePtr<dVector<dPtr<FadingRect>>>();
    m_recyclePool = MakePtr<RecyclePool>();
    m_lastFrameTime = 0;
    m_frameDelta = 0;
    m_config = MakePtr<dUIConfig>();

    if (loader)
        m_loader = std::move(loader);

    // Before the layers: their children find the root, and through it the atlas, by this type.
    SetType(UITYPE_ROOT);
    SetEventId(UI_ROOT_EVENT_ID);
    m_system = std::move(system);

    m_mainLayer = MakePtr<dUIImage>(this);
    m_mainLayer->SetRaiseChildrenOnPress(true);
    m_mainLayer->SetAutoLayoutChildren(true);
    m_mainLayer->SetFillParent(true);

    m_maskLayer = MakePtr<dUIImage>(this);
    m_maskLayer->SetRaiseChildrenOnPress(true);
    m_maskLayer->SetAutoLayoutChildren(true);
    m_maskLayer->CreateBitmap(1, 1, 0x60000000);
    m_maskLayer->SetMouseEnabled(true);
    m_maskLayer->SetVisible(false);
    m_maskLayer->SetFillParent(true);

    m_topLayer = MakePtr<dUIImage>(this);
    m_topLayer->SetAutoLayoutChildren(true);
    m_topLayer->SetFillParent(true);

    m_dragIcon = MakePtr<dUIDragIcon>(m_topLayer);
    m_dragIcon->SetMouseEnabled(false);

    m_hiddenEditBox = MakePtr<dUIEditBox>(m_topLayer);
    m_hiddenEditBox->SetStyle("AutoSetSize", true);
    m_hiddenEditBox->SetVisible(false);

    m_modalLayer = MakePtr<dUIImageBox>(this);
    m_modalLayer->SetFillParent(true);
    m_modalLayer->SetAutoLayoutChildren(true);
    m_modalLayer->SetMouseEnabled(true);
    m_modalLayer->SetVisible(false);
    m_modalLayer->SetHoverEvents(true);
    m_modalLayer->SetEventListener(MakePtr<U3>(dPtr<dUIImageRoot>(this)));

    m_dragIcon->SetVisible(false);
    m_dragIcon->SetStyle("CanDrag", false);

    m_lastFrameTime = GetTimer();

    // The platform's timer record keeps the timer alive; the root holds none.
    dPtr<dTimer> timer = MakePtr<dTimer>();
    timer->Start(0, 0, MakePtr<U4>(dPtr<dUIImageRoot>(this)));

    SetTrackMouseAlways(true);
    dSprite::SetEventHandler(MakePtr<U5>(dPtr<dUIImageRoot>(this)));
}

dUIImageRoot::~dUIImageRoot() = default;

// ---- Layers -------------------------------------------------------------------------------------

void dUIImageRoot::SetSize(int width, int height) {
    dPtr<dUIImageRoot> self(this);
    // The base class applies the size first, and the layers then get what GetWidth and GetHeight
    // report, so they match the root even if that differs from the arguments.
    dUIImage::SetSize(width, height);
    const int w = GetWidth();
    const int h = GetHeight();
    // Null only while the constructor has not made them yet.
    if (m_mainLayer)
        m_mainLayer->SetSize(w, h);
    if (m_topLayer)
        m_topLayer->SetSize(w, h);
    if (m_maskLayer)
        m_maskLayer->SetSize(w, h);
    if (m_modalLayer)
        m_modalLayer->SetSize(w, h);
}

dPtr<dUIImage> dUIImageRoot::GetSelf() {
    // Code that asks the root for its own widget gets the main layer, so whatever it attaches
    // there lies below the mask, top and modal layers.
    return m_mainLayer;
}

dPtr<dUIImage> dUIImageRoot::GetTopLayer() {
    return m_topLayer;
}
dPtr<dUIImage> dUIImageRoot::GetMaskLayer() {
    return m_maskLayer;
}
dPtr<dUIImageBox> dUIImageRoot::GetModalLayer() {
    return m_modalLayer;
}
dPtr<dUIDragIcon> dUIImageRoot::GetDragIcon() {
    return m_dragIcon;
}
dPtr<dUIEditBox> dUIImageRoot::GetHiddenEditBox() {
    return m_hiddenEditBox;
}

// ---- Configuration, atlas, system ---------------------------------------------------------------

dPtr<dUIConfig> dUIImageRoot::GetConfig() {
    return m_config;
}
dPtr<dUIImageLoader> dUIImageRoot::GetLoader() {
    return m_loader;
}
dPtr<dUISystem> dUIImageRoot::GetSystem() {
    return m_system;
}
dPtr<dUIImageSet> dUIImageRoot::GetImageSet() {
    // Null when the root was built without a system, so callers must be ready for a missing atlas.
    return m_system ? m_system->GetImageSet() : nullptr;
}

void dUIImageRoot::SpareRootHook() {}
bool dUIImageRoot::SpareRootQuery() {
    return false;
}

// ---- Events -------------------------------------------------------------------------------------

void dUIImageRoot::RelayEvent(int id, int code, int a, int b, String text, dPtr<dObject> extra) {
    // The local reference keeps the listener alive if it is replaced during its own call. Without
    // a listener no event object is made.
    dPtr<dUIEventFun> listener = m_listener;
    if (!listener)
        return;
    dPtr<dUIImageRoot> self(this);
    listener->OnEvent(
        MakePtr<dUIEvent>()->Init(id, code, a, b, std::move(text), nullptr, std::move(extra)));
}

// ---- Modal layer --------------------------------------------------------------------------------

void dUIImageRoot::UpdateModalLayer() {
    dPtr<dUIImage> layer = m_modalLayer;
    if (!layer)
        return;
    // Children decide, not the list of registered pop-ups. With two pop-ups of which one is
    // disposed, the layer stays visible; once the second is hidden or disposed too, the layer is
    // hidden. Code that changes a pop-up's state has to call this afterwards.
    bool live = false;
    // A copy: reading the children calls into them.
    const dVector<dPtr<dUIImage>> children = *layer->GetChildren();
    for (int i = 0; i < children.Count() && !live; ++i) {
        dPtr<dUIImage> child = children.At(i);
        live = child && child->IsVisible() && !child->IsDisposed();
    }
    layer->SetVisible(live);
}

void dUIImageRoot::OnModalLayerEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    dPtr<dUIImageRoot> self(this);
    if (event->code == UIEVENT_LEFT_DOWN) {
        // Null means every registered pop-up. Their listeners run inside this call, which is why
        // the root holds itself above and the layer is read again below.
        ClosePopups(nullptr);
        if (dPtr<dUIImage> layer = m_modalLayer)
            layer->OnPressConsumed();
    } else if (event->code == UIEVENT_RIGHT_DOWN) {
        ClosePopups(nullptr);
    }
}

// ---- Frame loops of disposed widgets ------------------------------------------------------------

void dUIImageRoot::ForgetWidget(dPtr<dUIImage> widget) {
    dPtr<dVector<dPtr<FrameMoveObj>>> loops = m_frameLoops;
    // A widget may own several loops, so the walk doesn't stop at the first match. Going backwards
    // keeps the unvisited indexes valid: with owners A, A, B, a forward walk would remove index 0
    // and then step over the second A. OnFrame checks this list before each run, so a loop removed
    // during a frame no longer runs in it.
    for (int i = loops->Count() - 1; i >= 0; --i) {
        dPtr<FrameMoveObj> loop = loops->At(i);
        if (loop && loop->owner == widget)
            loops->RemoveAt(i);
    }
}
