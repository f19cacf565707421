// The start-up benchmark's reference: the least a program can do to show a layered window of
// the launcher's size. It opens a pop-up window, and at once turns it layered and presents one
// frame of one opaque colour with UpdateLayeredWindow, as the launcher's window creation ends;
// then it waits until it is ended.
#include <windows.h>

#include <cstdint>

namespace {

const int kWidth = 1379;
const int kHeight = 702;

void PresentOneFrame(HWND window) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC windowDC = GetDC(window);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int i = 0; pixels && i < kWidth * kHeight; ++i)
        pixels[i] = 0xFF203C78u;
    HGDIOBJ previous = SelectObject(memoryDC, bitmap);

    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT destination{rect.left, rect.top};
    SIZE size{kWidth, kHeight};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(window, windowDC, &destination, &size, memoryDC, &source, 0, &blend,
                        ULW_ALPHA);
    SelectObject(memoryDC, previous);
    ReleaseDC(window, windowDC);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"BareLayeredWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, windowClass.lpszClassName,
                                  L"Bare layered window", WS_POPUP | WS_VISIBLE | WS_SYSMENU, 0, 0,
                                  kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 2;
    PresentOneFrame(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
