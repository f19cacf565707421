/*
 * Tests the way from an image name to a bitmap's pixels: the table lookup, the platform's load
 * with its three callbacks, and the bitmap's own PNG loading. The fixture gives each test a bitmap
 * with known pixels, so a failed load can be told from one that changed something. Recorders stand
 * in for the callbacks and log what reached them. The last test skips the lookup and feeds PNG
 * bytes built in memory straight to the bitmap.
 */
#include "EmbeddedFiles.h"
#include "PngFileBuilder.h"
#include "_dBitmapData.h"
#include "_dInterface.h"
#include "_dPngDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call a load makes, with the argument it was given.
class LoadRecorder : public dInterface::dLoadFunction {
public:
    void OnComplete(dPtr<dObject> loaded) override {
        calls.push_back("complete");
        argumentWasNull = loaded.IsNull();
    }
    void OnProgress(dPtr<dObject>, int progress) override {
        calls.push_back("progress " + std::to_string(progress));
    }
    void OnError(dPtr<dObject> object, int code) override {
        calls.push_back("error " + std::to_string(code));
        argumentWasNull = object.IsNull();
    }

    std::vector<std::string> calls;
    // Starts false, so a true value shows that a complete or error call arrived and carried a null
    // object; progress calls leave it alone.
    bool argumentWasNull{false};
};

// One recorder for each callback slot, so a call that goes to the wrong slot shows up in the wrong
// log.
struct Load {
    dPtr<LoadRecorder> onLoad = MakePtr<LoadRecorder>();
    dPtr<LoadRecorder> progress = MakePtr<LoadRecorder>();
    dPtr<LoadRecorder> onError = MakePtr<LoadRecorder>();
};

class ImageLoading : public ::testing::Test {
protected:
    // A bitmap that already shows something, so that a failed load can be seen to keep it.
    dPtr<_dBitmapData> MakeBitmap() {
        dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
        // KeepsItsPixels repeats this size and colour; change them together.
        bitmap->Resize(3, 2, 0x12345678u);
        return bitmap;
    }
    void LoadInto(const dPtr<_dBitmapData>& bitmap, const String& name, Load& load) {
        platform.LoadBitmapByName(bitmap, name, load.onLoad, load.progress, load.onError);
    }
    static bool KeepsItsPixels(const _dBitmapData& bitmap) {
        // The size and HasPixels are checked first, so the loop below reads 3 * 2 = 6 pixels that
        // exist.
        if (bitmap.GetWidth() != 3 || bitmap.GetHeight() != 2 || !bitmap.HasPixels())
            return false;
        for (int i = 0; i < 6; ++i)
            if (bitmap.GetPixels()[i] != 0x12345678u)
                return false;
        return true;
    }

    _dInterface platform;
};

} // namespace

TEST(FindEmbeddedFile, IgnoresAsciiCaseOnly) {
    uint32_t size = 0;
    const unsigned char* bk = FindEmbeddedFile("bk.png", &size);
    ASSERT_NE(bk, nullptr);
    // Compares addresses, not contents: the lookup must hand out the table's own data rather than
    // a copy.
    EXPECT_EQ(bk, g_embeddedFiles[0].data);
    EXPECT_EQ(size, g_embeddedFiles[0].size);

    uint32_t upperSize = 0;
    EXPECT_EQ(FindEmbeddedFile("BK.PNG", &upperSize), bk);
    EXPECT_EQ(upperSize, size);
    // btn_09.png is entry 32 counting from 0, so adding or removing an image before it shifts this
    // index.
    EXPECT_EQ(FindEmbeddedFile("Btn_09.Png", &size), g_embeddedFiles[32].data);

    // Only a whole name matches: a folder in front, a trailing space, a lost extension or a
    // missing last letter all fail.
    for (const char* missing : {"skin/bk.png", "bk.png ", "bk", "", "btn_12.png", "bk.pn"}) {
        // An arbitrary marker; a failed lookup must leave the caller's size as it was.
        uint32_t untouched = 77;
        EXPECT_EQ(FindEmbeddedFile(missing, &untouched), nullptr) << missing;
        EXPECT_EQ(untouched, 77u) << missing;
    }
    EXPECT_EQ(FindEmbeddedFile(nullptr, &size), nullptr);
}

TEST_F(ImageLoading, LoadsByNameAndCompletesBeforeReturning) {
    dPtr<_dBitmapData> bitmap = MakeBitmap();
    Load load;
    LoadInto(bitmap, "bk.png", load);
    // Checked straight after the call with no waiting, so the callback must have run inside
    // LoadBitmapByName.
    EXPECT_EQ(load.onLoad->calls, std::vector<std::string>{"complete"});
    EXPECT_TRUE(load.onLoad->argumentWasNull);
    EXPECT_TRUE(load.progress->calls.empty());
    EXPECT_TRUE(load.onError->calls.empty());
    EXPECT_EQ(bitmap->GetWidth(), 1379);
    EXPECT_EQ(bitmap->GetHeight(), 702);
    EXPECT_TRUE(bitmap->OwnsPixels());
}

