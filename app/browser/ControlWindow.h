#pragma once

#include <windows.h>

#include <string>
#include <vector>

class WebBrowser;

// A pop-up window kept over a rectangle of its owner, holding a browser host. The owner is a
// layered window drawn in software, in which the control could not draw itself.
struct ControlWindow {
    HWND window{nullptr};
    // Relative to the owner's top-left corner; x2 and y2 are exclusive.
    int x1{0};
    int y1{0};
    int x2{0};
    int y2{0};
    WebBrowser* browser{nullptr};
    HWND owner{nullptr};
};

// Every control window in creation order. The records, their windows and their hosts are never
// freed: the system destroys the windows with their owner.
extern std::vector<ControlWindow*> g_controlWindows;

// Registers "ControlClass" on first use; null when that fails. The pop-up is shown and its
// browser created, activated and sent to `address` before the record is appended.
ControlWindow* CreateControlWindow(HWND owner, POINT topLeft, POINT bottomRight,
                                   const wchar_t* address, HINSTANCE instance);

// Puts `window` at the owner's top-left corner plus (x1, y1), clipped at the owner's right and
// bottom edges.
void PlaceControlWindow(HWND window, int x1, int y1, int x2, int y2, HWND owner);
// Places every control window relative to `owner` (the main window moved or changed size), then
// raises those that lie below their owner.
void PlaceControlWindows(HWND owner);
// A pop-up found below its owner goes back on top without being activated. An owned window is
// always above its owner on Windows; under Wine a layered owner is put over its pop-up, so the
// owner's presentation calls this after every frame.
void RaiseControlWindows();
// True when `window` lies above `owner` in the z-order.
bool IsAboveOwner(HWND window, HWND owner);

// The new rectangle is stored and the pop-up placed over it; the control fills the pop-up.
// A null record (no control window could be made) is no browser: these do nothing and the
// address is empty.
void SetControlWindowRect(ControlWindow* control, const RECT& rect);
// The address the browser shows; empty when there is none to be had.
std::wstring GetControlWindowUrl(ControlWindow* control);
void RefreshControlWindow(ControlWindow* control);

// The main window's message hook: a position change places the pop-ups. The hook sees only
// posted messages, and WM_WINDOWPOSCHANGED is sent, so the window procedure's handler is what
// keeps the pop-ups in place.
void PreTranslateControlWindows(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
