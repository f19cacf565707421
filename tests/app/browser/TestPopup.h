#pragma once

#include <windows.h>

#include <iosfwd>

// A plain WS_POPUP window of a DefWindowProc class, optionally owned, destroyed with the object.
// Hidden unless asked: without a window manager Wine waits two seconds for every shown window
// it destroys.
class TestPopup {
public:
    TestPopup(int x, int y, int width, int height, HWND owner = nullptr, bool visible = false);
    ~TestPopup();
    TestPopup(const TestPopup&) = delete;
    TestPopup& operator=(const TestPopup&) = delete;

    HWND Handle() const { return m_window; }
    void SetBounds(int x, int y, int width, int height);

private:
    HWND m_window{nullptr};
};

// The window's rectangle on the screen as (x, y, width, height).
struct Bounds {
    int x, y, width, height;
    bool operator==(const Bounds& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
Bounds BoundsOf(HWND window);
void PrintTo(const Bounds& bounds, std::ostream* out);
