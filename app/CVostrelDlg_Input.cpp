// The 100 ms tick and the mouse: the tick watches the browser's address and presents what
// changed; mouse input goes to the widgets through the platform, and a press that none of them
// takes drags the window.
#include "CVostrelDlg.h"

#include "AddressWatch.h"
#include "ControlWindow.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "_dInterface.h"

void CVostrelDlg::OnTimer(UINT_PTR id) {
    const AddressWatchResult watch = WatchAddress(GetControlWindowUrl(g_browserHost), g_inGame);
    if (watch.action == AddressWatchAction::LeaveGame)
        g_inGame = false;
    else if (watch.action == AddressWatchAction::EnterGame)
        EnterGameLayout(watch.server);

    Platform()->Render();
    // Wine puts a layered owner above its owned pop-up; on Windows the pop-up is above anyway.
    RaiseControlWindows();
    CDialog::OnTimer(id);
}

void CVostrelDlg::OnLButtonDown(UINT flags, POINT point) {
    if (!Platform()->DispatchMouse(point.x, point.y, kSpriteMouseLeftDown))
        g_draggingWindow = true;
    g_mouseDownX = point.x;
    g_mouseDownY = point.y;
    SetCapture(m_hWnd);
    CDialog::OnLButtonDown(flags, point);
}

void CVostrelDlg::OnLButtonUp(UINT flags, POINT point) {
    Platform()->DispatchMouse(point.x, point.y, kSpriteMouseLeftUp);
    g_mouseDownX = point.x;
    g_mouseDownY = point.y;
    g_draggingWindow = false;
    ReleaseCapture();
    CDialog::OnLButtonUp(flags, point);
}

void CVostrelDlg::OnMouseMove(UINT flags, POINT point) {
    Platform()->DispatchMouse(point.x, point.y, kSpriteMouseMove);
    if (g_draggingWindow && !IsZoomed(m_hWnd)) {
        // The pressed point stays under the pointer.
        RECT window{};
        GetWindowRect(m_hWnd, &window);
        SetWindowPos(m_hWnd, nullptr, window.left + point.x - g_mouseDownX,
                     window.top + point.y - g_mouseDownY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PlaceControlWindows(m_hWnd);
    } else if (FindButtonAt(SkinButtonRects(), LayoutPoint{point.x, point.y}) >= 0) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
    }
    CDialog::OnMouseMove(flags, point);
}
