#pragma once

#include "RecordingListener.h"
#include "SystemClock.h"
#include "_dInterface.h"
#include "_dTimer.h"
#include "dUIEditBox.h"
#include "dUIImage.h"
#include "dUIImageRoot.h"
#include "dUISystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A real dUISystem over a real platform drawing into an in-memory back buffer, a fake clock, the
// root's frame timer ticked by hand and the mouse driven through the platform's dispatch.
//
// System and root hold each other for the program's life, so every system a test builds stays
// reachable to the end of the process (KeptSystems): the leak check then reports exactly what
// the toolkit failed to free, such as widgets that were disposed but still hold each other.
// Widgets a test makes outside the root hold their parts until it disposes them.
//
// The platform is a template parameter so tests can put a platform with more services under the
// same fixture (CellTextFixture.h); UiSystemFixture runs over the real one.
template <class Platform> class BasicUiSystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous = g_interface;
        g_interface = &platform;
        platform.Init();
        SetPlatformClockSource([this] { return clock; });
        Build(800, 600, "");
    }
    void TearDown() override {
        // The program-wide references would outlive this platform.
        g_currentEditBox = nullptr;
        g_tooltipOwner = nullptr;
        system = nullptr;
        root = nullptr;
        SetPlatformClockSource({});
        g_interface = previous;
    }

    // Rebuilds the system at w x h with this skin atlas text and image loader (Build runs once
    // in SetUp, without a loader).
    void Build(int w, int h, const char* skinText, dPtr<dUIImageLoader> loader = nullptr) {
        pixels.assign(static_cast<size_t>(w) * h, 0u);
        width = w;
        height = h;
        platform.Resize(pixels.data(), w, h);
        timersBefore = platform.GetTimers().size();
        system = MakePtr<dUISystem>(w, h, String(skinText), std::move(loader));
        KeptSystems().push_back(system);
        root = system->GetRoot();
        frameTimer = platform.GetTimers().back();
    }

    dPtr<dUIImage> MainLayer() { return system->GetLayer(0); }

    // ---- Clock and frames ---------------------------------------------------------------------
    void SetClock(uint32_t ms) { clock = ms; }
    void Advance(uint32_t ms) { clock += ms; }
    // Advances the clock, then runs one frame step through the root's recorded timer.
    void Frame(uint32_t ms) {
        Advance(ms);
        ASSERT_FALSE(frameTimer->IsStopped());
        frameTimer->GetCallback()->OnTimer(frameTimer.Cast<dObject>(), 0);
    }
    // Ticks every other running timer once (flashing widgets).
    void TickWidgetTimers() {
        std::vector<dPtr<_dTimer>> timers = platform.GetTimers();
        for (const dPtr<_dTimer>& t : timers)
            if (t != frameTimer && !t->IsStopped() && t->GetCallback())
                t->GetCallback()->OnTimer(t.Cast<dObject>(), 0);
    }

    // ---- Mouse, in window coordinates ---------------------------------------------------------
    bool Move(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseMove); }
    bool Press(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseLeftDown); }
    bool Release(int x, int y) { return platform.DispatchMouse(x, y, kSpriteMouseLeftUp); }
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }

    // ---- Pixels (premultiplied, as the window is presented) ------------------------------------
    void Render() {
        platform.Update(MakePtr<dRect>(0, 0, width, height));
        platform.Render();
    }
    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    static std::vector<dPtr<dUISystem>>& KeptSystems() {
        static auto* kept = new std::vector<dPtr<dUISystem>>();
        return *kept;
    }

    Platform platform;
    dInterface* previous{nullptr};
    uint32_t clock{1000};
    std::vector<uint32_t> pixels;
    int width{0};
    int height{0};
    size_t timersBefore{0};
    dPtr<dUISystem> system;
    dPtr<dUIImageRoot> root;
    dPtr<_dTimer> frameTimer;
};

class UiSystemFixture : public BasicUiSystemFixture<_dInterface> {};
