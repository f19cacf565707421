// The main dialog run modally under Wine with the program's resources: what its creation and
// initialisation leave behind, looked at from inside its modal loop, and how the loop ends.
// The dialog builds the program's one platform interface and UI, so it runs once for all
// cases here.
#include "CVostrelDlg.h"
#include "Afx.h"
#include "ControlWindow.h"
#include "LauncherState.h"
#include "LauncherTexts.h"
#include "ResourceIds.h"
#include "_dWindowBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MenuItem {
    UINT id;
    bool separator;
    std::wstring text;
};

// What the dialog looked like from inside its loop.
struct Seen {
    bool looked{false};
    HWND dialog{nullptr};
    std::wstring caption;
    RECT window{};
    RECT client{};
    LONG style{0};
    LONG exStyle{0};
    BOOL zoomed{FALSE};
    HICON bigIcon{nullptr};
    HICON smallIcon{nullptr};
    HICON dragIcon{nullptr};
    std::vector<MenuItem> systemMenu;
    int buttons{0};
    bool otherSlotsEmpty{true};
    HWND popup{nullptr};
    HWND popupOwner{nullptr};
    RECT popupRect{};
    bool bufferIsWindowSized{false};
    int ticksWaited{0};
};

Seen g_seen;
INT_PTR g_result = 0;

// The main window as the dialog manager shows it: its style and whether its pop-up shows too.
struct Shown {
    bool seen{false};
    LONG exStyle{0};
    bool popupVisible{false};
};
Shown g_shown;

LRESULT CALLBACK WatchShowing(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_SHOWWINDOW && message->wParam &&
        !g_shown.seen && AfxGetMainWnd() && message->hwnd == AfxGetMainWnd()->m_hWnd) {
        g_shown.seen = true;
        g_shown.exStyle = GetWindowLongW(message->hwnd, GWL_EXSTYLE);
        g_shown.popupVisible = g_browserHost && IsWindowVisible(g_browserHost->window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<MenuItem> ReadSystemMenu(HWND window) {
    std::vector<MenuItem> items;
    HMENU menu = GetSystemMenu(window, FALSE);
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = L"";
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 256;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        items.push_back({info.wID, separator, separator ? L"" : text});
    }
    return items;
}

// Runs in the dialog's loop: waits for the first presentation, looks, then cancels.
void CALLBACK LookAndCancel(HWND, UINT, UINT_PTR id, DWORD) {
    HWND window = AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr;
    if (!window)
        return;
    const bool layered = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED;
    if (!layered && ++g_seen.ticksWaited < 50)
        return;
    KillTimer(nullptr, id);

    Seen& s = g_seen;
    s.looked = true;
    s.dialog = window;
    wchar_t caption[256] = L"";
    GetWindowTextW(window, caption, 256);
    s.caption = caption;
    GetWindowRect(window, &s.window);
    GetClientRect(window, &s.client);
    s.style = GetWindowLongW(window, GWL_STYLE);
    s.exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    s.zoomed = IsZoomed(window);
    s.bigIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    s.smallIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    s.dragIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_QUERYDRAGICON, 0, 0));
    s.systemMenu = ReadSystemMenu(window);
    for (int i = 0; i < kButtonSlots; ++i) {
        if (i >= kQuitButton && i <= kHideButton)
            s.buttons += g_buttons[i] ? 1 : 0;
        else if (g_buttons[i])
            s.otherSlotsEmpty = false;
    }
    if (g_browserHost) {
        s.popup = g_browserHost->window;
        s.popupOwner = GetWindow(s.popup, GW_OWNER);
        GetWindowRect(s.popup, &s.popupRect);
    }
    s.bufferIsWindowSized = g_windowBuffer && g_windowBuffer->GetWindowHandle() == window &&
                            g_windowBuffer->GetWidth() == s.window.right - s.window.left &&
                            g_windowBuffer->GetHeight() == s.window.bottom - s.window.top;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

class MainDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static CWinApp app(kLauncherCaption);
        static CVostrelDlg dialog;
        app.m_pMainWnd = &dialog;
        SetTimer(nullptr, 0, 100, LookAndCancel);
        const HHOOK hook =
            SetWindowsHookExW(WH_CALLWNDPROC, &WatchShowing, nullptr, GetCurrentThreadId());
        g_result = dialog.DoModal();
        UnhookWindowsHookEx(hook);
    }
};

TEST_F(MainDialog, EndsWithCancelAfterItsFirstFrame) {
    ASSERT_TRUE(g_seen.looked);
    EXPECT_EQ(g_result, IDCANCEL);
    EXPECT_TRUE(g_seen.exStyle & WS_EX_LAYERED) << "the window was presented";
}

TEST_F(MainDialog, IsShownAlreadyPresentedWithItsPopup) {
    ASSERT_TRUE(g_shown.seen);
    EXPECT_TRUE(g_shown.exStyle & WS_EX_LAYERED)
        << "the window shows its first frame, not the plain dialog";
    EXPECT_TRUE(g_shown.popupVisible);
}

TEST_F(MainDialog, IsTheBackgroundsSizeWithItsBufferAndNotZoomed) {
    EXPECT_EQ(g_seen.client.right, 1379);
    EXPECT_EQ(g_seen.client.bottom, 702);
    EXPECT_EQ(g_seen.window.right - g_seen.window.left, 1379);
    EXPECT_TRUE(g_seen.bufferIsWindowSized);
    EXPECT_FALSE(g_seen.zoomed);
    EXPECT_TRUE(g_seen.style & WS_POPUP);
    EXPECT_TRUE(g_seen.style & WS_SYSMENU);
    EXPECT_TRUE(g_seen.exStyle & WS_EX_APPWINDOW);
}

TEST_F(MainDialog, HasItsCaptionAndTheApplicationIconEverywhere) {
    EXPECT_EQ(g_seen.caption, kLauncherCaption);
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(g_seen.bigIcon, icon);
    EXPECT_EQ(g_seen.smallIcon, icon);
    EXPECT_EQ(g_seen.dragIcon, icon) << "dragging the minimised window shows the icon";
}

TEST_F(MainDialog, SystemMenuEndsWithASeparatorAndTheAboutItem) {
    const std::vector<MenuItem>& menu = g_seen.systemMenu;
    ASSERT_GE(menu.size(), 2u);
    EXPECT_TRUE(menu[menu.size() - 2].separator);
    EXPECT_EQ(menu.back().id, UINT(IDM_ABOUTBOX));
    EXPECT_EQ(menu.back().text, kLauncherAboutMenuItem);
}

TEST_F(MainDialog, MadeTheEightButtonsAndThePopupOverTheBrowserRectangle) {
    EXPECT_EQ(g_seen.buttons, 8);
    EXPECT_TRUE(g_seen.otherSlotsEmpty);
    ASSERT_NE(g_seen.popup, nullptr);
    EXPECT_EQ(g_seen.popupOwner, g_seen.dialog);
    EXPECT_EQ(g_seen.popupRect.left - g_seen.window.left, 454);
    EXPECT_EQ(g_seen.popupRect.top - g_seen.window.top, 203);
    EXPECT_EQ(g_seen.popupRect.right - g_seen.popupRect.left, 644);
    EXPECT_EQ(g_seen.popupRect.bottom - g_seen.popupRect.top, 419);
}

} // namespace
