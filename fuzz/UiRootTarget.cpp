// The UI root driven by operations read from the input: the factory with any type code and pool
// key, disposal, modal pop-ups, frame work that does more when it runs, frame steps with any
// clock step, and the mouse anywhere. After every operation: nothing the factory handed out and
// that is still in use is disposed or hidden, every pooled widget is disposed, hidden and under
// the main layer, and no registered pop-up is disposed.
//
// The toolkit's objects hold each other by design, so one system serves every input (a new one
// per input would pile up); each input starts from it emptied: the pool, the frame lists and the
// pop-ups cleared, the widgets of the previous input disposed. Leak detection is off for this
// target.
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "SystemClock.h"
#include "_dTimer.h"
#include "dUIImageRoot.h"
#include "dUISystem.h"

#include "dUIEditBox.h"
#include "dUIImageBox.h"
#include "dUIMenuComboBox.h"

#include <climits>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

uint32_t g_clock = 1000;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int Int32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return static_cast<int>(value);
    }
    // Mostly small values, sometimes the extremes.
    int Number() {
        const uint8_t kind = Byte();
        switch (kind % 8) {
        case 0:
            return INT_MIN;
        case 1:
            return INT_MAX;
        case 2:
            return Int32();
        default:
            return static_cast<int8_t>(Byte());
        }
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos{0};
};

struct State;

// Frame work whose run does one more thing, read from the input when it was made.
class Work : public dUIImageRoot::FrameEventFun {
public:
    Work(State* state, uint8_t action, int value)
        : m_state(state), m_action(action), m_value(value) {}
    void Run() override;

private:
    State* m_state;
    uint8_t m_action;
    int m_value;
};

class Call : public dUIImage::ShowTooltipFun {
public:
    explicit Call(State* state) : m_state(state) {}
    void Run() override;

private:
    State* m_state;
};

struct State {
    dPtr<dUISystem> system;
    dPtr<dUIImageRoot> root;
    // Widgets the factory handed out (and other widgets the input made), in order.
    std::vector<dPtr<dUIImage>> widgets;
    std::vector<dPtr<Work>> works;
    std::vector<dPtr<dUIImage>> retired;
    std::unordered_set<const dUIImage*> retiredSet;
    // Work runs within one input are bounded: work can queue more work.
    int budget{0};
    std::vector<dPtr<dUIMenuComboBox>> menus;

    dPtr<dUIImage> Pick(uint8_t which) {
        const int layers = 2;
        const size_t choice = which % (widgets.size() + layers);
        if (choice < widgets.size())
            return widgets[choice];
        return choice == widgets.size() ? root->GetSelf() : root->GetTopLayer();
    }

    void Create(int typeCode, uint8_t parent, bool recyclable, int poolKey) {
        dPtr<dUIImage> made = root->CreateImage(typeCode, Pick(parent), recyclable, poolKey);
        if (!made)
            return;
        FUZZ_CHECK(!made->IsDisposed());
        FUZZ_CHECK(made->IsVisible());
        // Never a widget that is still in use.
        for (const dPtr<dUIImage>& widget : widgets)
            FUZZ_CHECK(widget != made || widget->IsDisposed());
        widgets.push_back(made);
    }

    void Dispose(uint8_t which) {
        if (widgets.empty())
            return;
        dPtr<dUIImage> widget = widgets[which % widgets.size()];
        Retire(widget);
        widget->Dispose();
        Prune();
    }

    // A disposed widget and its parts keep holding each other, by design: a part's listener, its
    // sprite's handlers and stored parent hold the widget, whose fields hold the part. The harness
    // remembers the subtree and, once every widget of the input is disposed, drops those two
    // links of whatever no longer hangs in the root's tree, so the process does not grow from
    // input to input.
    void Retire(const dPtr<dUIImage>& widget) {
        if (retiredSet.insert(widget.Get()).second)
            retired.push_back(widget);
        dPtr<dVector<dPtr<dUIImage>>> children = widget->GetChildren();
        for (int i = 0; i < children->Count(); ++i)
            Retire(children->At(i));
    }
    // Whether the widget still hangs in the root's tree (the root's own parts do).
    bool InTree(dPtr<dUIImage> widget) {
        for (; widget; widget = widget->GetParentImage())
            if (widget == root)
                return true;
        return false;
    }
    void ForgetRetired() {
        for (const dPtr<dUIImage>& widget : retired) {
            if (InTree(widget))
                continue;
            widget->SetEventListener(nullptr);
            widget->SetMouseHandler(nullptr);
            widget->SetMoveHandler(nullptr);
            widget->SetKeyHandler(nullptr);
            widget->SetEventHandler(nullptr);
            widget->SetParent(nullptr, -1);
            widget->RemoveFromParent();
        }
        retired.clear();
        retiredSet.clear();
    }

