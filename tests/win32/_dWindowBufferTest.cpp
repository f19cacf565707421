/*
 * Checks how a _dWindowBuffer gains and gives up its DIB as its window changes size: empty until
 * the first Recreate, then as large as the window, untouched while the window has no area, and
 * without pixels when the DIB cannot be made. Snapshots from StateOf keep the old handles for
 * comparison after the next step. GetObjectType tells a live handle from a freed one, for which it
 * returns 0.
 */
#include "_dWindowBuffer.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace {

// Plain copies that own nothing: the handles stay readable as values after the buffer has freed or
// replaced the objects behind them.
struct BufferState {
    int32_t width;
    int32_t height;
    HDC memoryDC;
    HBITMAP bitmap;
    uint32_t* bits;
};

BufferState StateOf(const _dWindowBuffer& buffer) {
    return {buffer.GetWidth(), buffer.GetHeight(), buffer.GetMemoryDC(), buffer.GetBitmap(),
            buffer.GetBits()};
}

void ExpectSameState(const BufferState& a, const BufferState& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.memoryDC, b.memoryDC);
    EXPECT_EQ(a.bitmap, b.bitmap);
    EXPECT_EQ(a.bits, b.bits);
}

// Reads a pixel of the DIB through GDI, which knows its row order.
COLORREF PixelThroughGdi(const _dWindowBuffer& buffer, int x, int y) {
    // GetPixel reads the bitmap selected in the DC, so the DIB goes in for the read and the former
    // object comes back afterwards.
    HGDIOBJ previous = SelectObject(buffer.GetMemoryDC(), buffer.GetBitmap());
    const COLORREF colour = GetPixel(buffer.GetMemoryDC(), x, y);
    SelectObject(buffer.GetMemoryDC(), previous);
    return colour;
}

} // namespace

TEST(WindowBuffer, StartsEmpty) {
    TestWindow window(300, 200);
    _dWindowBuffer buffer(window.Handle());
    EXPECT_EQ(buffer.GetWindowHandle(), window.Handle());
    // Knowing the window is not enough: the DC, too, is made only by Recreate.
    ExpectSameState(StateOf(buffer), {0, 0, nullptr, nullptr, nullptr});
}

TEST(WindowBuffer, RecreateGivesTopDown32BitDibOfTheWindowSize) {
    TestWindow window(300, 200);
    ASSERT_NE(window.Handle(), nullptr) << "no window: is DISPLAY set?";
    _dWindowBuffer buffer(window.Handle());
    buffer.Recreate();

    // These checks stop the test on failure, because the pixel writes below rely on the size and
    // the pointer.
    ASSERT_EQ(buffer.GetWidth(), 300);
    ASSERT_EQ(buffer.GetHeight(), 200);
    ASSERT_NE(buffer.GetMemoryDC(), nullptr);
    ASSERT_NE(buffer.GetBits(), nullptr);
    EXPECT_EQ(GetObjectType(buffer.GetMemoryDC()), static_cast<DWORD>(OBJ_MEMDC));

    DIBSECTION dib{};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for an ordinary bitmap it
    // returns the smaller size of a BITMAP.
    ASSERT_EQ(GetObjectW(buffer.GetBitmap(), sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, 300);
    EXPECT_EQ(dib.dsBm.bmHeight, 200);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(dib.dsBm.bmBits, buffer.GetBits());
    EXPECT_EQ(dib.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));

    // Words are 0xAARRGGBB and the first row in memory is the top one.
    uint32_t* bits = buffer.GetBits();
    // Three corners fix the row order and the row length: word 299 ends the top row and word 59700
    // (199 * 300) starts the bottom one. COLORREF keeps red in its low byte, unlike these words,
    // so the results are compared with RGB().
    bits[0] = 0x00112233;
    bits[299] = 0x00445566;
    bits[199 * 300] = 0x00778899;
    EXPECT_EQ(PixelThroughGdi(buffer, 0, 0), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(PixelThroughGdi(buffer, 299, 0), RGB(0x44, 0x55, 0x66));
    EXPECT_EQ(PixelThroughGdi(buffer, 0, 199), RGB(0x77, 0x88, 0x99));
}

TEST(WindowBuffer, WindowWithoutAreaChangesNothing) {
    const struct { int width, height; } sizes[] = {{0, 50}, {50, 0}, {0, 0}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TestWindow window(120, 80);
        _dWindowBuffer buffer(window.Handle());

        // First a buffer that never had a DIB, which must stay empty; then, below, a filled one,
        // which must keep its old DIB.
        window.SetSize(size.width, size.height);
        buffer.Recreate();
        ExpectSameState(StateOf(buffer), {0, 0, nullptr, nullptr, nullptr});

        window.SetSize(120, 80);
        buffer.Recreate();
        const BufferState before = StateOf(buffer);
        window.SetSize(size.width, size.height);
        buffer.Recreate();
        ExpectSameState(StateOf(buffer), before);
        // Equal handle values alone would not show that the bitmap is still alive.
        EXPECT_EQ(GetObjectType(before.bitmap), static_cast<DWORD>(OBJ_BITMAP));
    }
}

TEST(WindowBuffer, RecreateFollowsTheWindowAndFreesTheOldDib) {
    TestWindow window(300, 200);
    _dWindowBuffer buffer(window.Handle());
    buffer.Recreate();
    const BufferState first = StateOf(buffer);

    window.SetSize(64, 48);
    buffer.Recreate();
    EXPECT_EQ(buffer.GetWidth(), 64);
    EXPECT_EQ(buffer.GetHeight(), 48);
    ASSERT_NE(buffer.GetBits(), nullptr);
    EXPECT_NE(buffer.GetBitmap(), first.bitmap);
    // The old DIB and DC must be gone, not just replaced, or every resize would leak a pair.
    EXPECT_EQ(GetObjectType(first.bitmap), 0u);
    EXPECT_EQ(GetObjectType(first.memoryDC), 0u);
}

// 30000 x 30000 words do not fit in a 32-bit address space, so CreateDIBSection fails.
TEST(WindowBuffer, FailedDibLeavesNoPixelsAndNoSize) {
    TestWindow window(300, 200);
    _dWindowBuffer buffer(window.Handle());
    buffer.Recreate();
    const BufferState old = StateOf(buffer);

    window.SetSize(30000, 30000);
    buffer.Recreate();
    EXPECT_EQ(buffer.GetWidth(), 0);
    EXPECT_EQ(buffer.GetHeight(), 0);
    EXPECT_EQ(buffer.GetBits(), nullptr);
    // Still allocated: the interface may hold its pixels until the empty buffer is bound.
    EXPECT_EQ(GetObjectType(old.bitmap), static_cast<DWORD>(OBJ_BITMAP));

    // The next Recreate that succeeds also frees the bitmap kept through the failure.
    window.SetSize(20, 10);
    buffer.Recreate();
    EXPECT_EQ(buffer.GetWidth(), 20);
    EXPECT_EQ(buffer.GetHeight(), 10);
    EXPECT_NE(buffer.GetBits(), nullptr);
    EXPECT_EQ(GetObjectType(old.bitmap), 0u);
}

TEST(WindowBuffer, FailedDibOnAFreshBufferLeavesItEmpty) {
    // There is no earlier DIB to hold on to here, so the handles are null as well as the size
    // being 0.
    TestWindow window(30000, 30000);
    _dWindowBuffer buffer(window.Handle());
    buffer.Recreate();
    ExpectSameState(StateOf(buffer), {0, 0, nullptr, nullptr, nullptr});
}
