/*
 * Pure arithmetic that turns window sizes into positions and rectangles; no state is kept, so each
 * result depends on its arguments alone. The frame's buttons are measured from the right edge, so
 * they follow a resize. Only the pop-up placement clamps its result: elsewhere a very small window
 * gives negative coordinates.
 */
#include "LauncherLayout.h"

#include <algorithm>

std::array<FrameButtonPosition, 6> FrameButtonPositions(int windowWidth,
                                                        FrameButtonPlacement placement) {
    // For w = 1000, minimise lies at 918 after the switch and at 928 after a resize.
    const int first = placement == FrameButtonPlacement::AfterSwitch ? -82 : -72;
    const int w = windowWidth;
    return {{
        {kFrameMinimiseButton, {w + first, 0}},
        {kFrameMaximiseButton, {w + first + 24, 0}},
        {kFrameCloseButton, {w + first + 48, 0}},
        {kForumButton, {w - 276, 2}},
        {kReloadButton, {w - 184, 2}},
        {kHideButton, {w - 92, 2}},
    }};
}

int FindButtonAt(const std::vector<ButtonRect>& buttons, LayoutPoint point) {
    for (const ButtonRect& button : buttons) {
        const LayoutRect& r = button.rect;
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return button.index;
    }
    return -1;
}

LayoutPoint UiSize(int windowWidth, int windowHeight) {
    return {windowWidth, windowHeight - 40};
}

// A 1000 x 700 window gives {13, 31, 987, 647}.
LayoutRect InGameBrowserRect(int windowWidth, int windowHeight) {
    return {13, 31, windowWidth - 13, windowHeight - 53};
}

LayoutRect SwitchDirtyRect(int windowWidth, int windowHeight) {
    return {0, 0, windowWidth, windowHeight};
}

LayoutRect ResizeDirtyRect(int windowWidth, int windowHeight) {
    return {0, 50, windowWidth, windowHeight};
}

WindowPlacement PlaceOverOwner(const LayoutRect& ownerWindow, const LayoutRect& rect) {
    WindowPlacement placement;
    placement.x = ownerWindow.left + rect.left;
    placement.y = ownerWindow.top + rect.top;
    placement.width = rect.right - rect.left;
    // Compared in screen coordinates: with an owner from 100 to 900 and a rectangle from 454 to
    // 1098, x is 554 and the width drops from 644 to 346.
    if (ownerWindow.right < ownerWindow.left + rect.right)
        placement.width = ownerWindow.right - placement.x;
    placement.height = rect.bottom - rect.top;
    if (ownerWindow.bottom < ownerWindow.top + rect.bottom)
        placement.height = ownerWindow.bottom - placement.y;
    placement.width = std::max(placement.width, 0);
    placement.height = std::max(placement.height, 0);
    return placement;
}
