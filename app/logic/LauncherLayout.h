#pragma once

#include <array>
#include <vector>

// The geometry of the launcher's two layouts. Sizes are the window's (its back buffer always has
// the window's size); rectangles have their right and bottom edges outside.

struct LayoutPoint {
    int x{0};
    int y{0};
    bool operator==(const LayoutPoint& other) const { return x == other.x && y == other.y; }
};

struct LayoutRect {
    int left{0};
    int top{0};
    int right{0};
    int bottom{0};
    bool operator==(const LayoutRect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// ---- Skin buttons ---------------------------------------------------------------------------

// g_buttons has this many slots; the skin buttons fill kQuitButton to kHideButton.
inline constexpr int kButtonSlots = 16;

// Each skin button's slot in g_buttons. Quit and minimise lie on the launcher layout's
// background, the others on the in-game layout's frame.
enum SkinButtonIndex : int {
    kQuitButton = 5,
    kMinimiseButton = 6,
    kFrameMinimiseButton = 7,
    kFrameMaximiseButton = 8, // maximises or restores
    kFrameCloseButton = 9,    // asks before it quits
    kForumButton = 10,
    kReloadButton = 11,
    kHideButton = 12,
};

enum class SkinButtonParent { Background, Frame };

struct SkinButtonSpec {
    int index;
    const char* normalImage;
    const char* hoverImage;
    SkinButtonParent parent;
    LayoutPoint position; // at creation, relative to the parent
};

// In creation order. The frame's buttons all start at (200, 2) and are placed by the switch.
// "btn_12.png" and "btnon_12.png" are not among the embedded images.
inline constexpr SkinButtonSpec kSkinButtons[] = {
    {kQuitButton, "btns.png", "btnson.png", SkinButtonParent::Background, {1115, 148}},
    {kMinimiseButton, "btnc.png", "btncon.png", SkinButtonParent::Background, {1083, 148}},
    {kFrameMinimiseButton, "btnmin.png", "btnminon.png", SkinButtonParent::Frame, {200, 2}},
    {kFrameMaximiseButton, "btnmax.png", "btnmaxon.png", SkinButtonParent::Frame, {200, 2}},
    {kFrameCloseButton, "btnclose.png", "btncloseon.png", SkinButtonParent::Frame, {200, 2}},
    {kForumButton, "btn_09.png", "btnon_09.png", SkinButtonParent::Frame, {200, 2}},
    {kReloadButton, "btn_10.png", "btnon_10.png", SkinButtonParent::Frame, {200, 2}},
    {kHideButton, "btn_12.png", "btnon_12.png", SkinButtonParent::Frame, {200, 2}},
};

enum class FrameButtonPlacement {
    AfterSwitch, // the switch to the in-game layout: minimise to close at w - 82, w - 58, w - 34
    AfterResize, // every resize in the in-game layout: minimise to close at w - 72, w - 48, w - 24
};

struct FrameButtonPosition {
    int index;
    LayoutPoint position; // relative to the frame, which lies at the window's origin
};

// The frame's buttons in the in-game layout of a window `windowWidth` wide: minimise, maximise
// and close at y = 0 as the placement says, forum, reload and hide at w - 276, w - 184, w - 92
// and y = 2 in both.
std::array<FrameButtonPosition, 6> FrameButtonPositions(int windowWidth,
                                                        FrameButtonPlacement placement);

struct ButtonRect {
    int index;
    LayoutRect rect;
};

// The index of the first button, in the order given, whose rectangle holds the point by
// PtInRect's rule (left and top edges inside, right and bottom outside); -1 when none does.
int FindButtonAt(const std::vector<ButtonRect>& buttons, LayoutPoint point);

// ---- UI and browser -------------------------------------------------------------------------

// The UI (layer 0) is 40 pixels shorter than the window in both layouts.
LayoutPoint UiSize(int windowWidth, int windowHeight);

// The browser's rectangle relative to the window.
inline constexpr LayoutRect kLauncherBrowserRect{454, 203, 1098, 622};
LayoutRect InGameBrowserRect(int windowWidth, int windowHeight);

// What the layout marks dirty: the whole window at the switch, all but the top 50 rows at a
// resize.
LayoutRect SwitchDirtyRect(int windowWidth, int windowHeight);
LayoutRect ResizeDirtyRect(int windowWidth, int windowHeight);

// ---- Pop-up window --------------------------------------------------------------------------

struct WindowPlacement {
    int x{0};
    int y{0};
    int width{0};
    int height{0};
    bool operator==(const WindowPlacement& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Where the pop-up covering `rect` (relative to its owner's top-left corner) goes, given the
// owner's window rectangle on screen. It is cut off at the owner's right and bottom edges; an
// owner too small to reach the rectangle at all (a minimised one) leaves it 0 wide or high,
// which is also what the system makes of a negative size.
WindowPlacement PlaceOverOwner(const LayoutRect& ownerWindow, const LayoutRect& rect);
