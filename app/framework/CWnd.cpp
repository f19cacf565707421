/*
 * Connects windows to objects: SubclassCreatedWindow records the pair and replaces the window
 * procedure, and MessageProc then finds the object for each message. Dispatch tries the message
 * map, with commands also offered to the application, and leaves the rest to Default, which
 * replays m_currentMessage to the former procedure. WM_NCDESTROY ends the binding.
 */
#include "CWnd.h"

#include "CWinApp.h"

#include <map>

namespace {

// The objects bound to windows, by window. Everything runs on the one UI thread.
std::map<HWND, CWnd*>& BoundWindows() {
    static std::map<HWND, CWnd*> windows;
    return windows;
}

} // namespace

CWnd::~CWnd() {
    // The derived parts are already gone, so messages sent by DestroyWindow no longer reach a
    // derived class's map.
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

LRESULT CWnd::Default() {
    const MSG& m = m_currentMessage;
    if (!m_superWindowProc)
        return DefWindowProcW(m_hWnd, m.message, m.wParam, m.lParam);
    return CallWindowProcW(m_superWindowProc, m_hWnd, m.message, m.wParam, m.lParam);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    HWND center = alternateOwner ? alternateOwner->m_hWnd : GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(center ? center : m_hWnd, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT area = monitor.rcWork;
    RECT over = area;
    if (center)
        GetWindowRect(center, &over);

    RECT window{};
    GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // For an owner spanning 1800 to 2000 and a window 300 wide, x is 1900 - 150 = 1750. In a work
    // area ending at 1920 the right edge, 2050, is outside, so x becomes 1620.
    int x = (over.left + over.right) / 2 - width / 2;
    int y = (over.top + over.bottom) / 2 - height / 2;
    // Right and bottom first: a window larger than the area keeps its top-left corner inside.
    if (x + width > area.right)
        x = area.right - width;
    if (x < area.left)
        x = area.left;
    if (y + height > area.bottom)
        y = area.bottom - height;
    if (y < area.top)
        y = area.top;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::OnCreate(CREATESTRUCT*) {
    return static_cast<int>(Default());
}

void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}

void CWnd::OnPaint() {
    Default();
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

void CWnd::OnMouseMove(UINT, POINT) {
    Default();
}

void CWnd::OnLButtonDown(UINT, POINT) {
    Default();
}

void CWnd::OnLButtonUp(UINT, POINT) {
    Default();
}

void CWnd::OnSize(UINT, int, int) {
    Default();
}

void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}

void CWnd::SubclassCreatedWindow(HWND window) {
    m_hWnd = window;
    // Recorded before the procedure is replaced, because MessageProc treats a window missing from
    // the map as unbound.
    BoundWindows()[window] = this;
    m_superWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::MessageProc)));
}

LRESULT CALLBACK CWnd::MessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto bound = BoundWindows().find(window);
    if (bound == BoundWindows().end())
        return DefWindowProcW(window, message, wParam, lParam);
    CWnd* self = bound->second;

    // Handlers can cause nested messages to the same window. If OnTimer moves the window,
    // WM_WINDOWPOSCHANGED overwrites m_currentMessage; restoring it lets a later Default() in
    // OnTimer still pass on WM_TIMER.
    const MSG outer = self->m_currentMessage;
    self->m_currentMessage = MSG{window, message, wParam, lParam, 0, {}};
    const LRESULT result = self->Dispatch(message, wParam, lParam);
    self->m_currentMessage = outer;
    // Detached only after the dispatch, since Default() still needs the handle and the former
    // procedure. The object must outlive its handlers, as it is used again here.
    if (message == WM_NCDESTROY)
        self->Detach();
    return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return RouteCommand(wParam, lParam);
    // Rows for messages other than WM_COMMAND carry the id 0.
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0))
        return entry->handler(this, wParam, lParam);
    return Default();
}

// Menu items, accelerators and clicked buttons go to the window's map, then to the
// application's; control notifications and unhandled commands get the default handling.
LRESULT CWnd::RouteCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Code 0 is a menu item or a button click, code 1 without a control an accelerator. With
    // wParam 0x00010002 and lParam 0, id is 2 and code 1: a command. With a control handle in
    // lParam it is a notification.
    const bool isCommand = code == 0 || (code == 1 && lParam == 0);
    if (isCommand) {
        if (OnCmdMsg(id))
            return 0;
        if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(id))
            return 0;
    }
    return Default();
}

void CWnd::Detach() {
    BoundWindows().erase(m_hWnd);
    // The null handle stops CDialog's modal loop and keeps the destructor from destroying the
    // window again.
    m_hWnd = nullptr;
    m_superWindowProc = nullptr;
}
