#include "FakePlatform.h"

#include "GetTimer.h"
#include "dBitmapData.h"
#include "dByteArray.h"
#include "dInterface.h"
#include "dSprite.h"
#include "dTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A platform that overrides nothing.
class BarePlatform : public dInterface {};

class DefaultInterface : public ::testing::Test {
protected:
    BarePlatform platform;
    PlatformScope scope{platform};
};

// Counts completions and errors together, so a count of 0 means that the load gave no answer of
// either kind.
class SilentLoad : public dInterface::dLoadFunction {
public:
    void OnComplete(dPtr<dObject>) override { ++calls; }
    void OnError(dPtr<dObject>, int) override { ++calls; }
    int calls{0};
};

class CountingTick : public dInterface::dTimerFunction {
public:
    void OnTimer(dPtr<dObject>, int) override { ++calls; }
    int calls{0};
};

} // namespace

TEST_F(DefaultInterface, EveryOperationAnswersEmptyAndReleasesItsArguments) {
    // One plain object stands in for sprite, bitmap, map, array and timer alike, because the
    // defaults do not look at what they are given.
    dPtr<dObject> o = MakePtr<Probe>();
    dPtr<dRect> clip = MakePtr<dRect>();
    dPtr<dVector<int>> pixels = MakePtr<dVector<int>>();
    dPtr<dInterface::dLoadFunction> load = MakePtr<dInterface::dLoadFunction>();
    dPtr<dInterface::dSpriteFunction> handler = MakePtr<dInterface::dSpriteFunction>();
    dInterface& p = platform;
    const String s("text");

    // The lambdas capture by reference and run in the loop below, so the arguments have to outlive
    // the list. Temporaries made inside a lambda are gone before the counts are read.
    std::vector<std::function<void()>> calls = {
        [&] { EXPECT_TRUE(p.CreateSprite().IsNull()); },
        [&] { p.AddSpriteChild(o, o, 0); },
        [&] { p.SetSpriteBitmap(o, o); },
        [&] { p.SetSpriteMouseHandler(o, handler); },
        [&] { p.SetSpriteEventHandler(o, handler); },
        [&] { EXPECT_FALSE(p.SetSpriteCapture(o, true)); },
        [&] { EXPECT_EQ(p.GetSpriteMouseX(o), 0); },
        [&] { EXPECT_FALSE(p.Reserved2(o, 1)); },
        [&] { EXPECT_TRUE(p.GetSpriteBitmap(o).IsNull()); },
        [&] { p.DrawToSprite(o, o, 0, 0, 1, 1, 0, 0, 1, 1, clip); },
        [&] { p.SetSpriteText(o, 0, s, 0, 0, nullptr, o, 0); },
        [&] { EXPECT_EQ(p.GetSpriteTextSelectionEnd(o), 0); },
        [&] { EXPECT_TRUE(p.CreateBitmap(o, 2, 2, 0).IsNull()); },
        [&] { p.LoadBitmapByName(o, s, load, load, load); },
        [&] { p.LoadBitmapFromBytes(o, o, load, load); },
        [&] { p.DrawBitmap(o, o, 0, 0, 1, 1, 0, 0, 1, 1, clip); },
        [&] { EXPECT_EQ(p.GetBitmapWidth(o), 0); },
        [&] { EXPECT_TRUE(p.GetBitmapRect(o).IsNull()); },
        [&] { EXPECT_TRUE(p.GetBitmapPixels(o, 0, 0, 1, 1).IsNull()); },
        [&] { p.SetBitmapPixels(o, pixels, 0, 0, 1, 1); },
        [&] { EXPECT_TRUE(p.Reserved5(o, 0, 0, 0, 0).IsNull()); },
        [&] { EXPECT_TRUE(p.CreateMap().IsNull()); },
        [&] { EXPECT_TRUE(p.MapGet(o, o, o).IsNull()); },
        [&] { EXPECT_EQ(p.GetMapLength(o), 0); },
        [&] { EXPECT_TRUE(p.CreateByteArray().IsNull()); },
        [&] { EXPECT_EQ(p.ReadInt(o), 0); },
        [&] { EXPECT_EQ(p.ReadDouble(o), 0.0); },
        [&] { EXPECT_TRUE(p.ReadBytes(o, 1).IsNull()); },
        [&] { p.WriteBytes(o, o, 1); },
        [&] { p.LoadBytes(o, s, load, load, load); },
        [&] { EXPECT_TRUE(p.StartTimer(10, MakePtr<CountingTick>()).IsNull()); },
        [&] { p.StopTimer(o); },
        [&] { EXPECT_EQ(p.GetTimer(), 0); },
        [&] { p.Reserved17(o, s, o, o); },
        [&] { EXPECT_TRUE(p.Reserved19().IsNull()); },
        [&] { EXPECT_EQ(p.Reserved21(o, 1, 2), 0); },
        [&] { EXPECT_EQ(p.Reserved28(1.5f), 0.0f); },
        [&] { EXPECT_FALSE(p.Reserved39(o, s, dVector<String>(), dVector<int>(), s)); },
        [&] { EXPECT_EQ(p.Reserved43(o).Count(), 0); },
        [&] { EXPECT_EQ(p.Reserved45(o, dVector<String>(), s, s).Count(), 0); },
        [&] { EXPECT_STREQ(p.Reserved48(o).CStr(), ""); },
    };
    // A count of 1 means that the local pointer is the sole owner again. The index in the message
    // starts at 0, so "call 6" is GetSpriteMouseX; checking after every call names the one that
    // kept a reference.
    for (size_t i = 0; i < calls.size(); ++i) {
        calls[i]();
        EXPECT_EQ(o->RefCount(), 1) << "call " << i;
        EXPECT_EQ(clip->RefCount(), 1) << "call " << i;
        EXPECT_EQ(load->RefCount(), 1) << "call " << i;
        EXPECT_EQ(handler->RefCount(), 1) << "call " << i;
        EXPECT_EQ(pixels->RefCount(), 1) << "call " << i;
    }
}

