/*
 * Creates a hidden Win32 window owned by one C++ object and leads its messages back to that
 * object. The constructor passes `this` to CreateWindowExW, WindowProc stores it in the window's
 * user data on WM_NCCREATE, and later messages find it there to count style changes.
 */
#include "TestWindow.h"

namespace {

const wchar_t kClassName[] = L"LauncherTestWindow";

ATOM RegisterTestClass(WNDPROC windowProc) {
    static ATOM atom = 0;
    // A class name can be registered only once per module, so the atom is kept. A failed attempt
    // leaves 0 and is repeated by the next window.
    if (!atom) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        atom = RegisterClassW(&windowClass);
    }
    return atom;
}

} // namespace

TestWindow::TestWindow(int width, int height, DWORD exStyle) {
    RegisterTestClass(&TestWindow::WindowProc);
    m_window = CreateWindowExW(exStyle, kClassName, L"test window", WS_POPUP, 40, 30, width, height,
                               nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TestWindow::~TestWindow() {
    if (m_window)
        DestroyWindow(m_window);
}

void TestWindow::SetSize(int width, int height) {
    SetWindowPos(m_window, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TestWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is still null for a message that comes before WM_NCCREATE.
    if (self && message == WM_STYLECHANGING && static_cast<int>(wParam) == GWL_EXSTYLE)
        ++self->m_exStyleChanges;
    return DefWindowProcW(window, message, wParam, lParam);
}
