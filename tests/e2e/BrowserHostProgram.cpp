// The browser host under test, in a window set-up like the launcher's: a layered owner window,
// presented on a 100 ms timer, with a pop-up control window over a rectangle of it. On every
// tick it reads the browser's address (written to the address file when it changes), carries
// out new lines of its command file, presents the owner and raises the pop-ups.
//
//   browser_host ADDRESS COMMAND_FILE ADDRESS_FILE
// Commands: "bounds X Y W H" (the owner's screen rectangle), "rect X1 Y1 X2 Y2" (the control
// window's rectangle), "refresh", "quit".
#include "ControlWindow.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const wchar_t kTitle[] = L"Browser host test";
const wchar_t kClassName[] = L"BrowserHostTestOwner";
// Opaque dark blue: never the stand-in's colour.
const DWORD kOwnerPixel = 0xFF203C78;

std::string g_commandFile;
std::string g_addressFile;
// Number of command lines already carried out. The file is read again from the start on each tick,
// so commands must be appended: if lines are removed, new ones are passed over until the file has
// more lines than this.
size_t g_commandsDone = 0;
std::wstring g_lastAddress;
// Tells "nothing written yet" from an empty last address, so the first address is logged even if
// it is empty.
bool g_addressWritten = false;

// Draws a one-colour bitmap at the window's current size and position, so a "bounds" command shows
// in the same tick that ran it.
void Present(HWND window) {
    // UpdateLayeredWindow needs this style, and the window is created without it; the first tick
    // adds it.
    if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED))
        SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // If the bitmap can't be made, this frame is skipped, but both device contexts are still given
    // back below.
    if (bitmap && bits) {
        auto* pixels = static_cast<DWORD*>(bits);
        for (int i = 0; i < width * height; ++i)
            pixels[i] = kOwnerPixel;
        HGDIOBJ previous = SelectObject(memory, bitmap);
        POINT destination{rect.left, rect.top};
        SIZE size{width, height};
        POINT source{0, 0};
        // With per-pixel alpha, Windows expects colours already multiplied by their alpha. The
        // owner's pixel has alpha 0xFF, so its colour can be used as it is.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UpdateLayeredWindow(window, screen, &destination, &size, memory, &source, 0, &blend,
                            ULW_ALPHA);
        // A bitmap can't be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

std::string Utf8(const std::wstring& text) {
    // The first call only asks for the size. The length is passed explicitly, so no terminator is
    // counted; empty text gives 0 and an empty result.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string out(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], bytes,
                        nullptr, nullptr);
    return out;
}

void WatchAddress() {
    ControlWindow* control = g_controlWindows.empty() ? nullptr : g_controlWindows.front();
    const std::wstring address = GetControlWindowUrl(control);
    if (g_addressWritten && address == g_lastAddress)
        return;
    g_lastAddress = address;
    g_addressWritten = true;
    // Appending keeps earlier addresses as a history, one line for each change. The stream closes
    // on return, so a reader sees the line at once.
    std::ofstream out(g_addressFile, std::ios::app | std::ios::binary);
    out << "address=\"" << Utf8(address) << "\"\n";
}

void RunCommands(HWND owner) {
    std::ifstream in(g_commandFile, std::ios::binary);
    std::vector<std::string> lines;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    // Takes only lines that end in a line break. A command still being written waits for a later
    // tick: "refresh\nqui" yields just "refresh". A file that can't be opened yields no lines.
    for (size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start))
        lines.push_back(text.substr(start, end - start));
    ControlWindow* control = g_controlWindows.empty() ? nullptr : g_controlWindows.front();
    // Moves on whatever the line held, so an unknown or incomplete command is skipped for good and
    // not tried again.
    for (; g_commandsDone < lines.size(); ++g_commandsDone) {
        std::istringstream line(lines[g_commandsDone]);
        std::string command;
        line >> command;
        int a = 0, b = 0, c = 0, d = 0;
        // All four numbers must parse: "bounds 1 2 3" fails here, matches no other branch and does
        // nothing.
        if (command == "bounds" && line >> a >> b >> c >> d)
            SetWindowPos(owner, nullptr, a, b, c, d, SWP_NOZORDER | SWP_NOACTIVATE);
        else if (command == "rect" && line >> a >> b >> c >> d)
            SetControlWindowRect(control, RECT{a, b, c, d});
        else if (command == "refresh")
            RefreshControlWindow(control);
        else if (command == "quit")
            PostQuitMessage(0);
    }
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        // The address is read before the commands run, so what a command changes is logged on a
        // later tick at the earliest. The pop-ups are raised last, after the owner has been
        // presented.
        WatchAddress();
        RunCommands(window);
        Present(window);
        RaiseControlWindows();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        // Default handling comes first, as it sends the size and move messages; the control
        // windows are then placed against the final position. "bounds" gets here from within
        // RunCommands, because SetWindowPos sends this message directly.
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        PlaceControlWindows(window);
        return result;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s ADDRESS COMMAND_FILE ADDRESS_FILE\n", argv[0]);
        return 2;
    }
    const std::string address8 = argv[1];
    // One wide character per byte is always enough, since UTF-8 never uses fewer bytes than UTF-16
    // uses units. The resize then cuts the text to the length really written.
    std::wstring address(address8.size(), L'\0');
    address.resize(MultiByteToWideChar(CP_UTF8, 0, address8.data(),
                                       static_cast<int>(address8.size()), &address[0],
                                       static_cast<int>(address.size())));
    g_commandFile = argv[2];
    g_addressFile = argv[3];

    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&windowClass);
    HWND owner = CreateWindowExW(WS_EX_APPWINDOW, kClassName, kTitle, WS_POPUP | WS_SYSMENU, 100,
                                 50, 1379, 702, nullptr, nullptr, instance, nullptr);
    if (!owner)
        return 1;
    ShowWindow(owner, SW_SHOWNORMAL);
    if (!CreateControlWindow(owner, POINT{454, 203}, POINT{1098, 622}, address.c_str(), instance))
        return 1;
    SetTimer(owner, 0, 100, nullptr);

    MSG message;
    // GetMessageW returns 0 for the quit message and -1 on an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The control windows see a message before it is translated, but it is dispatched
        // afterwards in any case.
        PreTranslateControlWindows(owner, message.message, message.wParam, message.lParam);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // "quit" only ends the loop, so the window still exists here. Windows destroys the windows it
    // owns along with it.
    DestroyWindow(owner);
    return 0;
}
