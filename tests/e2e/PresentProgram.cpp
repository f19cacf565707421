// The end-to-end presentation test's program: a pop-up window bound to a _dWindowBuffer and a
// _dInterface as the launcher binds them, showing PresentScene. After each render it writes
// the back buffer to a frame file in the working directory, which test_present.py compares
// with the screen:
//   frame1.bin  the first frame, presented when the window first appears;
//   frame2.bin  after the first click: the button has moved and only the dirty rectangle was
//               repainted.
// The second click ends the program with exit code 0.
//
// Frame file, little-endian int32 fields: "FRM1", window left, top, width, height, then the
// repainted rectangle's left, top, right, bottom (clamped to the window), then width x height
// 0xAARRGGBB words, top row first.
//
// --tamper X,Y changes one bit of pixel (X, Y) in frame1.bin only, so the test can prove that
// it catches a single wrong pixel.

#include "PresentScene.h"
#include "_dInterface.h"
#include "_dWindowBuffer.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const wchar_t kTitle[] = L"Launcher present test";
const UINT_PTR kGiveUpTimer = 1;
const UINT kGiveUpMilliseconds = 120000;

struct Program {
    _dInterface* platform{nullptr};
    _dWindowBuffer* buffer{nullptr};
    PresentScene* scene{nullptr};
    int clicks{0};
    bool tamper{false};
    int tamperX{0};
    int tamperY{0};
};

Program g_program;

dRect ClampedDirty(const _dInterface& platform, int width, int height) {
    const dRect& d = platform.GetDirty();
    return dRect(std::max(d.Left(), 0), std::max(d.Top(), 0), std::min(d.Right(), width),
                 std::min(d.Bottom(), height));
}

bool WriteFrame(const char* name, HWND window, const _dWindowBuffer& buffer, const dRect& dirty,
                bool tamper) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int32_t header[] = {int32_t(rect.left), int32_t(rect.top), buffer.GetWidth(),
                              buffer.GetHeight(), dirty.Left(),      dirty.Top(),
                              dirty.Right(),      dirty.Bottom()};
    std::vector<uint32_t> pixels(buffer.GetBits(),
                                 buffer.GetBits() + size_t(buffer.GetWidth()) * buffer.GetHeight());
    if (tamper && g_program.tamperX >= 0 && g_program.tamperX < buffer.GetWidth() &&
        g_program.tamperY >= 0 && g_program.tamperY < buffer.GetHeight())
        pixels[size_t(g_program.tamperY) * buffer.GetWidth() + g_program.tamperX] ^= 1u;

    // Written under another name and renamed, so the test never reads half a file.
    const std::string temporary = std::string(name) + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite("FRM1", 1, 4, file) == 4 &&
              std::fwrite(header, sizeof header, 1, file) == 1 &&
              std::fwrite(pixels.data(), 4, pixels.size(), file) == pixels.size();
    ok = std::fclose(file) == 0 && ok;
    if (ok)
        ok = MoveFileExA(temporary.c_str(), name, MOVEFILE_REPLACE_EXISTING) != 0;
    std::printf("%s %s: window (%ld, %ld) %d x %d, repainted (%d, %d, %d, %d)\n",
                ok ? "wrote" : "could not write", name, rect.left, rect.top, buffer.GetWidth(),
                buffer.GetHeight(), dirty.Left(), dirty.Top(), dirty.Right(), dirty.Bottom());
    std::fflush(stdout);
    return ok;
}

// Renders and records what was presented.
bool RenderFrame(const char* name, HWND window, bool tamper) {
    const dRect dirty = ClampedDirty(*g_program.platform, g_program.buffer->GetWidth(),
                                     g_program.buffer->GetHeight());
    g_program.platform->Render();
    return WriteFrame(name, window, *g_program.buffer, dirty, tamper);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (++g_program.clicks == 1) {
            g_program.scene->MoveButton();
            if (!RenderFrame("frame2.bin", window, false))
                PostQuitMessage(2);
        } else {
            PostQuitMessage(0);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kGiveUpTimer) {
            std::printf("no clicks came: giving up\n");
            PostQuitMessage(3);
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool ParseArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tamper") == 0 && i + 1 < argc &&
            std::sscanf(argv[i + 1], "%d,%d", &g_program.tamperX, &g_program.tamperY) == 2) {
            g_program.tamper = true;
            ++i;
        } else {
            std::printf("usage: %s [--tamper X,Y]\n", argv[0]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!ParseArguments(argc, argv))
        return 2;

    // The order of the launcher's window creation: the interface first, then the window
    // back-buffer, bound at once, then the tree.
    _dInterface platform;
    g_interface = &platform;
    platform.Init();
    platform.SetPresentHook(PresentWindowBuffer);
    g_program.platform = &platform;

    PresentScene scene;
    if (!scene.LoadImages()) {
        std::printf("a skin image is missing\n");
        return 2;
    }
    g_program.scene = &scene;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"LauncherPresentTest";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, kTitle, WS_POPUP, 64, 48, scene.Width(),
                        scene.Height(), nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) {
        std::printf("no window (is DISPLAY set?)\n");
        return 2;
    }

    _dWindowBuffer buffer(window);
    g_windowBuffer = &buffer;
    g_program.buffer = &buffer;
    buffer.Recreate();
    platform.Resize(buffer.GetBits(), buffer.GetWidth(), buffer.GetHeight());
    if (!buffer.GetBits()) {
        std::printf("no window buffer\n");
        return 2;
    }
    scene.Build();

    if (!RenderFrame("frame1.bin", window, g_program.tamper))
        return 2;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetTimer(window, kGiveUpTimer, kGiveUpMilliseconds, nullptr);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    g_windowBuffer = nullptr;
    return int(message.wParam);
}
