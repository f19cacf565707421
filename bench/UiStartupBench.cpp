// Start-up of the widget toolkit: building dUISystem at the launcher's size (empty atlas: the
// root, its layers, drag icon, hidden edit box, modal layer and timer) against attaching as many
// plain platform sprites as the system has widgets, on a fresh platform each time.
//
// The toolkit's objects hold each other by design and are never freed, so both run a fixed
// number of iterations: the memory a run keeps stays bounded.
#include "BenchCheck.h"
#include "_dInterface.h"
#include "dUIImageRoot.h"
#include "dUISystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1379;
constexpr int kHeight = 702;
constexpr int kIterations = 300;

int CountWidgets(const dPtr<dUIImage>& widget) {
    int count = 1;
    dPtr<dVector<dPtr<dUIImage>>> children = widget->GetChildren();
    for (int i = 0; i < children->Count(); ++i)
        count += CountWidgets(children->At(i));
    return count;
}

// A platform of its own, installed while it lives.
class FreshPlatform {
public:
    FreshPlatform() : previous(g_interface) {
        g_interface = &platform;
        platform.Init();
    }
    ~FreshPlatform() { g_interface = previous; }

    _dInterface platform;

private:
    dInterface* previous;
};

int SystemWidgetCount() {
    static const int count = [] {
        FreshPlatform fresh;
        dPtr<dUISystem> system = MakePtr<dUISystem>(kWidth, kHeight, String(""), nullptr);
        return CountWidgets(system->GetRoot());
    }();
    return count;
}

void BM_UiSystemStartup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshPlatform>();
        state.ResumeTiming();
        dPtr<dUISystem> system = MakePtr<dUISystem>(kWidth, kHeight, String(""), nullptr);
        benchmark::DoNotOptimize(system.Get());
        state.PauseTiming();
        system = nullptr;
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["widgets"] = SystemWidgetCount();
}
BENCHMARK(BM_UiSystemStartup)->Iterations(kIterations);

void BM_PlainSprites(benchmark::State& state) {
    const int count = SystemWidgetCount();
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshPlatform>();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            dPtr<dObject> sprite = fresh->platform.CreateSprite();
            fresh->platform.AddSpriteChild(sprite, nullptr, -1);
        }
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["sprites"] = count;
}
BENCHMARK(BM_PlainSprites)->Iterations(kIterations);

std::string CheckStartup() {
    FreshPlatform fresh;
    dPtr<dUISystem> system = MakePtr<dUISystem>(kWidth, kHeight, String(""), nullptr);
    dPtr<dUIImageRoot> root = system->GetRoot();
    const bool sized = root->GetWidth() == kWidth && root->GetHeight() == kHeight &&
                       root->GetSelf()->GetWidth() == kWidth;
    return std::string(sized ? "ok" : "root not at 1379 x 702") + ", " +
           std::to_string(SystemWidgetCount()) + " widgets";
}
const BenchCheck startupCheck("UI start-up", CheckStartup);

} // namespace
