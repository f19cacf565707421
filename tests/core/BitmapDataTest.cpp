/*
 * Checks the bitmap handle against a fake platform that records calls as text, so a test compares
 * strings such as "FillBitmap(b1, 7)" instead of pixels. The fixture puts the fake in scope before
 * a handle is made, because making one already asks the platform for a bitmap. Names like b1 and
 * b2 follow creation order, so the order of the MakePtr lines is part of what the tests expect.
 * Loads are answered before the call returns, and reference counts are compared afterwards to show
 * that nothing kept a handle or callback alive.
 */
#include "FakePlatform.h"

#include "dBitmapData.h"
#include "dByteArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BitmapDataTest : public ::testing::Test {
protected:
    FakePlatform platform;
    // Must stay below platform: members are built in declaration order and destroyed in reverse,
    // so the scope ends while the platform still exists.
    PlatformScope scope{platform};
};

// Records what a load reports.
class LoadRecorder : public dInterface::dLoadFunction {
public:
    void OnComplete(dPtr<dObject> loaded) override {
        ++completions;
        last = loaded;
    }
    void OnError(dPtr<dObject>, int code) override { errors.push_back(code); }
    int completions{0};
    dPtr<dObject> last;
    std::vector<int> errors;
};

} // namespace

TEST_F(BitmapDataTest, NewHandleHasAnEmptyBitmapOfItsOwn) {
    dPtr<dBitmapData> a = MakePtr<dBitmapData>();
    dPtr<dBitmapData> b = MakePtr<dBitmapData>();
    EXPECT_EQ(platform.log[0], "CreateBitmap(null, 0, 0, 0)");
    EXPECT_NE(a->GetImpl(), b->GetImpl());
    EXPECT_EQ(a->GetWidth(), 0);
    EXPECT_EQ(a->GetHeight(), 0);
}

TEST_F(BitmapDataTest, CreateResizesInPlaceAndSharedHandlesSeeIt) {
    dPtr<dBitmapData> a = MakePtr<dBitmapData>();
    dPtr<dBitmapData> shared = MakePtr<dBitmapData>();
    const dPtr<dObject> impl = a->GetImpl();
    shared->Assign(a);
    EXPECT_EQ(shared->GetImpl(), impl);

    // As an int this colour is negative, -16711936, and the log holds that decimal text.
    a->Create(10, 4, static_cast<int>(0xFF00FF00u));
    EXPECT_EQ(a->GetImpl(), impl);
    EXPECT_EQ(platform.LastCall(),
              "CreateBitmap(b1, 10, 4, " + std::to_string(static_cast<int>(0xFF00FF00u)) + ")");
    // The fake resizes the bitmap it is given and returns the same object, so the second handle
    // sees 10 by 4 without being told.
    EXPECT_EQ(shared->GetWidth(), 10);
    EXPECT_EQ(shared->GetHeight(), 4);

    // Assigning a handle to itself or assigning null must leave its bitmap in place.
    a->Assign(a);
    a->Assign(nullptr);
    EXPECT_EQ(a->GetImpl(), impl);
    EXPECT_EQ(a->RefCount(), 1);
}

TEST_F(BitmapDataTest, LoadTellsTheCallerWithTheHandle) {
    platform.images.insert("bk.png");
    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>();
    dPtr<LoadRecorder> recorder = MakePtr<LoadRecorder>();
    bitmap->Load(String("bk.png"), recorder, nullptr, recorder);
    EXPECT_EQ(recorder->completions, 1);
    // The fake completes with a null object, so this equality shows that the handle puts itself in
    // before the caller hears of it.
    EXPECT_EQ(recorder->last, bitmap);
    EXPECT_TRUE(recorder->errors.empty());

    bitmap->Load(String("missing.png"), recorder, nullptr, recorder);
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_EQ(recorder->errors, std::vector<int>{404});

    bitmap->Load(String("bk.png"), nullptr, nullptr, nullptr); // nobody to tell
    // The recorder still holds the bitmap from the first load; without this release the count
    // below would be 2.
    recorder->last.Release();
    EXPECT_EQ(bitmap->RefCount(), 1);
    EXPECT_EQ(recorder->RefCount(), 1);

    // The fake completes a load from bytes whatever the array holds, so an empty one will do.
    bitmap->LoadFromBytes(MakePtr<dByteArray>(), recorder, nullptr);
    EXPECT_EQ(recorder->completions, 2);
    EXPECT_EQ(recorder->last, bitmap);
}

