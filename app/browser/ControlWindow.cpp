/*
 * Keeps browser pop-ups over rectangles of their owner window. CreateControlWindow makes a pop-up
 * with its browser and appends a record to a shared list; placing, raising and resizing then work
 * from that record. Rectangles stay relative to the owner, so each move of the owner needs a new
 * placement to turn them into screen positions.
 */
#include "ControlWindow.h"

#include "LauncherLayout.h"
#include "WebBrowser.h"

std::vector<ControlWindow*> g_controlWindows;

namespace {

const wchar_t kClassName[] = L"ControlClass";
const wchar_t kTitle[] = L"Control Window";

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// A failed registration is tried again by the next call.
bool RegisterControlClass(HINSTANCE instance) {
    static bool registered = false;
    if (!registered) {
        // No background brush is set, so default handling erases nothing behind the browser.
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = ControlWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kClassName;
        registered = RegisterClassW(&windowClass) != 0;
    }
    return registered;
}

} // namespace

ControlWindow* CreateControlWindow(HWND owner, POINT topLeft, POINT bottomRight,
                                   const wchar_t* address, HINSTANCE instance) {
    if (!RegisterControlClass(instance))
        return nullptr;
    // The position 0, 0 is provisional and PlaceControlWindow replaces it. Passing the owner makes
    // this an owned pop-up, which is hidden when the owner is minimised.
    HWND window = CreateWindowExW(0, kClassName, kTitle, WS_POPUP, 0, 0, bottomRight.x - topLeft.x,
                                  bottomRight.y - topLeft.y, owner, nullptr, instance, nullptr);
    PlaceControlWindow(window, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, owner);
    ShowWindow(window, SW_SHOWNORMAL);
    // The pop-up has its final size by now, because activation takes the control's rectangle from
    // the client area.
    WebBrowser* browser = WebBrowser::Create(window, address);

    auto* control = new ControlWindow;
    control->window = window;
    control->x1 = topLeft.x;
    control->y1 = topLeft.y;
    control->x2 = bottomRight.x;
    control->y2 = bottomRight.y;
    control->browser = browser;
    control->owner = owner;
    g_controlWindows.push_back(control);
    return control;
}

void PlaceControlWindow(HWND window, int x1, int y1, int x2, int y2, HWND owner) {
    RECT ownerRect{};
    // This is the outer window rectangle in screen coordinates: an owner at (100, 50) with x1 = 10
    // and y1 = 20 puts the pop-up at (110, 70).
    GetWindowRect(owner, &ownerRect);
    const WindowPlacement at = PlaceOverOwner(
        {ownerRect.left, ownerRect.top, ownerRect.right, ownerRect.bottom}, {x1, y1, x2, y2});
    // Inserted after the owner: Windows keeps an owned window above its owner all the same.
    SetWindowPos(window, owner, at.x, at.y, at.width, at.height, 0);
}

void PlaceControlWindows(HWND owner) {
    // The `owner` argument is used for every record, whatever its own owner field says; the
    // raising afterwards goes by that field.
    for (ControlWindow* control : g_controlWindows)
        PlaceControlWindow(control->window, control->x1, control->y1, control->x2, control->y2,
                           owner);
    RaiseControlWindows();
}

bool IsAboveOwner(HWND window, HWND owner) {
    // GW_HWNDNEXT steps downwards in the z-order, so running out of windows means the owner was
    // not below.
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == owner)
            return true;
    return false;
}

void RaiseControlWindows() {
    for (ControlWindow* control : g_controlWindows)
        if (!IsAboveOwner(control->window, control->owner))
            SetWindowPos(control->window, HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SetControlWindowRect(ControlWindow* control, const RECT& rect) {
    if (!control)
        return;
    // The record must change along with the window, or the next PlaceControlWindows would put the
    // pop-up back over the old rectangle.
    control->x1 = rect.left;
    control->y1 = rect.top;
    control->x2 = rect.right;
    control->y2 = rect.bottom;
    PlaceControlWindow(control->window, rect.left, rect.top, rect.right, rect.bottom,
                       control->owner);
    // The whole rectangle, also where the pop-up was clipped at the owner's edges.
    SetBrowserRect(control->browser, RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top});
}

std::wstring GetControlWindowUrl(ControlWindow* control) {
    if (!control)
        return std::wstring();
    // The host keeps this pointer and adds no reference for the caller, so it must not be released
    // here.
    IWebBrowser2* browser = control->browser->GetWebBrowser2();
    if (!browser)
        return std::wstring();
    BSTR address = nullptr;
    const HRESULT result = browser->get_LocationURL(&address);
    std::wstring text;
    if (result == S_OK && address)
        text.assign(address, SysStringLen(address));
    // The string belongs to the caller and is freed on the failure path too; SysFreeString accepts
    // null.
    SysFreeString(address);
    return text;
}

void RefreshControlWindow(ControlWindow* control) {
    if (!control)
        return;
    if (IWebBrowser2* browser = control->browser->GetWebBrowser2())
        browser->Refresh();
}

void PreTranslateControlWindows(HWND window, UINT message, WPARAM, LPARAM) {
    // Only the message number is tested, not its target; placement goes by `window`, which must
    // therefore be the pop-ups' owner.
    if (message == WM_WINDOWPOSCHANGED)
        PlaceControlWindows(window);
}
