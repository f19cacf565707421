#pragma once

#include "_dInterface.h"
#include "dRect.h"
#include "dUIImage.h"

#include <functional>

#include <cstdint>
#include <string>
#include <vector>

// The main dialog's widget work replayed over a real platform that draws into memory, in the
// order the dialog's handlers run it: creation, size changes, the in-game switch, the
// launcher's own maximise and restore, the mouse and the tick's repaint. Window work that has
// no pixels (the browser's pop-up, the timer, window placement) is left out. Each window
// buffer the dialog would make is a new one cleared to 0, as a new DIB section is.
//
// A replay installs its platform as g_interface and starts the launcher's state afresh. The
// objects of an earlier replay are not released (the dialog never releases them either), so
// executables using it run with the leak check off.
class LauncherReplay {
public:
    LauncherReplay();
    ~LauncherReplay();
    LauncherReplay(const LauncherReplay&) = delete;
    LauncherReplay& operator=(const LauncherReplay&) = delete;

    // The creation handler for a window that the dialog template made w x h: the UI at that
    // size, then the window sized to the background (its size handling included), the
    // buttons and the label. The buttons' listeners come from makeListener; without one they
    // have none (the dialog's act on the window).
    void Create(int initialWidth, int initialHeight,
                const std::function<dPtr<dUIImage::dUIEventFun>()>& makeListener = {});
    // The size handler for a new window size (a zero size changes nothing).
    void Resize(int w, int h);
    // The in-game switch with the screen's size; nothing while already in game.
    void EnterGame(int server, int screenWidth, int screenHeight);
    // The system commands of the launcher's own restore and maximise.
    void Restore();
    void Maximize(int screenWidth, int screenHeight);

    // Mouse input in client coordinates; true when a widget took it.
    bool Move(int x, int y);
    bool Press(int x, int y);
    bool Release(int x, int y);

    // The tick's repaint of what changed since the last one.
    void Render();
    // What the dialog's own layout calls mark for repainting.
    void MarkDirty(int left, int top, int right, int bottom);
    // The rectangle the last Render repainted, clamped to the window.
    dRect LastRepaint() const { return lastRepaint; }

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t Pixel(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const std::vector<uint32_t>& Pixels() const { return pixels; }

    // The end-to-end tests' frame file: "FRM1", then little-endian int32 window left, top
    // (given), width, height, the last repaint's left, top, right, bottom, then the pixel words.
    bool WriteFrame(const std::string& path, int windowX = 0, int windowY = 0) const;

private:
    _dInterface platform;
    dInterface* previous{nullptr};
    std::vector<uint32_t> pixels;
    int width{0};
    int height{0};
    dRect lastRepaint;
};
