/*
 * Stores the module handle, starts the application object and shows message boxes under its title.
 */
#include "Afx.h"

namespace {

HINSTANCE g_instance = nullptr;

} // namespace

void AfxWinMain(HINSTANCE instance) {
    g_instance = instance;
    if (CWinApp* app = AfxGetApp())
        app->InitInstance();
}

HINSTANCE AfxGetInstanceHandle() {
    // The fallback serves a static application object, whose constructor may load its title before
    // AfxWinMain runs.
    return g_instance ? g_instance : GetModuleHandleW(nullptr);
}

int AfxMessageBox(const wchar_t* text) {
    CWnd* mainWindow = AfxGetMainWnd();
    CWinApp* app = AfxGetApp();
    return MessageBoxW(mainWindow ? mainWindow->m_hWnd : nullptr, text,
                       app ? app->m_pszAppName : nullptr, MB_OK);
}

void AfxEnableControlContainer() {}
