/*
 * Checks where CWnd::CenterWindow puts a window, and what becomes of the application's main window
 * pointer when a CWnd is destroyed. The centring tests create raw pop-ups, lend one handle to a
 * short-lived CWnd, centre it and read the position back from the system. Expected positions are
 * worked out from the primary monitor's work area, so they do not depend on where the taskbar
 * sits. A CWnd that borrows a handle has to give it up before its destructor runs, because PopUp
 * destroys the window itself.
 */
#include "Afx.h"

#include <gtest/gtest.h>

namespace {

// A plain pop-up window, not bound to any object.
class PopUp {
public:
    PopUp(RECT rect, HWND owner = nullptr) {
        // Without WS_VISIBLE the window is not shown, and without a frame its size is exactly the
        // rectangle's. For a WS_POPUP window the parent argument names the owner.
        m_window = CreateWindowExW(0, L"Static", L"popup", WS_POPUP, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, owner, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    }
    ~PopUp() { DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }

private:
    HWND m_window{nullptr};
};

RECT WorkArea() {
    MONITORINFO monitor{};
    // GetMonitorInfoW reads cbSize to learn which structure it was given, so it has to be set
    // before the call.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

POINT CentreOf(HWND window, CWnd* alternateOwner = nullptr) {
    CWnd wnd;
    wnd.m_hWnd = window;
    wnd.CenterWindow(alternateOwner);
    wnd.m_hWnd = nullptr; // the test's window, not the object's to destroy
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
}

struct CentreCase {
    const char* name;
    // The owner's rectangle as offsets from the work area's top-left corner; no owner if empty.
    RECT owner;
    SIZE window;
    POINT expected; // also from the work area's top-left corner
};

// In the second row (10 + 21) / 2 is 15 and 5 / 2 is 2, which gives 13. In the third, (-300 + 100)
// / 2 - 300 / 2 is -250, pulled back to 0.
const CentreCase kCentreCases[] = {
    // (100 + 700) / 2 - 200 / 2, (100 + 500) / 2 - 101 / 2
    {"over its owner", {100, 100, 700, 500}, {200, 101}, {300, 250}},
    {"odd sizes round towards the owner's top-left", {10, 10, 21, 21}, {5, 5}, {13, 13}},
    {"kept inside at the left and top", {-300, -200, 100, 100}, {300, 200}, {0, 0}},
    {"window larger than its owner", {50, 40, 150, 90}, {400, 300}, {0, 0}},
};

TEST(CWndTest, CenterWindowOverTheOwner) {
    const RECT area = WorkArea();
    for (const CentreCase& c : kCentreCases) {
        SCOPED_TRACE(c.name);
        // Declared before the window it owns, so the window is destroyed first. Destroying an
        // owner also destroys what it owns, which would leave the other PopUp with a dead handle.
        PopUp owner({area.left + c.owner.left, area.top + c.owner.top, area.left + c.owner.right,
                     area.top + c.owner.bottom});
        PopUp window({0, 0, c.window.cx, c.window.cy}, owner.Handle());
        const POINT at = CentreOf(window.Handle());
        EXPECT_EQ(at.x - area.left, c.expected.x);
        EXPECT_EQ(at.y - area.top, c.expected.y);
    }
}

TEST(CWndTest, CenterWindowKeepsTheWindowInsideTheWorkArea) {
    const RECT area = WorkArea();
    // An owner hanging over the right and bottom edges.
    PopUp owner({area.right - 100, area.bottom - 50, area.right + 300, area.bottom + 250});
    // Plain centring would give right + 100 - 120 = right - 20, so the window would end 220 pixels
    // past the edge. It is pushed back until its right edge meets the area's.
    PopUp window({0, 0, 240, 160}, owner.Handle());
    const POINT at = CentreOf(window.Handle());
    EXPECT_EQ(at.x, area.right - 240);
    EXPECT_EQ(at.y, area.bottom - 160);
}

TEST(CWndTest, CenterWindowWithoutAnOwnerUsesTheWorkArea) {
    const RECT area = WorkArea();
    PopUp window({5, 5, 5 + 1379, 5 + 702});
    const POINT at = CentreOf(window.Handle());
    EXPECT_EQ(at.x, (area.left + area.right) / 2 - 1379 / 2);
    EXPECT_EQ(at.y, (area.top + area.bottom) / 2 - 702 / 2);

    // Larger than the area: its top-left corner stays at the area's.
    PopUp huge({0, 0, area.right - area.left + 100, area.bottom - area.top + 80});
    const POINT hugeAt = CentreOf(huge.Handle());
    EXPECT_EQ(hugeAt.x, area.left);
    EXPECT_EQ(hugeAt.y, area.top);
}

TEST(CWndTest, CenterWindowOverAnAlternateOwner) {
    const RECT area = WorkArea();
    PopUp owner({area.left + 0, area.top + 0, area.left + 200, area.top + 200});
    // Centred here the window lands at 600 - 50 = 550 and 500 - 25 = 475. Its real owner would
    // give 50 and 75, so the numbers show which of the two was used.
    PopUp other({area.left + 400, area.top + 300, area.left + 800, area.top + 700});
    PopUp window({0, 0, 100, 50}, owner.Handle());
    CWnd alternate;
    alternate.m_hWnd = other.Handle();
    const POINT at = CentreOf(window.Handle(), &alternate);
    alternate.m_hWnd = nullptr;
    EXPECT_EQ(at.x - area.left, 550);
    EXPECT_EQ(at.y - area.top, 475);
}

TEST(CWndTest, DestroyedWindowObjectStopsBeingTheMainWindow) {
    CWinApp app(L"main window test");
    CWnd kept;
    {
        CWnd window;
        app.m_pMainWnd = &window;
        EXPECT_EQ(AfxGetMainWnd(), &window);
    }
    EXPECT_EQ(app.m_pMainWnd, nullptr);

    // The other half of the rule: destroying a CWnd that is not the main window leaves the pointer
    // alone.
    app.m_pMainWnd = &kept;
    { CWnd other; }
    EXPECT_EQ(app.m_pMainWnd, &kept);
    app.m_pMainWnd = nullptr;
}

} // namespace
