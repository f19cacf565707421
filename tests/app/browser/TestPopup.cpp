/*
 * Supplies the bare windows that the browser tests use as owners and hosts, and reads a window's
 * place back as position and size. The window class is registered when the first window is made
 * and then shared.
 */
#include "TestPopup.h"

#include <ostream>

namespace {

const wchar_t kClassName[] = L"BrowserTestPopup";

void RegisterOnce() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        // A failed registration leaves the flag false, so the next window tries again.
        registered = RegisterClassW(&windowClass) != 0;
    }
}

} // namespace

TestPopup::TestPopup(int x, int y, int width, int height, HWND owner, bool visible) {
    RegisterOnce();
    m_window = CreateWindowExW(0, kClassName, L"browser test window",
                               WS_POPUP | (visible ? WS_VISIBLE : 0), x, y, width, height, owner,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
}

TestPopup::~TestPopup() {
    if (m_window)
        DestroyWindow(m_window);
}

void TestPopup::SetBounds(int x, int y, int width, int height) {
    // With SWP_NOZORDER the null insert-after handle is ignored, so moving a window never disturbs
    // the stacking order that a test has set up.
    SetWindowPos(m_window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

Bounds BoundsOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// GoogleTest finds this by its name and argument type and uses it to show a Bounds in failure
// messages.
void PrintTo(const Bounds& bounds, std::ostream* out) {
    *out << "(" << bounds.x << ", " << bounds.y << ", " << bounds.width << " x " << bounds.height
         << ")";
}
