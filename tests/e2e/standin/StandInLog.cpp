/*
 * Writes the log file and turns COM values into text for it. Callers build a line with Format and
 * the text helpers, then pass it to LogLine, which converts it to UTF-8 and appends it. Both file
 * paths come from environment variables that are read once, at first use, so they must be set
 * before that.
 */
#include "StandInLog.h"

#include <exdisp.h>
#include <mshtmhst.h>
#include <ocidl.h>
#include <oleidl.h>

#include <cstdarg>
#include <cwchar>
#include <vector>

namespace {

std::wstring Variable(const wchar_t* name) {
    wchar_t value[MAX_PATH * 2];
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
    // On success the length excludes the terminator; for a short buffer it is the size needed. The
    // longest value accepted is thus 519 characters, and an unset, empty or longer one gives an
    // empty string.
    if (length == 0 || length >= MAX_PATH * 2)
        return std::wstring();
    return std::wstring(value, length);
}

} // namespace

void LogLine(const std::wstring& line) {
    static const std::wstring path = Variable(L"STANDIN_BROWSER_LOG");
    if (path.empty())
        return;
    const std::wstring text = line + L"\n";
    // The first call only measures. Bytes and characters differ: "é" with its newline is 2
    // characters but 3 bytes. With an explicit length no terminator is written.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::vector<char> utf8(bytes > 0 ? bytes : 1);
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes,
                        nullptr, nullptr);
    // FILE_APPEND_DATA alone puts each write at the end of the file. If opening fails, the line is
    // dropped and the caller carries on.
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(bytes), &written, nullptr);
    CloseHandle(file);
}

std::wstring Format(const wchar_t* format, ...) {
    wchar_t buffer[2048];
    va_list arguments;
    va_start(arguments, format);
    // A result that does not fit into 2048 characters with its terminator gives a negative length,
    // not a shortened text.
    const int length = vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, arguments);
    va_end(arguments);
    return length < 0 ? std::wstring(L"(format failed)") : std::wstring(buffer, length);
}

std::wstring HresultText(HRESULT result) {
    // Eight digits with leading zeros: S_FALSE becomes 0x00000001.
    return Format(L"0x%08lX", static_cast<unsigned long>(result));
}

std::wstring RectText(const RECT* rect) {
    if (!rect)
        return L"null";
    return Format(L"(%ld,%ld)-(%ld,%ld)", rect->left, rect->top, rect->right, rect->bottom);
}

std::wstring InterfaceName(REFIID riid) {
    static const struct {
        const IID* iid;
        const wchar_t* name;
    } known[] = {
        {&IID_IUnknown, L"IUnknown"},
        {&IID_IDispatch, L"IDispatch"},
        {&IID_IOleObject, L"IOleObject"},
        {&IID_IPersist, L"IPersist"},
        {&IID_IPersistStorage, L"IPersistStorage"},
        {&IID_IOleWindow, L"IOleWindow"},
        {&IID_IOleInPlaceObject, L"IOleInPlaceObject"},
        {&IID_IWebBrowser, L"IWebBrowser"},
        {&IID_IWebBrowserApp, L"IWebBrowserApp"},
        {&IID_IWebBrowser2, L"IWebBrowser2"},
        {&IID_IConnectionPointContainer, L"IConnectionPointContainer"},
        {&IID_IConnectionPoint, L"IConnectionPoint"},
        {&IID_IRunnableObject, L"IRunnableObject"},
        {&IID_IOleCache, L"IOleCache"},
        {&IID_IOleInPlaceSite, L"IOleInPlaceSite"},
        {&IID_IOleInPlaceFrame, L"IOleInPlaceFrame"},
        {&IID_IOleInPlaceUIWindow, L"IOleInPlaceUIWindow"},
        {&IID_IOleInPlaceActiveObject, L"IOleInPlaceActiveObject"},
        {&IID_IDocHostUIHandler, L"IDocHostUIHandler"},
        {&IID_IOleClientSite, L"IOleClientSite"},
        {&DIID_DWebBrowserEvents2, L"DWebBrowserEvents2"},
    };
    for (const auto& entry : known)
        if (IsEqualIID(riid, *entry.iid))
            return entry.name;
    // A GUID in braces takes 38 characters and a terminator, so 40 is enough. Class IDs passed in
    // also end up here.
    wchar_t text[40] = L"";
    StringFromGUID2(riid, text, 40);
    return text;
}

std::wstring CommandFilePath() {
    static const std::wstring path = Variable(L"STANDIN_BROWSER_COMMANDS");
    return path;
}
