#include "CButtonEvent.h"

#include "Afx.h"
#include "CVostrelDlg.h"
#include "ControlWindow.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "LauncherTexts.h"
#include "WebAddresses.h"

#include <shellapi.h>

void CButtonEvent::OnEvent(dPtr<dUIEvent> event) {
    const int index = FindClickedSkinButton(event);
    if (index < 0)
        return;
    CWnd* mainWindow = AfxGetMainWnd();
    HWND window = mainWindow ? mainWindow->m_hWnd : nullptr;
    switch (index) {
    case kQuitButton:
        PostQuitMessage(0);
        break;
    case kMinimiseButton: // in either layout
    case kFrameMinimiseButton:
        CloseWindow(window);
        break;
    case kFrameMaximiseButton: // the launcher's own maximise or restore
        if (g_maximized) {
            SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
            ApplyMinimiseButtonImages(true);
        } else {
            SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            ApplyMinimiseButtonImages(false);
        }
        break;
    case kFrameCloseButton:
        if (MessageBoxW(window, kLauncherExitQuestion, kLauncherCaption,
                        MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            PostQuitMessage(0);
        break;
    case kForumButton: // in the user's own browser
        ShellExecuteW(window, L"open", kForumPageAddress, nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case kReloadButton:
        RefreshControlWindow(g_browserHost);
        break;
    case kHideButton: // gone for good: no window, no taskbar button, the process goes on
        ShowWindow(window, SW_SHOWMINIMIZED);
        ShowWindow(window, SW_HIDE);
        break;
    default:
        break;
    }
}