TEST_F(ImageLoading, MissingNamesReport404AndKeepTheBitmap) {
    // The last two names are a default-constructed String and one made from empty text; both must
    // end in the same 404 as an unknown name.
    for (const String& name : {String("btn_12.png"), String("btnon_12.png"), String("skin/bk.png"),
                               String(), String("")}) {
        dPtr<_dBitmapData> bitmap = MakeBitmap();
        Load load;
        LoadInto(bitmap, name, load);
        EXPECT_EQ(load.onError->calls, std::vector<std::string>{"error 404"}) << name.CStr();
        EXPECT_TRUE(load.onError->argumentWasNull);
        EXPECT_TRUE(load.onLoad->calls.empty());
        EXPECT_TRUE(KeepsItsPixels(*bitmap)) << name.CStr();
    }

    // Without callbacks nothing is called and nothing changes.
    dPtr<_dBitmapData> bitmap = MakeBitmap();
    platform.LoadBitmapByName(bitmap, "btn_12.png", nullptr, nullptr, nullptr);
    // This name exists, so the load goes ahead even with no callbacks and the width changes from 3
    // to 182.
    platform.LoadBitmapByName(bitmap, "bk1.png", nullptr, nullptr, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 182);
}

TEST_F(ImageLoading, ASecondImageReplacesSizeAndPixels) {
    dPtr<_dBitmapData> bitmap = MakeBitmap();
    Load first, second;
    LoadInto(bitmap, "btnc.png", first);
    ASSERT_EQ(bitmap->GetWidth(), 31);
    // Copied out now, because the next load replaces the pixels it comes from.
    const uint32_t btncCorner = bitmap->GetPixels()[0];
    // The upper-case name also takes the case-insensitive lookup through the whole load.
    LoadInto(bitmap, "BTNCLOSE.png", second);
    EXPECT_EQ(second.onLoad->calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(bitmap->GetWidth(), 24);
    EXPECT_EQ(bitmap->GetHeight(), 30);

    // Decodes the same file separately, so the bitmap's array can be checked pixel by pixel at
    // index row * 24 + column.
    _dPngDecoder decoder;
    uint32_t size = 0;
    const unsigned char* file = FindEmbeddedFile("btnclose.png", &size);
    ASSERT_TRUE(decoder.Decode(file, size));
    for (int32_t row = 0; row < 30; ++row)
        for (int32_t column = 0; column < 24; ++column)
            ASSERT_EQ(bitmap->GetPixels()[row * 24 + column], decoder.GetPixel(column, row));
    EXPECT_EQ(btncCorner >> 24, 0xFFu); // RGB: opaque
}

// The image data is decoded straight into the array the bitmap takes over, so a file that fails
// after its pixels were decoded (a later unusable IHDR) must still leave the bitmap as it was;
// one that decodes gives the decoder's pixels, 0 x 0 without a header.
TEST_F(ImageLoading, LoadingBytesReplacesThePixelsOnlyWhenTheFileDecodes) {
    using namespace pngtest;
    // Two rows of seven bytes: a filter byte of 0 (no filter), then two RGB pixels. The first
    // row's 1, 2, 3 becomes 0xFF010203, with the alpha filled in as opaque.
    const Bytes rows = {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12};
    Bytes good = Signature();
    AppendChunk(good, "IHDR", Ihdr(2, 2, 8, 2));
    AppendChunk(good, "IDAT", Compress(rows));
    // Copied before IEND is added, so both files share the header and image data, and the failing
    // one differs only in what follows.
    Bytes failing = good;
    AppendChunk(failing, "tEXt", {'a', 0, 'b'});
    // A width of 0 is what makes this second header unusable.
    AppendChunk(failing, "IHDR", Ihdr(0, 2, 8, 2));
    AppendChunk(good, "IEND", {});

    dPtr<_dBitmapData> bitmap = MakeBitmap();
    EXPECT_FALSE(bitmap->LoadPng(failing.data(), uint32_t(failing.size())));
    EXPECT_TRUE(KeepsItsPixels(*bitmap));

    ASSERT_TRUE(bitmap->LoadPng(good.data(), uint32_t(good.size())));
    ASSERT_EQ(bitmap->GetWidth(), 2);
    const _dBitmapData& loaded = *bitmap;
    EXPECT_EQ(std::vector<uint32_t>(loaded.GetPixels(), loaded.GetPixels() + 4),
              (std::vector<uint32_t>{0xFF010203u, 0xFF040506u, 0xFF070809u, 0xFF0A0B0Cu}));

    // A bare signature counts as a successful load, so here the 2 x 2 image is replaced by an
    // empty one instead of being kept.
    const Bytes headerless = Signature();
    ASSERT_TRUE(bitmap->LoadPng(headerless.data(), uint32_t(headerless.size())));
    EXPECT_EQ(bitmap->GetWidth(), 0);
    EXPECT_FALSE(bitmap->HasPixels());
}
