/*
 * Runs the launcher as one modal dialog on InitInstance's stack, which AfxGetMainWnd reaches
 * through m_pMainWnd for as long as that dialog lives.
 */
#include "CVostrelApp.h"

#include "CVostrelDlg.h"

#include <commctrl.h>

CVostrelApp g_theApp;

BEGIN_MESSAGE_MAP(CVostrelApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CVostrelApp::InitInstance() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();

    CVostrelDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    return FALSE;
}
