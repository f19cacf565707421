#pragma once

#include <windows.h>

// A hidden pop-up window of a chosen size for the Win32 tests. It counts the requests to change
// its extended style: SetWindowLongW(GWL_EXSTYLE) sends WM_STYLECHANGING even when the value
// stays the same, so the count shows whether a caller touched the style at all.
class TestWindow {
public:
    TestWindow(int width, int height, DWORD exStyle = 0);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_window; }
    int ExStyleChanges() const { return m_exStyleChanges; }
    // Keeps the top-left corner.
    void SetSize(int width, int height);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window{nullptr};
    int m_exStyleChanges{0};
};
