#pragma once

#include <windows.h>

#include <cstdint>

// The layered window's pixels: a top-down 32-bit DIB section of the window's size and a memory
// DC to hand it to UpdateLayeredWindow. Its pixel words are 0xAARRGGBB, the compositor's own
// format, so the back buffer draws straight into them.
class _dWindowBuffer {
public:
    explicit _dWindowBuffer(HWND window) : m_window(window) {}
    ~_dWindowBuffer();
    _dWindowBuffer(const _dWindowBuffer&) = delete;
    _dWindowBuffer& operator=(const _dWindowBuffer&) = delete;

    // Rebuilds the DIB for the window's current size; a window with no area changes nothing.
    // The old pixels are gone afterwards (or, when no new DIB could be made, no longer
    // reported): bind GetBits() to the interface at once with _dInterface::Resize.
    void Recreate();

    HWND GetWindowHandle() const { return m_window; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    HDC GetMemoryDC() const { return m_memoryDC; }
    HBITMAP GetBitmap() const { return m_bitmap; }
    // Width x height words, top row first; null when there is no DIB.
    uint32_t* GetBits() const { return m_bits; }

private:
    HWND m_window{nullptr};
    int32_t m_width{0};
    int32_t m_height{0};
    HDC m_memoryDC{nullptr};
    HBITMAP m_bitmap{nullptr};
    uint32_t* m_bits{nullptr};
};

// The buffer that the window presentation shows; null until the application sets it.
extern _dWindowBuffer* g_windowBuffer;

// _dInterface::Present on Windows, installed by the application with
// _dInterface::SetPresentHook: shows g_windowBuffer's whole DIB in its window with
// UpdateLayeredWindow (per-pixel alpha, premultiplied pixels), making the window layered at the
// first presentation. Does nothing without a buffer or when the buffer has no pixels.
void PresentWindowBuffer();