TEST_F(DefaultInterface, ReservedMapOperationsHandBackTheirObject) {
    dPtr<dObject> map = MakePtr<Probe>();
    dPtr<dObject> x = MakePtr<Probe>();
    // These two return their second argument rather than null, and Reserved11 does not, so callers
    // can see a difference even on a bare platform.
    EXPECT_EQ(platform.Reserved8(map, x), x);
    EXPECT_EQ(platform.Reserved9(map, x), x);
    EXPECT_TRUE(platform.Reserved11(map, x).IsNull());
    EXPECT_EQ(x->RefCount(), 1);
    EXPECT_TRUE(platform.Reserved25(String("keep")).Equals("keep"));
}

TEST_F(DefaultInterface, TextServicesKnowNoCharacters) {
    const String text("abc");
    EXPECT_EQ(platform.StringLength(text), 0);
    // Not found is -1, unlike the other numeric answers, because 0 would mean a match at the
    // start.
    EXPECT_EQ(platform.StringIndexOf(text, String("a"), 0), -1);
    EXPECT_EQ(platform.StringCharCodeAt(text, 0, 0), 0);
    EXPECT_EQ(platform.StringToInt(String("12")), 0);
    EXPECT_EQ(platform.StringToFloat(String("1.5")), 0.0f);
    // String(7) belongs in this list because the text of a number comes from the platform in
    // scope, and this one supplies none.
    for (const String& empty :
         {platform.IntToString(5, 10), platform.FloatToString(1.0f), platform.StringCharAt(text, 0),
          platform.StringFromCharCode(65, 0), String(7), platform.ReadString(nullptr, 1, 0)}) {
        // Both checks are needed: callers may use the text without a null test, so an empty string
        // and a null one are not the same answer.
        EXPECT_FALSE(empty.IsNull());
        EXPECT_STREQ(empty.CStr(), "");
    }
    EXPECT_EQ(GetTimer(), 0);
}

