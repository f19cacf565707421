// Where the launcher's start-up time goes (tools/bench): replays the main dialog's creation step
// by step, with the program's own code, in a dialog made from the launcher's own template, and
// times each step. Runs inside Wine, started once per measurement, so that Wine's loading of the
// program is part of it as it is of the launcher's.
//
//   e2e_startup_parts OUTPUT
//
// Writes one line "part=NAME ms=MILLISECONDS" per step to OUTPUT, in this order:
//   wine      the process's creation to WinMain: Wine's loading of the program and its DLLs
//   controls  the common controls' initialisation
//   font      the first font the process realises, the dialog's: Wine's font system starts
//   dialog    the dialog's window up to WM_INITDIALOG (the dialog manager)
//   platform  the platform interface, the window buffer and the UI system
//   layers    the background and the frame, their images loaded (decoded)
//   resize    the window sized to the skin
//   rebuffer  what the size handler then does: the buffer made again, the UI resized
//   buttons   the eight skin buttons, their images loaded (decoded)
//   label     the server label: the embedded font's first use
//   browser   the browser's pop-up window, its control created and activated
//   compose   the first frame composed into the buffer
//   present   the frame presented with UpdateLayeredWindow (the window turns layered)
//   show      back from WM_INITDIALOG to the dialog shown
//   total     the process's creation to the dialog shown
// and then, not part of the start-up:
//   decoding  the skin images that layers and buttons load, decoded again on their own
// Then the dialog is closed. Exit code 0, or 2 without OUTPUT.
#include "ControlWindow.h"
#include "EmbeddedFiles.h"
#include "LauncherLayout.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "ResourceIds.h"
#include "WebAddresses.h"
#include "_dInterface.h"
#include "_dPngDecoder.h"
#include "_dWindowBuffer.h"
#include "dRect.h"
#include "dUIImageBox.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Milliseconds on one clock that also reaches back to the process's creation.
double NowMs() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    ULARGE_INTEGER value{{now.dwLowDateTime, now.dwHighDateTime}};
    return double(value.QuadPart) / 10000.0;
}

double ProcessCreationMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER value{{created.dwLowDateTime, created.dwHighDateTime}};
    return double(value.QuadPart) / 10000.0;
}

class Parts {
public:
    explicit Parts(double start) : m_last(start) {}
    // The time since the previous mark goes to `name`.
    void Mark(const char* name) {
        const double now = NowMs();
        m_parts.emplace_back(name, now - m_last);
        m_last = now;
    }
    void Add(const char* name, double ms) { m_parts.emplace_back(name, ms); }
    bool Write(const std::wstring& path) const {
        FILE* out = _wfopen(path.c_str(), L"w");
        if (!out)
            return false;
        for (const auto& [name, ms] : m_parts)
            std::fprintf(out, "part=%s ms=%.2f\n", name.c_str(), ms);
        return std::fclose(out) == 0;
    }

private:
    double m_last;
    std::vector<std::pair<std::string, double>> m_parts;
};

Parts* g_parts = nullptr;

// The launcher's own steps in the order of its creation handler.
void CreateLikeTheLauncher(HWND window) {
    auto* platform = new _dInterface;
    g_interface = platform;
    platform->Init();
    platform->SetPresentHook([] {
        g_parts->Mark("compose");
        PresentWindowBuffer();
    });
    g_windowBuffer = new _dWindowBuffer(window);
    g_windowBuffer->Recreate();
    CreateUiSystem(g_windowBuffer->GetWidth(), g_windowBuffer->GetHeight());
    platform->Resize(g_windowBuffer->GetBits(), g_windowBuffer->GetWidth(),
                     g_windowBuffer->GetHeight());
    g_parts->Mark("platform");

    CreateLauncherLayers();
    g_parts->Mark("layers");
    SetWindowPos(window, nullptr, 0, 0, g_background->GetWidth(), g_background->GetHeight(),
                 SWP_NOZORDER | SWP_NOMOVE);
    g_parts->Mark("resize");
    // What the launcher's size handler does.
    g_windowBuffer->Recreate();
    platform->Resize(g_windowBuffer->GetBits(), g_windowBuffer->GetWidth(),
                     g_windowBuffer->GetHeight());
    ResizeUi(g_windowBuffer->GetWidth(), g_windowBuffer->GetHeight());
    const LayoutRect dirty =
        ResizeDirtyRect(g_windowBuffer->GetWidth(), g_windowBuffer->GetHeight());
    platform->Update(MakePtr<dRect>(dirty.left, dirty.top, dirty.right, dirty.bottom));
    PlaceLauncherLayers();
    g_parts->Mark("rebuffer");

    CreateSkinButtons([] { return dPtr<dUIImage::dUIEventFun>(); });
    g_parts->Mark("buttons");
    CreateServerLabel();
    g_parts->Mark("label");

    CreateControlWindow(window, POINT{kLauncherBrowserRect.left, kLauncherBrowserRect.top},
                        POINT{kLauncherBrowserRect.right, kLauncherBrowserRect.bottom},
                        kHomePageAddress, GetModuleHandleW(nullptr));
    g_parts->Mark("browser");
    platform->Render();
    RaiseControlWindows();
    g_parts->Mark("present");
}

double DecodeTheLaunchersImages() {
    std::vector<const char*> names = {"bk.png",  "bk1.png", "bk2.png", "bk3.png", "bk4.png",
                                      "bk6.png", "bk7.png", "bk8.png", "bk9.png"};
    for (const SkinButtonSpec& spec : kSkinButtons) {
        names.push_back(spec.normalImage);
        names.push_back(spec.hoverImage);
    }
    const double start = NowMs();
    for (const char* name : names) {
        uint32_t size = 0;
        if (const unsigned char* file = FindEmbeddedFile(name, &size)) {
            _dPngDecoder decoder;
            decoder.Decode(file, size);
        }
    }
    return NowMs() - start;
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        g_parts->Mark("dialog");
        CreateLikeTheLauncher(window);
        return TRUE;
    }
    if (message == WM_CLOSE) {
        DestroyWindow(window);
        return TRUE;
    }
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const double created = ProcessCreationMs();
    Parts parts(created);
    g_parts = &parts;
    parts.Mark("wine");

    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring output = count == 2 ? argv[1] : L"";
    LocalFree(argv);
    if (output.empty())
        return 2;

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    parts.Mark("controls");

    // The template's "MS Shell Dlg" at 9 points, as the dialog manager makes it.
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    parts.Mark("font");

    // The template is visible: the dialog manager shows the window after WM_INITDIALOG.
    HWND dialog =
        CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_VOSTREL_DIALOG), nullptr, DialogProc, 0);
    parts.Mark("show");
    parts.Add("total", NowMs() - created);
    parts.Add("decoding", DecodeTheLaunchersImages());
    const bool written = parts.Write(output);

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return written ? 0 : 1;
}
