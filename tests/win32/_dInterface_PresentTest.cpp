/*
 * Runs PresentWindowBuffer on real hidden windows and checks what it leaves behind: the layered
 * style, the object selected in the memory DC, and the pixels. The function takes no arguments and
 * finds its buffer through g_windowBuffer, so BoundBuffer sets that pointer for one test. Recreate
 * has to come before a presentation that is to do anything, since it makes the DIB.
 */
#include "TestWindow.h"
#include "_dInterface.h"
#include "_dWindowBuffer.h"

#include <gtest/gtest.h>

namespace {

bool IsLayered(HWND window) {
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

// Binds a buffer as the one the presentation shows, for one test.
class BoundBuffer {
public:
    // The pointer is global, so two of these must not overlap: the first one destroyed would
    // unbind the other.
    explicit BoundBuffer(HWND window) : buffer(window) { g_windowBuffer = &buffer; }
    // This body runs before the member `buffer` is destroyed, so the global never points at a dead
    // buffer.
    ~BoundBuffer() { g_windowBuffer = nullptr; }
    _dWindowBuffer buffer;
};

} // namespace

TEST(PresentWindowBuffer, FirstPresentationMakesTheWindowLayeredAndLaterOnesLeaveTheStyle) {
    TestWindow window(300, 200);
    BoundBuffer bound(window.Handle());
    bound.buffer.Recreate();
    ASSERT_FALSE(IsLayered(window.Handle()));

    PresentWindowBuffer();
    EXPECT_TRUE(IsLayered(window.Handle()));
    EXPECT_EQ(window.ExStyleChanges(), 1);

    PresentWindowBuffer();
    PresentWindowBuffer();
    EXPECT_TRUE(IsLayered(window.Handle()));
    // Still 1 after three presentations: only the first may write the style.
    EXPECT_EQ(window.ExStyleChanges(), 1);
}

TEST(PresentWindowBuffer, AlreadyLayeredWindowKeepsItsStyle) {
    TestWindow window(300, 200, WS_EX_LAYERED);
    BoundBuffer bound(window.Handle());
    bound.buffer.Recreate();
    PresentWindowBuffer();
    EXPECT_EQ(window.ExStyleChanges(), 0);
}

TEST(PresentWindowBuffer, LeavesTheMemoryDcWithTheObjectItHadBefore) {
    TestWindow window(300, 200);
    BoundBuffer bound(window.Handle());
    bound.buffer.Recreate();
    HDC memoryDC = bound.buffer.GetMemoryDC();

    // GDI does not delete a bitmap that is selected into a DC, so a DIB left selected here could
    // not be freed later.
    HGDIOBJ initial = GetCurrentObject(memoryDC, OBJ_BITMAP);
    PresentWindowBuffer();
    EXPECT_EQ(GetCurrentObject(memoryDC, OBJ_BITMAP), initial);

    // Whatever was selected, not just the DC's default bitmap.
    HBITMAP other = CreateCompatibleBitmap(memoryDC, 4, 4);
    HGDIOBJ replaced = SelectObject(memoryDC, other);
    PresentWindowBuffer();
    EXPECT_EQ(GetCurrentObject(memoryDC, OBJ_BITMAP), other);
    // Taken out of the DC first, or DeleteObject would fail.
    SelectObject(memoryDC, replaced);
    DeleteObject(other);
}

TEST(PresentWindowBuffer, DoesNothingWithoutABufferOrWithoutPixels) {
    TestWindow window(300, 200);
    g_windowBuffer = nullptr;
    PresentWindowBuffer();

    BoundBuffer bound(window.Handle()); // never recreated: no DIB
    PresentWindowBuffer();
    EXPECT_EQ(window.ExStyleChanges(), 0);
    EXPECT_FALSE(IsLayered(window.Handle()));
}

// Bound as the application binds it: Recreate, then Resize with the buffer's pixels; Render
// presents through the hook.
TEST(PresentWindowBuffer, RenderPresentsThroughTheHook) {
    TestWindow window(64, 32);
    BoundBuffer bound(window.Handle());
    bound.buffer.Recreate();
    _dInterface platform;
    platform.Init();
    platform.SetPresentHook(PresentWindowBuffer);
    platform.Resize(bound.buffer.GetBits(), bound.buffer.GetWidth(), bound.buffer.GetHeight());

    dPtr<dObject> sprite = platform.CreateSprite();
    dPtr<dObject> bitmap = platform.CreateBitmap(nullptr, 8, 8, int(0xFF336699));
    platform.SetSpriteSize(sprite, 8, 8);
    platform.SetSpriteBitmap(sprite, bitmap);
    platform.AddSpriteChild(sprite, nullptr, -1);
    platform.SetSpritePosition(sprite, 10, 4);
    platform.Render();

    EXPECT_TRUE(IsLayered(window.Handle()));
    // The sprite's top-left pixel: row 4 of 64 words plus column 10 is word 266. The colour is
    // opaque, so it arrives unchanged.
    EXPECT_EQ(bound.buffer.GetBits()[4 * 64 + 10], 0xFF336699u);
}
