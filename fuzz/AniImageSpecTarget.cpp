// The animated image box on random image lists and frame steps. Input: one byte of frame interval,
// one of options, a count of frame steps and their deltas, then the image list.
// The frames made follow the box's rule (a sheet "name,cols,rows" makes cols x max(rows, 1)
// frames, any other list one frame per part; more than 4096 make none), exactly frame 0 shows
// after the list is set, and at most one frame shows after every step.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PlatformForFuzzing.h"
#include "SystemClock.h"
#include "_dTimer.h"
#include "dUIAniImageBox.h"
#include "dUIAniImageBoxObj.h"
#include "dUIConfig.h"
#include "dUIImageLoader.h"
#include "dUIImageRoot.h"
#include "dUISystem.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Every image loads at once as a small bitmap whose size follows its name, or fails when the
// name starts with "x"; no file is decoded.
class InstantLoader : public dUIImageLoader {
public:
    void Load(dPtr<dBitmapData> bitmap, String name, dPtr<dInterface::dLoadFunction> onComplete,
              dPtr<dInterface::dLoadFunction> onError) override {
        const std::string text = name.CStr();
        if (!text.empty() && text[0] == 'x') {
            onError->OnError(nullptr, 404);
            return;
        }
        const int side = 1 + int(text.size() % 29);
        bitmap->Create(side, side + 3, int(0xFF336699u));
        onComplete->OnComplete(nullptr);
    }
};

uint32_t g_clock = 1000;

struct World {
    dPtr<dUISystem> system;
    dPtr<_dTimer> frameTimer;
};

// One system for the whole run: system and root hold each other by design.
World& TheWorld() {
    static World world = [] {
        _dInterface& platform = PlatformForFuzzing();
        SetPlatformClockSource([] { return g_clock; });
        World w;
        w.system = MakePtr<dUISystem>(800, 600, String(""), MakePtr<InstantLoader>());
        w.frameTimer = platform.GetTimers().back();
        return w;
    }();
    return world;
}

bool IsCount(const String& part) {
    return part.IndexOf(String(".")) < 0 && part.ToInt() > 0;
}

int VisibleFrames(const dPtr<dUIAniImageBox>& box) {
    int shown = 0;
    const dPtr<dVector<dPtr<dUIAniImageBox::dUIAniImageBoxObj>>> frames = box->GetFrames();
    for (int i = 0; i < frames->Count(); ++i)
        shown += frames->At(i)->IsVisible() ? 1 : 0;
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    FuzzInput in(data, size);
    const int interval = in.SignedByte() * 4;
    const uint8_t options = in.Byte();
    const int steps = in.Byte() % 32;
    uint8_t deltas[32] = {};
    for (int i = 0; i < steps; ++i)
        deltas[i] = in.Byte();
    const std::string spec = in.Rest();

    const dPtr<dUIImageRoot> root = world.system->GetRoot();
    root->GetConfig()->frameInterval = interval;
    dPtr<dUIAniImageBox> box = MakePtr<dUIAniImageBox>(world.system->GetLayer(0));
    root->GetConfig()->frameInterval = 100;
    box->SetHoverEvents(options & 1);
    if (options & 2)
        box->SetSize(options >> 2, options >> 3);
    if (options & 4)
        box->SetVisible(false);

    const String text(spec);
    box->SetImage(text);
    const dPtr<dVector<String>> parts = box->SplitBy(text, -1, ",", true);
    const int n = parts->Count();
    const int64_t cols = n >= 2 && IsCount(parts->At(1)) ? parts->At(1).ToInt() : 0;
    const int64_t rows = n >= 3 && IsCount(parts->At(2)) ? parts->At(2).ToInt() : 0;
    int64_t expected = cols > 0 ? cols * std::max<int64_t>(rows, 1) : n;
    if (expected > dUIAniImageBox::kMaxFrames)
        expected = 0;
    FUZZ_CHECK(box->GetFrames()->Count() == expected);
    if (expected > 0) {
        FUZZ_CHECK(VisibleFrames(box) == 1);
        FUZZ_CHECK(box->GetFrames()->At(0)->IsVisible());
    }

    for (int i = 0; i < steps; ++i) {
        if (deltas[i] == 255)
            box->SetVisible(!box->IsVisible());
        g_clock += deltas[i];
        world.frameTimer->GetCallback()->OnTimer(world.frameTimer.Cast<dObject>(), 0);
        FUZZ_CHECK(VisibleFrames(box) <= 1);
        FUZZ_CHECK(box->GetCurrentFrame() >= 0);
        FUZZ_CHECK(box->GetFrames()->Count() == 0 ||
                   box->GetCurrentFrame() < box->GetFrames()->Count());
    }
    box->Dispose();
    return 0;
}
