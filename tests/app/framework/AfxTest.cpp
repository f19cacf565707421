/*
 * Checks the application object, the entry function and the message box of the framework. A
 * CWinApp is what AfxGetApp returns for as long as it lives, so each case that needs one keeps it
 * in local scope. AfxMessageBox blocks its caller, so a thread timer set beforehand finds the box
 * from inside the box's own loop, records it in g_boxSeen and posts the OK that lets the call
 * return.
 */
#include "Afx.h"
#include "LauncherTexts.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <string>
#include <vector>

namespace {

TEST(AfxTest, ApplicationWithoutANameTakesTheTitleString) {
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        ASSERT_NE(app.m_pszAppName, nullptr);
        EXPECT_EQ(std::wstring(app.m_pszAppName), kLauncherCaption);
    }
    // Reached after the inner application's destructor, which has to clear the pointer.
    EXPECT_EQ(AfxGetApp(), nullptr);
    CWinApp named(L"named");
    EXPECT_EQ(std::wstring(named.m_pszAppName), L"named");
}

class StartApp : public CWinApp {
public:
    StartApp() : CWinApp(L"start test") {}
    BOOL InitInstance() override {
        ++calls;
        instance = AfxGetInstanceHandle();
        return FALSE;
    }
    int calls{0};
    HINSTANCE instance{nullptr};
};

TEST(AfxTest, WinMainRunsInitInstanceOnce) {
    StartApp app;
    AfxWinMain(GetModuleHandleW(nullptr));
    EXPECT_EQ(app.calls, 1);
    EXPECT_EQ(app.instance, GetModuleHandleW(nullptr));
}

TEST(AfxTest, EnablingControlContainersLeavesComToTheBrowserHost) {
    AfxEnableControlContainer();
    // S_OK rather than S_FALSE means COM was not yet initialised on this thread, so the call above
    // left it alone.
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
}

// What the message box showed, read from inside its own modal loop.
struct BoxSeen {
    bool found{false};
    HWND owner{nullptr};
    bool hasOk{false};
    bool hasCancel{false};
    std::vector<std::wstring> texts;
};
BoxSeen g_boxSeen;

BOOL CALLBACK CollectText(HWND child, LPARAM) {
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    g_boxSeen.texts.push_back(text);
    return TRUE;
}

void CALLBACK CloseBox(HWND, UINT, UINT_PTR timer, DWORD) {
    // Message boxes have the system dialog class #32770; a tick that comes before the box exists
    // leaves the timer for the next one.
    HWND box = FindWindowW(L"#32770", L"box title");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    g_boxSeen.found = true;
    g_boxSeen.owner = GetWindow(box, GW_OWNER);
    g_boxSeen.hasOk = GetDlgItem(box, IDOK) != nullptr;
    g_boxSeen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
    EnumChildWindows(box, &CollectText, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(AfxTest, MessageBoxHasOkTheTitleAndTheMainWindowAsOwner) {
    CWinApp app(L"box title");
    CWnd mainWindow;
    mainWindow.m_hWnd = CreateWindowExW(0, L"Static", L"main", WS_POPUP, 0, 0, 100, 100, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    app.m_pMainWnd = &mainWindow;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &CloseBox);
    const int answer = AfxMessageBox(L"User32.dll ERROR!");
    KillTimer(nullptr, timer);

    EXPECT_EQ(answer, IDOK);
    ASSERT_TRUE(g_boxSeen.found);
    EXPECT_EQ(g_boxSeen.owner, mainWindow.m_hWnd);
    EXPECT_TRUE(g_boxSeen.hasOk);
    EXPECT_FALSE(g_boxSeen.hasCancel);
    // The list holds the button's caption as well, so the message is searched for.
    EXPECT_NE(std::find(g_boxSeen.texts.begin(), g_boxSeen.texts.end(), L"User32.dll ERROR!"),
              g_boxSeen.texts.end());
}

} // namespace