    // Widgets disposed with their parents leave the list; so do pooled ones.
    void Prune() {
        std::vector<dPtr<dUIImage>> live;
        for (const dPtr<dUIImage>& widget : widgets)
            if (!widget->IsDisposed())
                live.push_back(widget);
        widgets.swap(live);
    }

    void AddWork(Input& in, bool loop) {
        dPtr<Work> work = MakePtr<Work>(this, in.Byte(), in.Number());
        works.push_back(work);
        if (loop)
            root->AddFrameLoop(work, Pick(in.Byte()));
        else
            root->AddFrameEvent(work);
    }

    void Frame(uint32_t step) {
        g_clock += step;
        root->OnFrame();
    }

    void Check() {
        // Menus put their drop lists and sub-menus beside them on the modal layer.
        dPtr<dVector<dPtr<dUIImage>>> modal = root->GetModalLayer()->GetChildren();
        for (int i = 0; i < modal->Count(); ++i)
            Retire(modal->At(i));
        // Nothing here hides a widget: one in use is shown.
        for (const dPtr<dUIImage>& widget : widgets)
            FUZZ_CHECK(widget->IsVisible());
        dPtr<dUIImage> main = root->GetSelf();
        for (const auto& byKey : *root->GetRecyclePool()) {
            if (!byKey.second)
                continue;
            for (const auto& byType : *byKey.second) {
                if (!byType.second)
                    continue;
                for (int i = 0; i < byType.second->Count(); ++i) {
                    dPtr<dUIImage> pooled = byType.second->At(i);
                    FUZZ_CHECK(pooled);
                    FUZZ_CHECK(pooled->IsDisposed());
                    FUZZ_CHECK(!pooled->IsVisible());
                    FUZZ_CHECK(pooled->GetParentImage() == main);
                }
            }
        }
        dPtr<dUIImageRoot::PopupList> popups = root->GetPopups();
        for (int i = 0; i < popups->Count(); ++i)
            FUZZ_CHECK(!popups->At(i)->IsDisposed());
    }

    // Back to an emptied system for the next input.
    void Reset() {
        root->SetPendingCall(nullptr);
        g_tooltipOwner = nullptr;
        g_currentEditBox = nullptr;
        while (root->GetFadingRects()->Count() > 0)
            root->GetFadingRects()->RemoveAt(0);
        for (const dPtr<Work>& work : works)
            root->RemoveFrameLoop(work);
        works.clear();
        while (root->GetFrameEvents()->Count() > 0)
            root->GetFrameEvents()->RemoveAt(0);
        while (root->GetFrameLoops()->Count() > 0)
            root->GetFrameLoops()->RemoveAt(0);
        root->ClosePopups(nullptr);
        menus.clear();
        for (const dPtr<dUIImage>& widget : widgets)
            if (!widget->IsDisposed())
                widget->SetHoverFade(false);
        for (const dPtr<dUIImage>& widget : widgets) {
            Retire(widget);
            widget->Dispose();
        }
        widgets.clear();
        dPtr<dVector<dPtr<dUIImage>>> inMain = root->GetSelf()->GetChildren();
        for (int i = 0; i < inMain->Count(); ++i)
            Retire(inMain->At(i));
        root->GetSelf()->DisposeChildren();
        // Pooled widgets are taken out and disposed for good; their recyclable children enter
        // the pool meanwhile, so until it stays empty.
        for (bool emptied = false; !emptied;) {
            emptied = true;
            for (const auto& byKey : *root->GetRecyclePool()) {
                if (!byKey.second)
                    continue;
                for (const auto& byType : *byKey.second) {
                    dPtr<dVector<dPtr<dUIImage>>> pooled = byType.second;
                    while (pooled && pooled->Count() > 0) {
                        emptied = false;
                        dPtr<dUIImage> widget = pooled->At(pooled->Count() - 1);
                        pooled->RemoveAt(pooled->Count() - 1);
                        Retire(widget);
                        widget->SetDisposed(false);
                        widget->SetRecycling(false, 0);
                        widget->Dispose();
                    }
                }
            }
        }
        ForgetRetired();
        // A stopped timer's callback holds its widget (a flash that ended, say): let it go.
        for (const dPtr<_dTimer>& timer : PlatformForFuzzing().GetTimers())
            if (timer->IsStopped())
                timer->ReleaseCallback();
        PlatformForFuzzing().DispatchMouse(-1, -1, kSpriteMouseLeftUp);
        PlatformForFuzzing().DispatchMouse(-1, -1, kSpriteMouseMove);
        root->SetSize(800, 600);
        root->OnFrame();
        root->OnFrame();
    }
};

