#pragma once

#include "RecordingListener.h"
#include "SystemClock.h"
#include "_dBitmapData.h"
#include "_dInterface.h"
#include "_dSprite.h"
#include "_dTimer.h"
#include "dUIImage.h"
#include "dUIImageBitmapData.h"
#include "dUIImageRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The real platform, except that image loads by name are counted and can be held back: while
// `holding` is set, each load waits with its callbacks until ReleaseLoads runs it as the
// platform would.
class HoldingPlatform : public _dInterface {
public:
    void LoadBitmapByName(dPtr<dObject> bitmap, String name, dPtr<dLoadFunction> onComplete,
                          dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) override {
        ++loads;
        if (!holding) {
            _dInterface::LoadBitmapByName(bitmap, name, onComplete, onProgress, onError);
            return;
        }
        held.push_back({bitmap, name, onComplete, onProgress, onError});
    }
    void ReleaseLoads() {
        std::vector<Load> loads;
        loads.swap(held);
        for (const Load& l : loads)
            _dInterface::LoadBitmapByName(l.bitmap, l.name, l.onComplete, l.onProgress, l.onError);
    }

    struct Load {
        dPtr<dObject> bitmap;
        String name;
        dPtr<dLoadFunction> onComplete, onProgress, onError;
    };
    bool holding{false};
    std::vector<Load> held;
    int loads{0};
};

// Widgets without a root on a fresh platform over an 800 x 600 in-memory window, with a clock
// the test sets and the started timers ticked by hand. Every widget made through the fixture is
// disposed at the end, so the leak check sees what the toolkit itself fails to free.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override {
        previous = g_interface;
        g_interface = &platform;
        platform.Init();
        platform.Resize(window.data(), kWidth, kHeight);
        SetPlatformClockSource([this] { return clock; });
    }
    void TearDown() override {
        for (const dPtr<dUIImage>& w : made)
            w->Dispose();
        made.clear();
        platform.held.clear();
        // The program-wide reference would outlive this platform.
        g_tooltipOwner = nullptr;
        SetPlatformClockSource({});
        g_interface = previous;
    }

    // A widget of class W under `parent`; without one it is a top widget whose sprite lies
    // directly under the platform's root.
    template <class W = dUIImage> dPtr<W> Make(dPtr<dUIImage> parent = nullptr) {
        dPtr<W> w = MakePtr<W>(parent);
        if (!parent)
            w->SetParent(nullptr, -1);
        made.push_back(w);
        return w;
    }
    template <class W = dUIImage>
    dPtr<W> Make(dPtr<dUIImage> parent, int x, int y, int width, int height) {
        dPtr<W> w = Make<W>(parent);
        w->SetPosition(x, y);
        w->SetSize(width, height);
        return w;
    }
    dPtr<RecordingListener> Listen(const dPtr<dUIImage>& w) {
        dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
        w->SetEventListener(listener);
        return listener;
    }

    // ---- Platform views ------------------------------------------------------------------------
    static _dSprite* SpriteOf(const dPtr<dUIImage>& w) { return _dSprite::From(w->GetImpl()); }
    static _dBitmapData* PixelsOf(const dPtr<dBitmapData>& b) {
        return _dBitmapData::From(b->GetImpl());
    }
    // The widgets whose sprites lie under w's sprite, bottom first (nullptr for a stranger).
    static std::vector<dUIImage*> SpriteChildren(const dPtr<dUIImage>& w,
                                                 const std::vector<dPtr<dUIImage>>& known) {
        std::vector<dUIImage*> out;
        for (const dPtr<_dSprite>& s : SpriteOf(w)->GetChildren()) {
            dUIImage* found = nullptr;
            for (const dPtr<dUIImage>& k : known)
                if (SpriteOf(k) == s.Get())
                    found = k.Get();
            out.push_back(found);
        }
        return out;
    }
    static std::vector<dUIImage*> Children(const dPtr<dUIImage>& w) {
        std::vector<dUIImage*> out;
        const dPtr<dVector<dPtr<dUIImage>>> children = w->GetChildren();
        for (int i = 0; i < children->Count(); ++i)
            out.push_back(children->At(i).Get());
        return out;
    }

    // ---- Mouse, in window coordinates, through the platform's dispatch
    // ---------------------------
    bool Move(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseMove); }
    bool Press(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseLeftDown); }
    bool Release(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseLeftUp); }
    // A move delivered to w's installed move handler, in w's coordinates.
    int MoveHandlerMove(const dPtr<dUIImage>& w, int x, int y) {
        const dPtr<dInterface::dSpriteFunction> handler = SpriteOf(w)->GetMoveHandler();
        return handler ? handler->OnMouse(nullptr, kSpriteMouseMove, x, y) : -1;
    }

    // ---- Timers --------------------------------------------------------------------------------
    // Ticks every running timer once.
    void TickTimers() {
        const std::vector<dPtr<_dTimer>> timers = platform.GetTimers();
        for (const dPtr<_dTimer>& t : timers)
            if (!t->IsStopped() && t->GetCallback())
                t->GetCallback()->OnTimer(t.Cast<dObject>(), 0);
    }
    int RunningTimers() const {
        int n = 0;
        for (const dPtr<_dTimer>& t : platform.GetTimers())
            n += t->IsStopped() ? 0 : 1;
        return n;
    }

    // ---- Pixels --------------------------------------------------------------------------------
    // Repaints the whole window; its pixels are premultiplied, as the window is presented.
    void Render() {
        platform.Update(MakePtr<dRect>(0, 0, kWidth, kHeight));
        platform.Render();
    }
    uint32_t Pixel(int x, int y) const { return window[size_t(y) * kWidth + size_t(x)]; }

    HoldingPlatform platform;
    dInterface* previous{nullptr};
    std::vector<uint32_t> window = std::vector<uint32_t>(size_t(kWidth) * kHeight, 0u);
    uint32_t clock{1000};
    std::vector<dPtr<dUIImage>> made;
};
