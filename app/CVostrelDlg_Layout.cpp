// The in-game switch, the size handler and the system commands: the launcher's own maximise
// and restore keep the window out of the system's maximised state, so it can still be dragged.
#include "CVostrelDlg.h"

#include "CAboutDlg.h"
#include "ControlWindow.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "ResourceIds.h"
#include "_dInterface.h"
#include "_dWindowBuffer.h"
#include "dUIImageBox.h"

namespace {

void MarkDirty(const LayoutRect& rect) {
    Platform()->Update(MakePtr<dRect>(rect.left, rect.top, rect.right, rect.bottom));
}

} // namespace

int EnterGameLayout(int server) {
    if (g_inGame)
        return 0;
    g_inGame = true;
    ShowGameFrame(server);
    // Resizes the window to the screen; the size handler runs inside, already in game.
    SendMessageW(AfxGetMainWnd()->m_hWnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    const int w = g_windowBuffer->GetWidth(), h = g_windowBuffer->GetHeight();
    PlaceFrameButtons(w, FrameButtonPlacement::AfterSwitch);
    MarkDirty(SwitchDirtyRect(w, h));
    return 0;
}

void CVostrelDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // The first WM_SIZE comes before the buffer exists; a minimised window has no size.
    if (!g_windowBuffer || cx == 0 || cy == 0)
        return;
    g_windowBuffer->Recreate();
    const int w = g_windowBuffer->GetWidth(), h = g_windowBuffer->GetHeight();
    Platform()->Resize(g_windowBuffer->GetBits(), w, h);
    ResizeUi(w, h);
    if (g_inGame) {
        const LayoutRect browser = InGameBrowserRect(w, h);
        SetControlWindowRect(g_browserHost,
                             RECT{browser.left, browser.top, browser.right, browser.bottom});
        PlaceFrameButtons(w, FrameButtonPlacement::AfterResize);
    }
    MarkDirty(ResizeDirtyRect(w, h));
}

void CVostrelDlg::OnSysCommand(UINT id, LPARAM lParam) {
    const UINT command = id & 0xFFF0;
    if (command == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if (command == SC_RESTORE && !IsIconic(m_hWnd)) {
        SetWindowPos(m_hWnd, nullptr, 0, 0, g_background->GetWidth(), g_background->GetHeight(),
                     SWP_NOZORDER);
        AfxGetMainWnd()->CenterWindow();
        g_maximized = false;
    } else if (command == SC_MAXIMIZE) {
        RECT desktop{};
        GetWindowRect(GetDesktopWindow(), &desktop);
        SetWindowPos(m_hWnd, nullptr, 0, 0, desktop.right, desktop.bottom, SWP_NOZORDER);
        g_maximized = true;
    } else {
        CDialog::OnSysCommand(id, lParam);
    }
}
