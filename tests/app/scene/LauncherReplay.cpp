/*
 * Drives the launcher's real widgets without a window, by calling the scene functions in the
 * dialog's order and letting the platform draw into a pixel vector. Create must come first, as the
 * later steps use the widgets it stores in the global state. Later size changes pass through
 * Resize, which replaces the buffer, lays out the UI and marks what to repaint. Render then draws
 * the marked area and remembers it for WriteFrame.
 */
#include "LauncherReplay.h"

#include "LauncherLayout.h"
#include "LauncherScene.h"
#include "LauncherState.h"
#include "dUIImageBox.h"

#include <algorithm>
#include <cstdio>

namespace {

// Every widget pointer of the state forgets its (never released) object.
void ForgetLauncherState() {
    // Without this a new replay would start with pointers into the widgets of an earlier one, and
    // with its in-game flag.
    g_uiSystem = nullptr;
    g_background = nullptr;
    g_frameGroup = nullptr;
    std::fill(std::begin(g_buttons), std::end(g_buttons), nullptr);
    g_serverLabel = nullptr;
    g_inGame = false;
    g_maximized = false;
    g_draggingWindow = false;
    g_mouseDownX = 0;
    g_mouseDownY = 0;
}

} // namespace

LauncherReplay::LauncherReplay() {
    // The interface found here is put back by the destructor, so nested replays must end in
    // reverse order.
    previous = g_interface;
    g_interface = &platform;
    platform.Init();
    ForgetLauncherState();
}

LauncherReplay::~LauncherReplay() {
    // The program-wide reference would outlive this platform.
    g_tooltipOwner = nullptr;
    ForgetLauncherState();
    g_interface = previous;
}

void LauncherReplay::Create(int initialWidth, int initialHeight,
                            const std::function<dPtr<dUIImage::dUIEventFun>()>& makeListener) {
    width = initialWidth;
    height = initialHeight;
    pixels.assign(size_t(width) * size_t(height), 0u);
    CreateUiSystem(width, height);
    platform.Resize(pixels.data(), width, height);
    CreateLauncherLayers();
    // The window takes the background's size by way of the size handling, so the first buffer is
    // replaced. The in-game flag is still false, which keeps Resize from placing frame buttons
    // that don't exist yet.
    Resize(g_background->GetWidth(), g_background->GetHeight());
    PlaceLauncherLayers();
    CreateSkinButtons(
        [&makeListener] { return makeListener ? makeListener() : dPtr<dUIImage::dUIEventFun>(); });
    CreateServerLabel();
}

void LauncherReplay::Resize(int w, int h) {
    // Windows reports a size of 0 x 0 for a minimised window; the old buffer and size stay in use.
    if (w == 0 || h == 0)
        return;
    width = w;
    height = h;
    std::vector<uint32_t> fresh(size_t(w) * size_t(h), 0u);
    // After the swap the old buffer lives on in fresh until the function ends, so the platform
    // does not hold a freed pointer before it gets the new one.
    pixels.swap(fresh);
    platform.Resize(pixels.data(), w, h);
    ResizeUi(w, h);
    if (g_inGame)
        PlaceFrameButtons(w, FrameButtonPlacement::AfterResize);
    const LayoutRect dirty = ResizeDirtyRect(w, h);
    MarkDirty(dirty.left, dirty.top, dirty.right, dirty.bottom);
}

void LauncherReplay::EnterGame(int server, int screenWidth, int screenHeight) {
    if (g_inGame)
        return;
    // Set before Maximize, whose Resize places the frame buttons only while in game.
    g_inGame = true;
    ShowGameFrame(server);
    Maximize(screenWidth, screenHeight);
    // Overrides the places that Resize has just given by its own rule: on a 1920 screen the
    // minimise button goes from 1848 to 1838.
    PlaceFrameButtons(width, FrameButtonPlacement::AfterSwitch);
    const LayoutRect dirty = SwitchDirtyRect(width, height);
    MarkDirty(dirty.left, dirty.top, dirty.right, dirty.bottom);
}

void LauncherReplay::Restore() {
    Resize(g_background->GetWidth(), g_background->GetHeight());
    g_maximized = false;
}

void LauncherReplay::Maximize(int screenWidth, int screenHeight) {
    Resize(screenWidth, screenHeight);
    g_maximized = true;
}

bool LauncherReplay::Move(int x, int y) {
    return platform.DispatchMouse(x, y, kSpriteMouseMove);
}

bool LauncherReplay::Press(int x, int y) {
    return platform.DispatchMouse(x, y, kSpriteMouseLeftDown);
}

bool LauncherReplay::Release(int x, int y) {
    return platform.DispatchMouse(x, y, kSpriteMouseLeftUp);
}

void LauncherReplay::Render() {
    const dRect& d = platform.GetDirty();
    // Copied before the platform renders, so the value does not depend on what rendering does to
    // the platform's rectangle. Clamping turns a right edge of 1400 into 1379 in a window of that
    // width.
    lastRepaint.Set(std::max(d.Left(), 0), std::max(d.Top(), 0), std::min(d.Right(), width),
                    std::min(d.Bottom(), height));
    platform.Render();
}

void LauncherReplay::MarkDirty(int left, int top, int right, int bottom) {
    platform.Update(MakePtr<dRect>(left, top, right, bottom));
}

bool LauncherReplay::WriteFrame(const std::string& path, int windowX, int windowY) const {
    auto put = [](std::vector<unsigned char>& out, uint32_t value) {
        // The lowest byte goes first whatever the machine's own order: 0x01020304 is written as 04
        // 03 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<unsigned char>(value >> shift));
    };
    std::vector<unsigned char> bytes{'F', 'R', 'M', '1'};
    // Eight values follow the four-letter mark, so the pixels start at byte 36. A negative window
    // position is kept as its two's complement.
    for (int value : {windowX, windowY, width, height, lastRepaint.Left(), lastRepaint.Top(),
                      lastRepaint.Right(), lastRepaint.Bottom()})
        put(bytes, static_cast<uint32_t>(value));
    for (uint32_t pixel : pixels)
        put(bytes, pixel);

    // Under another name first, so a reader never meets half a file.
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, and a failing close counts too, since buffered
    // data may only reach the disk then.
    ok = std::fclose(file) == 0 && ok;
    // On Windows rename fails if the target exists. A failed removal is ignored, as there may be
    // no older file.
    std::remove(path.c_str());
    return ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}
