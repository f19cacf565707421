/*
 * Pins down the launcher's geometry as plain numbers, without a window or widgets. The tests cover
 * where the frame buttons go for a window width, the UI, browser and repaint rectangles for a
 * window size, the pop-up's place over its owner and the button found under a point. Rectangles
 * are given as left, top, right, bottom, with the right and bottom edges outside. The button
 * table's order is checked as well, because button numbers are used as slots.
 */
#include "LauncherLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reduces the six positions to their x values, so one comparison covers a whole row of buttons.
std::vector<int> XOf(const std::array<FrameButtonPosition, 6>& positions) {
    std::vector<int> x;
    for (const FrameButtonPosition& p : positions)
        x.push_back(p.position.x);
    return x;
}

TEST(LauncherLayoutTest, FrameButtonsOnAFullHdScreenAndAfterARestore) {
    const auto switched = FrameButtonPositions(1920, FrameButtonPlacement::AfterSwitch);
    // Each x is the width less a fixed distance. After a switch these are 82, 58, 34, 276, 184 and
    // 92, so the first button stands at 1920 - 82 = 1838.
    EXPECT_EQ(XOf(switched), (std::vector<int>{1838, 1862, 1886, 1644, 1736, 1828}));
    const auto restored = FrameButtonPositions(1379, FrameButtonPlacement::AfterResize);
    EXPECT_EQ(XOf(restored), (std::vector<int>{1307, 1331, 1355, 1103, 1195, 1287}));
    const auto maximised = FrameButtonPositions(1920, FrameButtonPlacement::AfterResize);
    // At the same width the resize rule puts the first three buttons 10 pixels further right (1920
    // - 72 = 1848) and leaves the other three where the switch puts them.
    EXPECT_EQ(XOf(maximised), (std::vector<int>{1848, 1872, 1896, 1644, 1736, 1828}));

    for (const auto& positions : {switched, restored}) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(positions[i].index, kFrameMinimiseButton + i);
            // The minimise, maximise and close buttons touch the top edge; forum, reload and hide
            // stand 2 pixels lower.
            EXPECT_EQ(positions[i].position.y, i < 3 ? 0 : 2);
        }
    }
}

TEST(LauncherLayoutTest, UiAndBrowserRectangles) {
    // The UI is 40 pixels shorter than the window: 1080 - 40 = 1040.
    EXPECT_EQ(UiSize(1920, 1080), (LayoutPoint{1920, 1040}));
    EXPECT_EQ(UiSize(1379, 702), (LayoutPoint{1379, 662}));
    // The in-game browser starts at (13, 31) and leaves 13 pixels at the right and 53 at the
    // bottom: 1920 - 13 = 1907 and 1080 - 53 = 1027.
    EXPECT_EQ(InGameBrowserRect(1920, 1080), (LayoutRect{13, 31, 1907, 1027}));
    EXPECT_EQ(InGameBrowserRect(1379, 702), (LayoutRect{13, 31, 1366, 649}));
    EXPECT_EQ(kLauncherBrowserRect, (LayoutRect{454, 203, 1098, 622}));
    EXPECT_EQ(SwitchDirtyRect(1920, 1080), (LayoutRect{0, 0, 1920, 1080}));
    // A size change marks from row 50 down, unlike the switch, which marks from row 0.
    EXPECT_EQ(ResizeDirtyRect(1920, 1080), (LayoutRect{0, 50, 1920, 1080}));
}

TEST(LauncherLayoutTest, SkinButtonsFillSlotsFiveToTwelveInOrder) {
    // Counts along with the table, so a gap, a repeat or a swapped pair fails at its row. The
    // check after the loop catches a table that ends early or runs on.
    int expected = kQuitButton;
    for (const SkinButtonSpec& button : kSkinButtons) {
        EXPECT_EQ(button.index, expected++);
        EXPECT_LT(button.index, kButtonSlots);
        EXPECT_EQ(button.parent == SkinButtonParent::Background, button.index <= kMinimiseButton);
    }
    EXPECT_EQ(expected, kHideButton + 1);
}

// The owner and rect are edges, while the expected placement is x, y, width and height.
struct PlacementCase {
    const char* name;
    LayoutRect owner;
    LayoutRect rect;
    WindowPlacement expected;
};

