#include "_dWindowBuffer.h"

void PresentWindowBuffer() {
    _dWindowBuffer* buffer = g_windowBuffer;
    // A buffer whose DIB could not be made has nothing to show; its memory DC may still hold
    // the previous, stale DIB.
    if (!buffer || !buffer->GetBits())
        return;
    HWND window = buffer->GetWindowHandle();

    // The window turns layered at its first presentation; until then, once shown, it would show
    // a plain background.
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED))
        SetWindowLongW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);

    RECT rect{};
    GetWindowRect(window, &rect);
    POINT destination{rect.left, rect.top};
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    POINT source{0, 0};
    BLENDFUNCTION blend{};
    blend.BlendOp = AC_SRC_OVER;
    blend.BlendFlags = 0;
    blend.SourceConstantAlpha = 255;
    blend.AlphaFormat = AC_SRC_ALPHA;

    HDC windowDC = GetDC(window);
    HDC memoryDC = buffer->GetMemoryDC();
    HGDIOBJ previous = SelectObject(memoryDC, buffer->GetBitmap());
    // The whole window every time, whatever part was repainted; failures are not reported.
    UpdateLayeredWindow(window, windowDC, &destination, &size, memoryDC, &source, 0, &blend,
                        ULW_ALPHA);
    SelectObject(memoryDC, previous);
    ReleaseDC(window, windowDC);
}