void Work::Run() {
    State& s = *m_state;
    if (--s.budget < 0)
        return;
    dPtr<Work> self(this);
    switch (m_action % 9) {
    case 0:
        break;
    case 1:
        g_clock += static_cast<uint32_t>(m_value);
        break;
    case 2:
        s.root->AddFrameEvent(self);
        break;
    case 3:
        s.root->AddFrameLoop(self, s.Pick(static_cast<uint8_t>(m_value)));
        break;
    case 4:
        s.root->RemoveFrameLoop(self);
        break;
    case 5: {
        dPtr<Work> more = MakePtr<Work>(m_state, static_cast<uint8_t>(m_value), m_value >> 8);
        s.works.push_back(more);
        s.root->AddFrameEvent(more);
        break;
    }
    case 6:
        s.Create(static_cast<int8_t>(m_value), static_cast<uint8_t>(m_value >> 8), m_value & 1,
                 static_cast<int8_t>(m_value >> 16));
        break;
    case 7:
        s.Dispose(static_cast<uint8_t>(m_value));
        break;
    case 8:
        s.root->SetPendingCall(MakePtr<Call>(m_state));
        break;
    }
}

void Call::Run() {
    State& s = *m_state;
    if (--s.budget < 0)
        return;
    s.root->SetPendingCall(MakePtr<Call>(m_state));
}

State& TheState() {
    static State* state = [] {
        _dInterface& platform = PlatformForFuzzing();
        static std::vector<uint32_t> pixels(800 * 600);
        platform.Resize(pixels.data(), 800, 600);
        SetPlatformClockSource([] { return g_clock; });
        State* s = new State();
        s->system = MakePtr<dUISystem>(800, 600, String(""), nullptr);
        s->root = s->system->GetRoot();
        return s;
    }();
    return *state;
}

} // namespace

// By design no system is ever freed: leak detection is off in this process.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" int __lsan_is_turned_off() {
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& s = TheState();
    Input in(data, size);
    g_clock = static_cast<uint32_t>(in.Int32());
    s.Reset();
    s.budget = 2000;
    _dInterface& platform = PlatformForFuzzing();
    for (int ops = 0; ops < 256 && !in.Empty(); ++ops) {
        switch (in.Byte() % 12) {
        case 0: {
            const int code = in.Byte() % 4 == 0 ? in.Number() : static_cast<int8_t>(in.Byte()) % 32;
            const uint8_t parent = in.Byte();
            const bool recyclable = in.Byte() & 1;
            s.Create(code, parent, recyclable, static_cast<int8_t>(in.Byte()));
            break;
        }
        case 1:
            s.Dispose(in.Byte());
            break;
        case 2:
            s.AddWork(in, false);
            break;
        case 3:
            s.AddWork(in, true);
            break;
        case 4: {
            const uint8_t kind = in.Byte();
            s.Frame(kind & 1 ? static_cast<uint32_t>(in.Int32()) : kind);
            break;
        }
        case 5: {
            static const int kMouseCodes[] = {kSpriteMouseMove, kSpriteMouseLeftDown,
                                              kSpriteMouseLeftUp};
            const int x = in.Number();
            const int y = in.Number();
            platform.DispatchMouse(x, y, kMouseCodes[in.Byte() % 3]);
            break;
        }
        case 6: {
            // Positions anywhere (the root's sums); sizes a window could have, since the widgets'
            // own layouts are not this target's business.
            dPtr<dUIImage> widget = s.Pick(in.Byte());
            widget->SetPosition(in.Number(), in.Number());
            const int w = in.Number() % 4096;
            const int h = in.Number() % 4096;
            widget->SetSize(w, h);
            break;
        }
        case 7: {
            dPtr<dUIImage> widget = s.Pick(in.Byte());
            widget->SetHoverFade(in.Byte() & 1);
            break;
        }
        case 8:
            s.root->FindImageAt(in.Number(), in.Number(), in.Byte() % 6);
            s.root->RouteWheel(in.Number(), in.Number(), in.Number());
            break;
        case 9:
            s.root->SetPendingCall(MakePtr<Call>(&s));
            break;
        case 10: {
            dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(s.root->GetModalLayer());
            menu->BuildItems(in.Byte() & 1 ? "a,b|c,d" : "x", ",", "|");
            menu->SetVisible(true);
            s.root->ShowModal(menu);
            if (in.Byte() & 1)
                s.root->ShowModal(menu);
            s.menus.push_back(menu);
            break;
        }
        case 11: {
            const uint8_t which = in.Byte();
            if (which % 4 == 0 || s.menus.empty())
                s.root->ClosePopups(nullptr);
            else if (which % 4 == 1)
                s.root->ClosePopups(s.menus[which % s.menus.size()]);
            else if (which % 4 == 2)
                s.root->RemovePopup(s.menus[which % s.menus.size()]);
            else
                s.menus[which % s.menus.size()]->Fire(UIEVENT_POPUP_CLOSE, in.Number(), 0);
            break;
        }
        default:
            break;
        }
        s.Prune();
        s.Check();
    }
    return 0;
}
