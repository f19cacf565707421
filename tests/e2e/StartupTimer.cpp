// Times how long programs take from their process start to their first presented frame: the
// moment a visible top-level window of the process turns layered (a layered window shows
// nothing before its first UpdateLayeredWindow, which the programs measured call right after
// setting the style). Runs inside Wine, where the programs run.
//
//   e2e_startup_timer --times N PROGRAM...
//
// Starts each program in turn, N rounds, and prints one line per start:
//   program=INDEX round=R ms=MILLISECONDS
// then ends the program. A program that shows no frame within 60 s prints ms=-1.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD processId;
    bool found;
};

BOOL CALLBACK FindLayered(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED)) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

double TimeOneStart(const std::wstring& program) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    double ms = -1;
    for (;;) {
        Search search{process.dwProcessId, false};
        EnumWindows(FindLayered, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        const double elapsed =
            1000.0 * double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
        if (search.found) {
            ms = elapsed;
            break;
        }
        if (elapsed > 60000 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ms;
}

} // namespace

int main() {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 4 || std::wstring(argv[1]) != L"--times") {
        std::fputs("usage: e2e_startup_timer --times N PROGRAM...\n", stderr);
        return 2;
    }
    const int rounds = _wtoi(argv[2]);
    std::vector<std::wstring> programs(argv + 3, argv + count);
    LocalFree(argv);
    for (int round = 1; round <= rounds; ++round)
        for (size_t i = 0; i < programs.size(); ++i) {
            const double ms = TimeOneStart(programs[i]);
            std::printf("program=%u round=%d ms=%.1f\n", unsigned(i), round, ms);
            std::fflush(stdout);
        }
    return 0;
}
