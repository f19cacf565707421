/*
 * Draws the control's child window and carries out the test's commands. A timer on the window
 * rereads the command file, and each new line is passed to the browser object that the window was
 * created with. Painting goes the other way and asks that object for its address. The timer and
 * the painting both run from the message loop of the thread that created the window, so commands
 * wait while that thread is busy.
 */
#include "StandInView.h"

#include "StandInBrowser.h"
#include "StandInLog.h"

#include <string>
#include <vector>

extern HINSTANCE g_standInModule;

namespace {

const wchar_t kClassName[] = L"StandInBrowserView";
const UINT_PTR kCommandTimer = 1;

// Lines of the command file carried out so far.
size_t g_commandsDone = 0;

std::vector<std::wstring> ReadCommandLines() {
    std::vector<std::wstring> lines;
    const std::wstring path = CommandFilePath();
    if (path.empty())
        return lines;
    // Sharing for writing lets a test keep the file open while it adds lines. A file that is not
    // there yet gives no lines, and the next tick tries again.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lines;
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(file);
    // Only whole lines: the test may be writing the last one.
    size_t start = 0;
    // Cutting the raw bytes is sound, since a newline byte cannot occur inside a longer UTF-8
    // character. From "address\nnavi" only "address" is taken. Empty lines are kept, so that they
    // count too.
    for (size_t end = bytes.find('\n'); end != std::string::npos;
         start = end + 1, end = bytes.find('\n', start)) {
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
        std::wstring wide(length, L'\0');
        MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), &wide[0],
                            length);
        lines.push_back(wide);
    }
    return lines;
}

void RunCommands(StandInBrowser* browser) {
    const std::vector<std::wstring> lines = ReadCommandLines();
    // The whole file is read each time and the count skips what is done: with 2 done and 3 lines
    // read, only lines[2] runs. The file must therefore only grow. The count belongs to the
    // module, so a new view does not repeat old commands.
    for (; g_commandsDone < lines.size(); ++g_commandsDone) {
        const std::wstring& line = lines[g_commandsDone];
        LogLine(L"command " + line);
        const std::wstring navigate = L"navigate ";
        // The space is part of the match: "navigate about:blank" gives "about:blank", while
        // "navigate" alone is unknown.
        if (line.compare(0, navigate.size(), navigate) == 0)
            browser->GoTo(line.substr(navigate.size()));
        else if (line == L"no-address")
            browser->AnswerAddress(false);
        else if (line == L"address")
            browser->AnswerAddress(true);
        else
            LogLine(L"  unknown command");
    }
}

LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_NCCREATE has stored the pointer, hence the checks
    // below.
    auto* browser = reinterpret_cast<StandInBrowser*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        // Goes on to DefWindowProcW, whose result lets creation continue; returning 0 here would
        // cancel the window.
        break;
    case WM_TIMER:
        if (browser && wParam == kCommandTimer)
            RunCommands(browser);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased, as WM_PAINT fills the whole client area; erasing first
        // would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(kStandInColour);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        // The text box is 20 pixels high with a margin of 4: in a client area 644 wide it runs
        // from (4,4) to (640,24).
        if (browser) {
            // The address along the top edge only: tests read the colour below it.
            RECT line{client.left + 4, client.top + 4, client.right - 4, client.top + 24};
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
            const std::wstring& address = browser->Address();
            // DT_NOPREFIX keeps each "&" of an address as it is; otherwise it would underline the
            // next character.
            DrawTextW(dc, address.c_str(), static_cast<int>(address.size()), &line,
                      DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        EndPaint(window, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

HWND CreateStandInView(HWND parent, const RECT& position, StandInBrowser* browser) {
    static bool registered = false;
    // A class name can be registered only once per module. If registering fails, the flag stays
    // false and the next call tries again.
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ViewProc;
        windowClass.hInstance = g_standInModule;
        windowClass.lpszClassName = kClassName;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        registered = RegisterClassW(&windowClass) != 0;
    }
    // The window takes a size, not edges: (10,20)-(110,70) becomes 100 by 50. The last argument
    // reaches WM_NCCREATE as lpCreateParams.
    HWND view =
        CreateWindowExW(0, kClassName, L"stand-in browser", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                        position.left, position.top, position.right - position.left,
                        position.bottom - position.top, parent, nullptr, g_standInModule, browser);
    // Ticks about every 100 milliseconds and ends with the window.
    if (view)
        SetTimer(view, kCommandTimer, 100, nullptr);
    return view;
}

void RefreshStandInView(HWND view) {
    // Only marks the window for painting; the new address shows when WM_PAINT is handled.
    if (view)
        InvalidateRect(view, nullptr, TRUE);
}