TEST_F(BitmapDataTest, LoadIntoAnUnheldHandleIsAnError) {
#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST && !defined(_WIN32)
    platform.images.insert("bk.png");
    EXPECT_DEATH(
        {
            dBitmapData* unheld = new dBitmapData();
            unheld->Load(String("bk.png"), nullptr, nullptr, nullptr);
        },
        "hold the bitmap");
#else
    GTEST_SKIP() << "debug assertions only";
#endif
}

TEST_F(BitmapDataTest, OperationsForwardWithThePlatformBitmapFirst) {
    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>(); // b1
    dPtr<dBitmapData> source = MakePtr<dBitmapData>(); // b2
    dPtr<dRect> clip = MakePtr<dRect>();
    dPtr<dVector<int>> pixels = MakePtr<dVector<int>>();
    // Handles are unwrapped to b1 and b2, while clip and pixels print as obj because they are not
    // the fake's own objects. Reserved6 also prints obj for source: there the handle itself is
    // passed on, not its bitmap.
    ExpectForwarded(
        platform,
        {
            {[&] { bitmap->Fill(7); }, "FillBitmap(b1, 7)"},
            {[&] { bitmap->DrawTextLine(1, String("t"), 2, 3, nullptr, clip); },
             "DrawBitmapText(b1, 1, 't', 2, 3, null, obj)"},
            {[&] { bitmap->Draw(source, 1, 2, 3, 4, 5, 6, 7, 8, clip); },
             "DrawBitmap(b1, b2, 1, 2, 3, 4, 5, 6, 7, 8, obj)"},
            {[&] { bitmap->DrawRotated(source, 0.5f, true, false); },
             "DrawBitmapRotated(b1, b2, 0.5, true, false)"},
            {[&] { bitmap->Reserved4(source, 1, 2); }, "Reserved4(b1, b2, 1, 2)"},
            {[&] { EXPECT_EQ(bitmap->GetPixels()->Count(), 0); },
             "GetBitmapPixels(b1, 0, 0, 0, 0)"},
            {[&] { bitmap->GetPixels(1, 2, 3, 4); }, "GetBitmapPixels(b1, 1, 2, 3, 4)"},
            {[&] { bitmap->SetPixels(pixels); }, "SetBitmapPixels(b1, obj, 0, 0, 0, 0)"},
            {[&] { bitmap->SetPixels(pixels, 1, 2, 3, 4); },
             "SetBitmapPixels(b1, obj, 1, 2, 3, 4)"},
            {[&] { bitmap->Reserved5(); }, "Reserved5(b1, 0, 0, 0, 0)"},
            {[&] { bitmap->Reserved5(1, 2, 3, 4); }, "Reserved5(b1, 1, 2, 3, 4)"},
            {[&] { bitmap->Reserved6(source, 1, 2, 3, 4); }, "Reserved6(b1, obj, 1, 2, 3, 4)"},
            {[&] { EXPECT_EQ(bitmap->GetRect()->Width(), 0); }, "GetBitmapRect(b1)"},
            {[&] { bitmap->ApplyColorTransform(1, 2, 3, 4); },
             "ApplyBitmapColorTransform(b1, 1, 2, 3, 4)"},
        },
        {source.Get(), clip.Get(), pixels.Get()});
}

TEST_F(BitmapDataTest, DrawingWithoutASourceReachesNothing) {
    dPtr<dBitmapData> bitmap = MakePtr<dBitmapData>();
    dPtr<dBitmapData> hollow = MakePtr<dBitmapData>();
    hollow->SetImpl(nullptr);
    dPtr<dRect> clip = MakePtr<dRect>();
    // Making the two handles has already logged CreateBitmap calls, which would make the emptiness
    // check below fail.
    platform.log.clear();
    bitmap->Draw(hollow, 0, 0, 1, 1, 0, 0, 1, 1, clip);
    bitmap->Draw(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, clip);
    bitmap->DrawRotated(nullptr, 1.0f, false, false);
    bitmap->Reserved4(nullptr, 0, 0);
    EXPECT_TRUE(platform.log.empty());
    EXPECT_EQ(hollow->RefCount(), 1);
    EXPECT_EQ(clip->RefCount(), 1);
}
