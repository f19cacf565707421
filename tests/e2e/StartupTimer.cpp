// Watches programs from their process start to their first presented frame: the moment a
// visible top-level window of the process turns layered (a layered window shows nothing before
// its first UpdateLayeredWindow, which the programs watched call right after setting the style).
// Runs inside Wine, where the programs run.
//
//   e2e_startup_timer --times N PROGRAM...
//
// Starts each program in turn, N rounds, and prints one line per start:
//   program=INDEX round=R ms=MILLISECONDS
// then ends the program. A program that shows no frame within 60 s prints ms=-1.
//
//   e2e_startup_timer --watch MILLISECONDS PROGRAM
//
// Starts the program and looks at its main windows (top-level, without an owner) as often as it
// can: a visible one without WS_EX_LAYERED shows the system's plain window, not a presented
// frame. Goes on for MILLISECONDS after the first frame, then closes the program (WM_CLOSE) and
// waits for its end. Prints one line:
//   first_frame_ms=MS polls=N plain_polls=N first_plain_ms=MS exit=CODE
// (-1 for what never happened). Exit code 0 when no look found a plain window, 1 when one did, 3
// when the program showed no frame.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Look {
    DWORD processId;
    bool mainWindowsOnly;
    bool layered; // a visible window that has turned layered
    bool plain;   // a visible window that has not
    HWND window;  // the first layered one
};

BOOL CALLBACK LookAtWindow(HWND window, LPARAM data) {
    auto* look = reinterpret_cast<Look*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != look->processId || !IsWindowVisible(window))
        return TRUE;
    if (look->mainWindowsOnly && GetWindow(window, GW_OWNER))
        return TRUE;
    if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) {
        if (!look->layered)
            look->window = window;
        look->layered = true;
    } else {
        look->plain = true;
    }
    return TRUE;
}

Look LookAt(DWORD processId, bool mainWindowsOnly) {
    Look look{processId, mainWindowsOnly, false, false, nullptr};
    EnumWindows(LookAtWindow, reinterpret_cast<LPARAM>(&look));
    return look;
}

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Milliseconds() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return 1000.0 * double(now.QuadPart - m_start.QuadPart) / double(m_frequency.QuadPart);
    }

private:
    LARGE_INTEGER m_frequency{};
    LARGE_INTEGER m_start{};
};

bool Start(const std::wstring& program, PROCESS_INFORMATION& process) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process) != FALSE;
}

bool Ended(const PROCESS_INFORMATION& process) {
    return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
}

void Release(PROCESS_INFORMATION& process) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

double TimeOneStart(const std::wstring& program) {
    PROCESS_INFORMATION process{};
    const Stopwatch clock;
    if (!Start(program, process))
        return -1;
    double ms = -1;
    for (;;) {
        const bool layered = LookAt(process.dwProcessId, false).layered;
        const double elapsed = clock.Milliseconds();
        if (layered) {
            ms = elapsed;
            break;
        }
        if (elapsed > 60000 || Ended(process))
            break;
        Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 30000);
    Release(process);
    return ms;
}

int Watch(const std::wstring& program, double watchAfterFrameMs) {
    PROCESS_INFORMATION process{};
    const Stopwatch clock;
    if (!Start(program, process))
        return 2;
    double firstFrame = -1, firstPlain = -1;
    long polls = 0, plainPolls = 0;
    HWND mainWindow = nullptr;
    // No sleep between looks: the plain window may be there for only a few milliseconds.
    for (;;) {
        const Look look = LookAt(process.dwProcessId, true);
        const double elapsed = clock.Milliseconds();
        ++polls;
        if (look.plain) {
            ++plainPolls;
            if (firstPlain < 0)
                firstPlain = elapsed;
        }
        if (look.layered && firstFrame < 0) {
            firstFrame = elapsed;
            mainWindow = look.window;
        }
        if (firstFrame >= 0 && elapsed > firstFrame + watchAfterFrameMs)
            break;
        if ((firstFrame < 0 && elapsed > 60000) || Ended(process))
            break;
    }
    DWORD code = STILL_ACTIVE;
    if (mainWindow)
        PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, mainWindow ? 30000 : 0) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 30000);
    GetExitCodeProcess(process.hProcess, &code);
    Release(process);
    std::printf("first_frame_ms=%.1f polls=%ld plain_polls=%ld first_plain_ms=%.1f exit=%lu\n",
                firstFrame, polls, plainPolls, firstPlain, static_cast<unsigned long>(code));
    std::fflush(stdout);
    if (firstFrame < 0)
        return 3;
    return plainPolls > 0 ? 1 : 0;
}

int Usage() {
    std::fputs("usage: e2e_startup_timer --times N PROGRAM...\n"
               "       e2e_startup_timer --watch MILLISECONDS PROGRAM\n",
               stderr);
    return 2;
}

} // namespace

int main() {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> args(argv, argv + count);
    LocalFree(argv);
    if (args.size() == 4 && args[1] == L"--watch")
        return Watch(args[3], _wtof(args[2].c_str()));
    if (args.size() < 4 || args[1] != L"--times")
        return Usage();
    const int rounds = _wtoi(args[2].c_str());
    const std::vector<std::wstring> programs(args.begin() + 3, args.end());
    for (int round = 1; round <= rounds; ++round)
        for (size_t i = 0; i < programs.size(); ++i) {
            const double ms = TimeOneStart(programs[i]);
            std::printf("program=%u round=%d ms=%.1f\n", unsigned(i), round, ms);
            std::fflush(stdout);
        }
    return 0;
}
