#include "_dWindowBuffer.h"

_dWindowBuffer* g_windowBuffer = nullptr;

_dWindowBuffer::~_dWindowBuffer() {
    if (m_memoryDC)
        DeleteDC(m_memoryDC);
    if (m_bitmap)
        DeleteObject(m_bitmap);
}

void _dWindowBuffer::Recreate() {
    RECT rect{};
    if (!GetWindowRect(m_window, &rect))
        return;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;

    HDC windowDC = GetDC(m_window);
    HDC memoryDC = CreateCompatibleDC(windowDC);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: the first word is the top-left pixel
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap =
        memoryDC ? CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    ReleaseDC(m_window, windowDC);

    if (!bitmap || !bits) {
        // No pixels and no size, so nothing draws through a null pointer. The old DIB stays
        // allocated until a new one exists: the interface may still hold its pixels until the
        // caller binds the empty buffer.
        if (bitmap)
            DeleteObject(bitmap);
        if (memoryDC)
            DeleteDC(memoryDC);
        m_width = 0;
        m_height = 0;
        m_bits = nullptr;
        return;
    }

    if (m_memoryDC)
        DeleteDC(m_memoryDC);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    m_memoryDC = memoryDC;
    m_bitmap = bitmap;
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
}
