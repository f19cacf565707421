#pragma once

#include "CCmdTarget.h"

#include <string>

class CWnd;

// The application object: one per program, usually a static one. Its constructor makes it the
// application that AfxWinMain starts and whose map receives the commands no window handles.
class CWinApp : public CCmdTarget {
public:
    // Without a name the application's title is the string resource AFX_IDS_APP_TITLE.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    // Called once by AfxWinMain. The base does nothing and answers TRUE.
    virtual BOOL InitInstance();

    // The handler for ID_HELP: there is no help file, so nothing happens.
    void OnHelp();

    // The window the application regards as its main one: the owner of modal dialogs that have
    // no parent, and of message boxes. A window clears it when it is destroyed.
    CWnd* m_pMainWnd{nullptr};
    // The title of message boxes; null when neither a name nor the title string is there.
    const wchar_t* m_pszAppName{nullptr};

private:
    std::wstring m_appName;
};

// The application object, or null when none exists.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
