#pragma once

// The launcher's own texts, shared by the program, its resource script and the tests. Each is a
// narrow UTF-8 literal here (resource scripts take no wide ones); code reads the wide form below.

// Window caption, also the caption of the exit question and of framework message boxes: the
// game's title and the edition word.
#define LAUNCHER_CAPTION "Vostrel 内测版"
#define LAUNCHER_PRODUCT_NAME "Vostrel"
// The About box: its caption, its two lines and the system-menu item that opens it.
#define LAUNCHER_ABOUT_CAPTION "关于 Vostrel"
#define LAUNCHER_ABOUT_VERSION "Vostrel，1.0 版"
#define LAUNCHER_ABOUT_COPYRIGHT "版权所有 (C) 2024 Vostrel 开发组"
#define LAUNCHER_ABOUT_MENU_ITEM "关于 Vostrel(&A)..."
// The close button's question, captioned with LAUNCHER_CAPTION.
#define LAUNCHER_EXIT_QUESTION "亲爱的玩家，您确认要退出游戏吗？"

#ifndef RC_INVOKED
// A narrow literal joined to L"" becomes wide, character by character of the UTF-8 source.
inline constexpr wchar_t kLauncherCaption[] = L"" LAUNCHER_CAPTION;
inline constexpr wchar_t kLauncherProductName[] = L"" LAUNCHER_PRODUCT_NAME;
inline constexpr wchar_t kLauncherAboutCaption[] = L"" LAUNCHER_ABOUT_CAPTION;
inline constexpr wchar_t kLauncherAboutVersion[] = L"" LAUNCHER_ABOUT_VERSION;
inline constexpr wchar_t kLauncherAboutCopyright[] = L"" LAUNCHER_ABOUT_COPYRIGHT;
inline constexpr wchar_t kLauncherAboutMenuItem[] = L"" LAUNCHER_ABOUT_MENU_ITEM;
inline constexpr wchar_t kLauncherExitQuestion[] = L"" LAUNCHER_EXIT_QUESTION;
#endif
