// A console helper for the end-to-end tests: looks at the windows of the programs under test
// and sends them messages. Without a window manager, focus and activation under Wine are
// unreliable, so buttons are "clicked" by posting commands, keys and system commands instead of
// real input. One command per run; results are printed as UTF-8 lines of key=value fields.
//
//   find [--title T] [--class C] [--owner HWND]   top-level windows, one handle a line
//   info HWND                                     rectangles, states, styles, owner
//   text HWND ID                                  the text of child ID of a dialog
//   children HWND                                 handle, id, class and text of each child
//   syscolor INDEX                                GetSysColor as r g b
//   above HWND OTHER                              1 when HWND lies above OTHER, else 0
//   post HWND MESSAGE WPARAM LPARAM               PostMessageW
//   key HWND VK                                   posts WM_KEYDOWN and WM_KEYUP
//   syscommand HWND SC                            posts WM_SYSCOMMAND
//   command HWND ID                               posts a button's WM_COMMAND to its dialog
// Numbers may be decimal or 0x hexadecimal. Exit code 0, or 2 for a bad command line.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

void Print(const std::wstring& line) {
    const std::wstring text = line + L"\n";
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], bytes,
                        nullptr, nullptr);
    fwrite(utf8.data(), 1, utf8.size(), stdout);
}

unsigned long Number(const std::wstring& text) {
    return wcstoul(text.c_str(), nullptr, 0);
}

HWND Handle(const std::wstring& text) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(Number(text)));
}

std::wstring HandleText(HWND window) {
    wchar_t text[16];
    swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

std::wstring TitleOf(HWND window) {
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t text[256] = L"";
    GetClassNameW(window, text, 256);
    return text;
}

// Quotes a text so that a test can split the line on blanks: \" and \\ inside.
std::wstring Quoted(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\')
            out += L'\\';
        out += c;
    }
    return out + L"\"";
}

struct FindRequest {
    const std::wstring* title{nullptr};
    const std::wstring* className{nullptr};
    HWND owner{nullptr};
    bool byOwner{false};
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
    auto* request = reinterpret_cast<FindRequest*>(data);
    if (request->title && TitleOf(window) != *request->title)
        return TRUE;
    if (request->className && ClassOf(window) != *request->className)
        return TRUE;
    if (request->byOwner && GetWindow(window, GW_OWNER) != request->owner)
        return TRUE;
    request->found.push_back(window);
    return TRUE;
}

int Find(const std::vector<std::wstring>& args) {
    FindRequest request;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == L"--title")
            request.title = &args[i + 1];
        else if (args[i] == L"--class")
            request.className = &args[i + 1];
        else if (args[i] == L"--owner") {
            request.owner = Handle(args[i + 1]);
            request.byOwner = true;
        } else
            return 2;
    }
    if (args.size() % 2 != 0)
        return 2;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&request));
    for (HWND window : request.found)
        Print(HandleText(window));
    return 0;
}

bool IsAbove(HWND window, HWND other) {
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == other)
            return true;
    return false;
}

int Info(HWND window) {
    if (!IsWindow(window)) {
        Print(L"window=" + HandleText(window) + L" exists=0");
        return 0;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT client{};
    GetClientRect(window, &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    wchar_t fields[512];
    swprintf(fields, 512,
             L" exists=1 x=%ld y=%ld width=%ld height=%ld client_x=%ld client_y=%ld "
             L"client_width=%ld client_height=%ld visible=%d iconic=%d zoomed=%d enabled=%d "
             L"style=0x%08lX exstyle=0x%08lX owner=",
             rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, clientOrigin.x,
             clientOrigin.y, client.right, client.bottom, IsWindowVisible(window) ? 1 : 0,
             IsIconic(window) ? 1 : 0, IsZoomed(window) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
             static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
             static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)));
    Print(L"window=" + HandleText(window) + fields + HandleText(GetWindow(window, GW_OWNER)) +
          L" class=" + Quoted(ClassOf(window)) + L" title=" + Quoted(TitleOf(window)));
    return 0;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
    wchar_t text[4096] = L"";
    GetWindowTextW(child, text, 4096);
    wchar_t id[32];
    swprintf(id, 32, L" id=%d", GetDlgCtrlID(child));
    Print(L"window=" + HandleText(child) + id + L" class=" + Quoted(ClassOf(child)) + L" text=" +
          Quoted(text));
    return TRUE;
}

int Run(const std::vector<std::wstring>& args) {
    if (args.empty())
        return 2;
    const std::wstring& command = args[0];
    const std::vector<std::wstring> rest(args.begin() + 1, args.end());
    if (command == L"find")
        return Find(rest);
    if (command == L"info" && rest.size() == 1)
        return Info(Handle(rest[0]));
    if (command == L"text" && rest.size() == 2) {
        wchar_t text[4096] = L"";
        GetDlgItemTextW(Handle(rest[0]), static_cast<int>(Number(rest[1])), text, 4096);
        Print(Quoted(text));
        return 0;
    }
    if (command == L"children" && rest.size() == 1) {
        EnumChildWindows(Handle(rest[0]), PrintChild, 0);
        return 0;
    }
    if (command == L"syscolor" && rest.size() == 1) {
        const COLORREF colour = GetSysColor(static_cast<int>(Number(rest[0])));
        wchar_t text[32];
        swprintf(text, 32, L"%u %u %u", GetRValue(colour), GetGValue(colour), GetBValue(colour));
        Print(text);
        return 0;
    }
    if (command == L"above" && rest.size() == 2) {
        Print(IsAbove(Handle(rest[0]), Handle(rest[1])) ? L"1" : L"0");
        return 0;
    }
    BOOL posted = FALSE;
    if (command == L"post" && rest.size() == 4) {
        posted = PostMessageW(Handle(rest[0]), static_cast<UINT>(Number(rest[1])),
                              static_cast<WPARAM>(Number(rest[2])),
                              static_cast<LPARAM>(Number(rest[3])));
    } else if (command == L"key" && rest.size() == 2) {
        HWND window = Handle(rest[0]);
        const WPARAM key = static_cast<WPARAM>(Number(rest[1]));
        posted = PostMessageW(window, WM_KEYDOWN, key, 1) &&
                 PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    } else if (command == L"syscommand" && rest.size() == 2) {
        posted =
            PostMessageW(Handle(rest[0]), WM_SYSCOMMAND, static_cast<WPARAM>(Number(rest[1])), 0);
    } else if (command == L"command" && rest.size() == 2) {
        HWND dialog = Handle(rest[0]);
        const int id = static_cast<int>(Number(rest[1]));
        posted = PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                              reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    } else {
        return 2;
    }
    Print(posted ? L"posted=1" : L"posted=0");
    return 0;
}

} // namespace

int main() {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> args;
    for (int i = 1; i < count; ++i)
        args.push_back(argv[i]);
    LocalFree(argv);
    const int code = Run(args);
    if (code == 2)
        fputs("usage: see the comment at the top of WinTool.cpp\n", stderr);
    fflush(stdout);
    return code;
}