// Uses TEST and not the fixture, so that the platform in scope is the local one with the two
// overrides.
TEST(DefaultInterfaceDerived, LengthFollowsTheCharacterCodes) {
    // Overrides only the character codes (three characters) and the number text.
    class CodesOnly : public dInterface {
    public:
        // Codes exist for indexes 0, 1 and 2, and index 3 gives 0, which ends the count. The
        // length is therefore 3 although "whatever" has eight characters.
        int StringCharCodeAt(const String&, int index, int) override {
            return index >= 0 && index < 3 ? 'x' : 0;
        }
        String IntToString(int value, int) override { return String(std::to_string(value)); }
    } platform;
    // Needed for the "0" checks below, where the number's text has to come from this platform's
    // IntToString.
    PlatformScope scope(platform);
    EXPECT_EQ(platform.StringLength(String("whatever")), 3);
    // The byte-array reads' empty answer is the text of the number 0.
    EXPECT_STREQ(platform.ReadString(nullptr, 0, 0).CStr(), "0");
    EXPECT_STREQ(platform.ReadAllAsString(nullptr).CStr(), "0");
}

TEST_F(DefaultInterface, CallbackDefaultsDoNothing) {
    dPtr<dObject> o = MakePtr<Probe>();
    dPtr<dInterface::dLoadFunction> load = MakePtr<dInterface::dLoadFunction>();
    load->OnComplete(o);
    load->OnProgress(o, 50);
    load->OnError(o, 404);
    dPtr<dInterface::dSpriteFunction> sprite = MakePtr<dInterface::dSpriteFunction>();
    EXPECT_EQ(sprite->OnMouse(o, kSpriteMouseLeftDown, 2, 3), 0);
    EXPECT_EQ(sprite->OnKey(o, kSpriteKey, 2, String("k")), 0);
    EXPECT_EQ(sprite->OnEvent(o, kSpriteEventWheel, 2, 3, o), 0);
    dPtr<CountingTick> tick = MakePtr<CountingTick>();
    tick->Reserved(o, o);
    EXPECT_EQ(o->RefCount(), 1);
}

TEST_F(DefaultInterface, HandlesStillKeepTheirOwnState) {
    dPtr<dSprite> parent = MakePtr<dSprite>();
    dPtr<dSprite> sprite = MakePtr<dSprite>();
    EXPECT_TRUE(sprite->GetImpl().IsNull());
    // Parent, position, size and visibility are read back from the handle itself; the platform
    // object is null and could not have stored them.
    sprite->SetParent(parent, -1);
    sprite->SetPosition(4, 5);
    sprite->SetSize(6, 7);
    sprite->SetVisible(false);
    EXPECT_EQ(sprite->GetParent(), parent);
    EXPECT_EQ(sprite->GetX(), 4);
    EXPECT_EQ(sprite->GetY(), 5);
    EXPECT_EQ(sprite->GetWidth(), 6);
    EXPECT_EQ(sprite->GetHeight(), 7);
    EXPECT_FALSE(sprite->IsVisible());
    // Capture is the platform's decision, so here the answer is false even though the handle asked
    // for true.
    EXPECT_FALSE(sprite->SetCapture(true));
    EXPECT_TRUE(sprite->GetSpriteBitmap().IsNull());

    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>();
    dPtr<SilentLoad> load = MakePtr<SilentLoad>();
    bitmap->Load(String("bk.png"), load, load, load);
    bitmap->Create(3, 3, 0);
    // Create asked for 3 by 3, but the size is read from the platform, which has no bitmap and
    // answers 0.
    EXPECT_EQ(bitmap->GetWidth(), 0);
    EXPECT_EQ(load->calls, 0);
    // Load must also let go of the handle when no callback ever runs.
    EXPECT_EQ(bitmap->RefCount(), 1);

    dPtr<dTimer> timer = MakePtr<dTimer>();
    dPtr<CountingTick> tick = MakePtr<CountingTick>();
    timer->Start(10, 0, tick);
    // The step is 1 even though the platform returned no timer, so a null timer object does not
    // mean that Start was skipped.
    EXPECT_TRUE(timer->GetImpl().IsNull());
    EXPECT_EQ(timer->GetStep(), 1);
    timer->Stop();
    EXPECT_EQ(tick->RefCount(), 1); // the tick wrapper that held it went with the null timer

    dPtr<dByteArray> bytes = MakePtr<dByteArray>();
    // Clone sets the order, writes and rewinds on null objects here, and still has to return a
    // usable handle.
    EXPECT_EQ(bytes->Clone()->GetLength(), 0);
    EXPECT_EQ(bytes->RefCount(), 1);
}