// The rectangle is moved by the owner's top-left corner and its size is cut at the owner's right
// and bottom. In the first row 100 + 454 = 554 and the width stays 1098 - 454 = 644; in an owner
// 1000 wide only 1000 - 454 = 546 is left. A minimised owner is 160 x 28, smaller than the
// rectangle's offset, so both sizes stop at 0 and do not turn negative.
const PlacementCase kPlacementCases[] = {
    {"inside the owner", {100, 50, 1479, 752}, {454, 203, 1098, 622}, {554, 253, 644, 419}},
    {"cut at the right and bottom", {0, 0, 1000, 600}, {454, 203, 1098, 622}, {454, 203, 546, 397}},
    {"right edge exactly on the owner's",
     {0, 0, 1098, 622},
     {454, 203, 1098, 622},
     {454, 203, 644, 419}},
    {"one pixel short", {0, 0, 1097, 621}, {454, 203, 1098, 622}, {454, 203, 643, 418}},
    {"owner off screen to the top left",
     {-500, -300, 879, 402},
     {454, 203, 1098, 622},
     {-46, -97, 644, 419}},
    {"in-game rectangle", {0, 0, 1920, 1080}, {13, 31, 1907, 1027}, {13, 31, 1894, 996}},
    {"minimised owner",
     {-32000, -32000, -31840, -31972},
     {454, 203, 1098, 622},
     {-31546, -31797, 0, 0}},
};

TEST(LauncherLayoutTest, PopUpOverItsOwner) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceOverOwner(c.owner, c.rect), c.expected);
    }
}

TEST(LauncherLayoutTest, PopUpFollowsItsOwner) {
    const LayoutRect rect{454, 203, 1098, 622};
    // Both owners are 1379 x 702 and differ only by a move of (30, -30), so the pop-up must shift
    // by the same amount and keep its size.
    const WindowPlacement before = PlaceOverOwner({100, 50, 1479, 752}, rect);
    const WindowPlacement after = PlaceOverOwner({130, 20, 1509, 722}, rect);
    EXPECT_EQ(after.x - before.x, 30);
    EXPECT_EQ(after.y - before.y, -30);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

TEST(LauncherLayoutTest, ButtonUnderThePoint) {
    // The launcher layout: the two background buttons and the hidden frame's six, all at (200, 2)
    // (the hide button is the 1 x 1 one).
    const std::vector<ButtonRect> launcher = {
        {kQuitButton, {1115, 148, 1146, 179}},     {kMinimiseButton, {1083, 148, 1114, 179}},
        {kFrameMinimiseButton, {200, 2, 227, 32}}, {kFrameMaximiseButton, {200, 2, 224, 32}},
        {kFrameCloseButton, {200, 2, 224, 32}},    {kForumButton, {200, 2, 292, 33}},
        {kReloadButton, {200, 2, 292, 33}},        {kHideButton, {200, 2, 201, 3}},
    };
    struct HitCase {
        LayoutPoint point;
        int expected;
    };
    const HitCase cases[] = {
        {{1115, 148}, kQuitButton}, // top-left corner inside
        {{1145, 178}, kQuitButton}, // last pixel inside
        {{1146, 160}, -1},          // right edge outside
        {{1120, 179}, -1},          // bottom edge outside
        {{1114, 160}, -1},          // between the two
        {{1083, 148}, kMinimiseButton},
        {{200, 2}, kFrameMinimiseButton}, // the first of the stacked ones wins
        {{226, 31}, kFrameMinimiseButton},
        {{227, 2}, kForumButton}, // past minimise to close, still on forum
        {{291, 32}, kForumButton},
        {{292, 32}, -1},
        {{-5, -5}, -1}, // a drag holds the capture: points may be negative
        {{0, 0}, -1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // The first rectangle in list order that holds the point decides. At (227, 2) the minimise
        // button has just ended, as its right edge is 227, and maximise and close end at 224, so
        // forum is the first that holds it.
        EXPECT_EQ(FindButtonAt(launcher, c.point), c.expected);
    }
    // With no buttons the answer is -1, the same as for a point outside all of them.
    EXPECT_EQ(FindButtonAt({}, {1, 1}), -1);
    // An empty rectangle holds nothing.
    EXPECT_EQ(FindButtonAt({{3, {5, 5, 5, 5}}}, {5, 5}), -1);
}

} // namespace
