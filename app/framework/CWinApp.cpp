/*
 * Registers the current application object and settles its title; the rest of the framework
 * reaches it through AfxGetApp and AfxGetMainWnd.
 */
#include "CWinApp.h"

#include "Afx.h"
#include "AfxIds.h"

namespace {

CWinApp* g_currentApp = nullptr;

std::wstring LoadStringResource(UINT id) {
    const wchar_t* text = nullptr;
    // A length of 0 asks for a pointer into the resource itself, which is not terminated.
    const int length =
        LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text ? std::wstring(text, length) : std::wstring();
}

} // namespace

CWinApp::CWinApp(const wchar_t* appName)
    : m_appName(appName ? appName : LoadStringResource(AFX_IDS_APP_TITLE)) {
    // m_pszAppName points into m_appName, so that string must not change afterwards.
    if (!m_appName.empty())
        m_pszAppName = m_appName.c_str();
    g_currentApp = this;
}

CWinApp::~CWinApp() {
    // An application object made later may have replaced this one, and its registration must
    // survive.
    if (g_currentApp == this)
        g_currentApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return g_currentApp;
}

CWnd* AfxGetMainWnd() {
    return g_currentApp ? g_currentApp->m_pMainWnd : nullptr;
}
