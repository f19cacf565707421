#include "CVostrelDlg.h"

#include "CButtonEvent.h"
#include "ControlWindow.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "LauncherTexts.h"
#include "ResourceIds.h"
#include "WebAddresses.h"
#include "_dInterface.h"
#include "_dWindowBuffer.h"
#include "dUIImageBox.h"

#include <cstdlib>

ControlWindow* g_browserHost = nullptr;

_dInterface* Platform() {
    return static_cast<_dInterface*>(g_interface);
}

BEGIN_MESSAGE_MAP(CVostrelDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CVostrelDlg::CVostrelDlg(CWnd* parent)
    : CDialog(IDD_VOSTREL_DIALOG, parent),
      iconHandle(LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))) {}

int CVostrelDlg::OnCreate(CREATESTRUCT* createStruct) {
    if (CDialog::OnCreate(createStruct) == -1)
        return -1;
    if (!LoadLibraryW(L"User32.DLL")) {
        AfxMessageBox(L"User32.dll ERROR!");
        std::exit(0);
    }

    // The platform interface must be the global one before any sprite or bitmap is made.
    auto* platform = new _dInterface;
    g_interface = platform;
    platform->Init();
    platform->SetPresentHook(PresentWindowBuffer);

    g_windowBuffer = new _dWindowBuffer(m_hWnd);
    g_windowBuffer->Recreate();
    CreateUiSystem(g_windowBuffer->GetWidth(), g_windowBuffer->GetHeight());
    platform->Resize(g_windowBuffer->GetBits(), g_windowBuffer->GetWidth(),
                     g_windowBuffer->GetHeight());

    CreateLauncherLayers();
    // The size handler runs inside this call and rebuilds the buffer at the skin's size.
    SetWindowPos(m_hWnd, nullptr, 0, 0, g_background->GetWidth(), g_background->GetHeight(),
                 SWP_NOZORDER | SWP_NOMOVE);
    PlaceLauncherLayers();
    CreateSkinButtons([] { return dPtr<dUIImage::dUIEventFun>(MakePtr<CButtonEvent>()); });
    CreateServerLabel();

    g_browserHost =
        CreateControlWindow(m_hWnd, POINT{kLauncherBrowserRect.left, kLauncherBrowserRect.top},
                            POINT{kLauncherBrowserRect.right, kLauncherBrowserRect.bottom},
                            kHomePageAddress, AfxGetInstanceHandle());
    SetTimer(m_hWnd, 0, 100, nullptr);

    // The first frame, which makes the window layered, comes before the dialog manager shows
    // the window: shown first, the window would show the dialog's plain background until the
    // first tick. The pop-up then goes above its owner, as after every frame.
    platform->Render();
    RaiseControlWindows();
    return 0;
}

BOOL CVostrelDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE)) {
        wchar_t item[256] = L"";
        if (LoadStringW(AfxGetInstanceHandle(), IDS_ABOUTBOX, item, 256) > 0) {
            AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            // OnSysCommand masks the id with 0xFFF0 before comparing, so IDM_ABOUTBOX must have
            // its low four bits clear.
            AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, item);
        }
    }
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(iconHandle));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(iconHandle));
    SetWindowTextW(m_hWnd, kLauncherCaption);
    return TRUE;
}

// The skinned picture never comes through here: it reaches the screen by the layered
// window's presentation. Only the minimised window's icon is painted.
void CVostrelDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // The + 1 rounds an odd gap up: a client width of 37 and a 32 pixel icon give (37 - 32 + 1) /
    // 2 = 3.
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, iconHandle);
    EndPaint(m_hWnd, &paint);
}

HCURSOR CVostrelDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(iconHandle);
}

void CVostrelDlg::OnWindowPosChanged(WINDOWPOS* position) {
    // Default handling sends WM_SIZE from here, so OnSize has already stored the in-game browser
    // rectangle when the pop-ups are placed below.
    CDialog::OnWindowPosChanged(position);
    PlaceControlWindows(m_hWnd);
}

BOOL CVostrelDlg::PreTranslateMessage(MSG* message) {
    PreTranslateControlWindows(m_hWnd, message->message, message->wParam, message->lParam);
    return CDialog::PreTranslateMessage(message);
}
