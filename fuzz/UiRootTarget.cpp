// The UI root driven by operations read from the input: the factory with any type code and pool
// key, disposal, modal pop-ups, frame work that does more when it runs, frame steps with any
// clock step, and the mouse anywhere. After every operation: nothing the factory handed out and
// that is still in use is disposed or hidden, every pooled widget is disposed, hidden and under
// the main layer, and no registered pop-up is disposed.
//
// System and root live for the program's life, so one system serves every input, reachable to
// the end. Each input ends by emptying it with the toolkit's own operations: its widgets and
// menus disposed, the pool handed out and disposed for good, the target's own frame work run
// out. Disposal must then have freed everything the input made (the fuzzer's leak check runs on
// inputs that leave memory behind), and the root's layers and lists must be back where they
// started.
#include "EmptyRecyclePool.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PlatformForFuzzing.h"
#include "SystemClock.h"
#include "dUIImageRoot.h"
#include "dUISystem.h"

#include "dUIEditBox.h"
#include "dUIImageBox.h"
#include "dUIMenuComboBox.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace {

uint32_t g_clock = 1000;

class Input : public FuzzInput {
public:
    using FuzzInput::FuzzInput;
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
            return SignedByte();
        }
    }
};

// Pool keys from -15 to 15: the toolkit's own parts use some of them (9 the drag icon's, 10 the
// list box's), and few keys make pooled widgets come back often.
int PoolKey(uint8_t byte) {
    return static_cast<int8_t>(byte) % 16;
}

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
        widget->Dispose();
        Prune();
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

    // Back to the emptied system, through the toolkit's own operations.
    void Reset() {
        // The target's own work runs out: with no budget left it does nothing, and a delayed
        // call runs in the sixth frame.
        budget = 0;
        for (const dPtr<Work>& work : works)
            root->RemoveFrameLoop(work);
        works.clear();
        root->ClosePopups(nullptr);
        // Menus taken out of the pop-up list without being closed stay where they were made.
        for (const dPtr<dUIMenuComboBox>& menu : menus)
            menu->Dispose();
        menus.clear();
        for (const dPtr<dUIImage>& widget : widgets)
            widget->Dispose();
        widgets.clear();
        root->GetSelf()->DisposeChildren();
        EmptyRecyclePool(*root);
        // The layers an input may have moved, faded or resized.
        for (const dPtr<dUIImage>& layer : {root->GetSelf(), root->GetTopLayer()}) {
            layer->SetHoverFade(false);
            layer->SetAlpha(255, 0);
            layer->SetPosition(0, 0);
        }
        PlatformForFuzzing().DispatchMouse(-1, -1, kSpriteMouseLeftUp);
        PlatformForFuzzing().DispatchMouse(-1, -1, kSpriteMouseMove);
        root->SetSize(800, 600);
        for (int i = 0; i < 6; ++i)
            root->OnFrame();

        // Disposal left nothing behind in the root.
        FUZZ_CHECK(root->GetSelf()->GetChildren()->Count() == 0);
        FUZZ_CHECK(root->GetModalLayer()->GetChildren()->Count() == 0);
        FUZZ_CHECK(root->GetTopLayer()->GetChildren()->Count() == 2);
        FUZZ_CHECK(root->GetPopups()->Count() == 0);
        FUZZ_CHECK(root->GetFrameEvents()->Count() == 0);
        FUZZ_CHECK(root->GetFrameLoops()->Count() == 0);
        FUZZ_CHECK(root->GetFadingRects()->Count() == 0);
        FUZZ_CHECK(!root->GetPendingCall());
        FUZZ_CHECK(!g_tooltipOwner);
        FUZZ_CHECK(!g_currentEditBox);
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
                 PoolKey(static_cast<uint8_t>(m_value >> 16)));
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& s = TheState();
    Input in(data, size);
    g_clock = in.Uint32();
    // Two empty frame steps at the input's clock: the first frame delta is 0, whatever the
    // previous input's clock was.
    s.root->OnFrame();
    s.root->OnFrame();
    s.budget = 2000;
    _dInterface& platform = PlatformForFuzzing();
    for (int ops = 0; ops < 256 && !in.Empty(); ++ops) {
        switch (in.Byte() % 12) {
        case 0: {
            const int code = in.Byte() % 4 == 0 ? in.Number() : static_cast<int8_t>(in.Byte()) % 32;
            const uint8_t parent = in.Byte();
            const bool recyclable = in.Byte() & 1;
            s.Create(code, parent, recyclable, PoolKey(in.Byte()));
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
            s.Frame(kind & 1 ? in.Uint32() : kind);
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
            const uint8_t shape = in.Byte();
            menu->BuildItems(shape & 1 ? "a,b|c,d" : "x", ",", "|");
            // Showing builds the drop list, the dearest thing an input makes; a menu that was
            // never shown is a pop-up all the same.
            if (!(shape & 2))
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
    // Each input frees what it made, so the fuzzer's leak check after an input finds any ring
    // that disposal left.
    s.Reset();
    return 0;
}
