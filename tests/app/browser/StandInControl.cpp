#include "StandInControl.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace {

const char kLogFile[] = "standin-unit-log.txt";
const char kCommandFile[] = "standin-unit-commands.txt";

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

// Widening character by character is enough because the file names are plain ASCII.
std::wstring FullPath(const char* name) {
    wchar_t path[MAX_PATH] = L"";
    std::wstring wide(name, name + strlen(name));
    GetFullPathNameW(wide.c_str(), MAX_PATH, path, nullptr);
    return path;
}

// Made once, before the stand-in is first loaded: it reads its file names then.
HANDLE Context() {
    // The initialiser of a static local runs only once, even with several threads, so the files
    // are emptied on the first call and never in the middle of a run.
    static HANDLE context = [] {
        std::ofstream(kLogFile, std::ios::trunc).close();
        std::ofstream(kCommandFile, std::ios::trunc).close();
        SetEnvironmentVariableW(L"STANDIN_BROWSER_LOG", FullPath(kLogFile).c_str());
        SetEnvironmentVariableW(L"STANDIN_BROWSER_COMMANDS", FullPath(kCommandFile).c_str());
        const std::wstring folder = ProgramFolder();
        const std::wstring manifest = folder + L"\\standin-browser.manifest";
        ACTCTXW request{};
        request.cbSize = sizeof request;
        // Without this flag the directory given below would be ignored.
        request.dwFlags = ACTCTX_FLAG_ASSEMBLY_DIRECTORY_VALID;
        request.lpSource = manifest.c_str();
        request.lpAssemblyDirectory = folder.c_str();
        return CreateActCtxW(&request);
    }();
    return context;
}

} // namespace

void StandInControl::RunOnFreshThread(const std::function<void()>& body) {
    // Fetched before the thread starts, so the environment variables are set before the body can
    // load the control.
    HANDLE context = Context();
    std::thread thread([&] {
        ULONG_PTR cookie = 0;
        // Activation holds for the calling thread only, hence inside the new thread. If it fails
        // the body still runs, and its own checks report the missing control.
        const bool activated = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie);
        body();
        if (activated)
            DeactivateActCtx(0, cookie);
    });
    thread.join();
}

size_t StandInControl::LogSize() {
    return LogSince(0).size();
}

std::string StandInControl::LogSince(size_t from) {
    // Binary mode keeps offsets equal to bytes in the file. A missing file or an offset at or past
    // the end gives an empty string.
    std::ifstream in(kLogFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return from < text.size() ? text.substr(from) : std::string();
}

void StandInControl::Command(const std::string& line) {
    // The temporary stream is closed at the end of the statement, so the line is in the file when
    // this returns.
    std::ofstream(kCommandFile, std::ios::app | std::ios::binary) << line << "\n";
}

// Makes 250 rounds with a 20 ms sleep, about five seconds. The condition is tested before each
// round and once more after the last, so a change made by the final messages still counts.
bool StandInControl::PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 250; ++round) {
        if (done())
            return true;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
    return done();
}
