// The main dialog's widget work, replayed over a real platform drawing into memory.
#include "LauncherScene.h"
#include "LauncherReplay.h"
#include "LauncherState.h"
#include "RecordingListener.h"
#include "dUIGroup.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUISuperText.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The template's size before the window takes the background's.
const int kInitialWidth = 480;
// The starting size differs from the background's 1379 x 702 in both directions, so creation has
// to change it.
const int kInitialHeight = 325;

// Gives each test a freshly created launcher with a listener on each skin button. The listeners
// write into one shared list, so a test sees the events of all buttons in the order they came.
class LauncherScene : public ::testing::Test {
protected:
    void SetUp() override {
        replay.Create(kInitialWidth, kInitialHeight, [this] {
            dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
            // What the dialog's listener makes of each event: the clicked button or -1.
            listener->onEvent = [this](dPtr<dUIEvent> event) {
                // Events that are not a click are kept as -1, which lets a test count them as well
                // as see which button was clicked.
                clicked.push_back(FindClickedSkinButton(event));
            };
            // Kept in creation order, so the listener of button N is at position N - kQuitButton.
            listeners.push_back(listener);
            return dPtr<dUIImage::dUIEventFun>(listener);
        });
    }

    // Uses global coordinates, as a button's own position is relative to its parent. The quit
    // button at (1115, 148) with 31 x 31 pixels gives (1130, 163).
    LayoutPoint Centre(int index) const {
        dUIImageButton* b = g_buttons[index];
        return {b->GetGlobalX() + b->GetWidth() / 2, b->GetGlobalY() + b->GetHeight() / 2};
    }
    // The pixels that differ between two frames of one size, as one bounding rectangle.
    static LayoutRect Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                              int w) {
        // Starts inside out, so the first differing pixel sets all four edges. Equal frames leave
        // it that way, and left < right then tells whether anything changed.
        LayoutRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        // Both frames are indexed by the size of the first, so they must be equally large.
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                // Pixels lie row by row: with a width of 1379, index 1380 is x 1, y 1. The right
                // and bottom edges are one past the last changed pixel.
                const int x = int(i % size_t(w)), y = int(i / size_t(w));
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                     std::max(r.bottom, y + 1)};
            }
        return r;
    }

    LauncherReplay replay;
    std::vector<dPtr<RecordingListener>> listeners;
    std::vector<int> clicked;
};

// ---- Creation ---------------------------------------------------------------------------------

struct CreatedButton {
    // Also becomes part of the test's name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* label;
    int index;
    int width, height;
};
// PrintToStringParamName builds the test names through this operator, so it prints the label
// alone.
std::ostream& operator<<(std::ostream& os, const CreatedButton& b) {
    return os << b.label;
}

class CreatedButtons : public LauncherScene, public ::testing::WithParamInterface<CreatedButton> {};

TEST_P(CreatedButtons, SitWhereTheyAreMadeWithTheirNormalImagesSize) {
    const CreatedButton& expected = GetParam();
    // Looks the button up by its number, so the test does not depend on the table's order.
    const SkinButtonSpec* spec = nullptr;
    for (const SkinButtonSpec& s : kSkinButtons)
        if (s.index == expected.index)
            spec = &s;
    ASSERT_NE(spec, nullptr);
    dUIImageButton* button = g_buttons[expected.index];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetX(), spec->position.x);
    EXPECT_EQ(button->GetY(), spec->position.y);
    EXPECT_EQ(button->GetWidth(), expected.width);
    EXPECT_EQ(button->GetHeight(), expected.height);
    // Both branches are cast to the common base, since the conditional needs one type and the two
    // parents have different ones.
    dUIImage* parent = spec->parent == SkinButtonParent::Background
                           ? static_cast<dUIImage*>(g_background)
                           : static_cast<dUIImage*>(g_frameGroup);
    EXPECT_EQ(button->GetParentImage().Get(), parent);
    const std::string normal = spec->normalImage, hover = spec->hoverImage;
    // The list has four entries, and at creation the hover image fills only the second; the others
    // repeat the normal image.
    EXPECT_EQ(std::string(button->GetImageList().CStr()),
              normal + "," + hover + "," + normal + "," + normal);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CreatedButtons,
    ::testing::Values(CreatedButton{"b5_quit", kQuitButton, 31, 31},
                      CreatedButton{"b6_minimise", kMinimiseButton, 31, 31},
                      CreatedButton{"b7_minimise", kFrameMinimiseButton, 27, 30},
                      CreatedButton{"b8_maximise", kFrameMaximiseButton, 24, 30},
                      CreatedButton{"b9_close", kFrameCloseButton, 24, 30},
                      CreatedButton{"b10_forum", kForumButton, 92, 31},
                      CreatedButton{"b11_reload", kReloadButton, 92, 31},
                      // Its images are not in the skin.
                      CreatedButton{"b12_hide", kHideButton, 1, 1}),
    ::testing::PrintToStringParamName());

TEST_F(LauncherScene, CreationLeavesTheOtherSlotsEmptyAndGivesEachButtonItsOwnListener) {
    // Creation fills slots 5 to 12 of the array, so those on either side must still be null.
    for (int index : {0, 1, 2, 3, 4, 13, 14, 15})
        EXPECT_EQ(g_buttons[index], nullptr) << index;
    // Stops the test before the loop below indexes a list that is too short.
    ASSERT_EQ(listeners.size(), 8u);
    for (int index = kQuitButton; index <= kHideButton; ++index)
        EXPECT_EQ(g_buttons[index]->GetEventListener().Get(),
                  listeners[size_t(index - kQuitButton)].Get());
}

TEST_F(LauncherScene, CreationShowsTheBackgroundAndHidesTheFrameWithItsLabel) {
    // The window has left its 480 x 325 start and taken the background's size.
    EXPECT_EQ(replay.Width(), 1379);
    EXPECT_EQ(replay.Height(), 702);
    EXPECT_TRUE(g_background->IsVisible());
    EXPECT_EQ(g_background->GetX(), 0);
    EXPECT_EQ(g_background->GetY(), 0);
    EXPECT_EQ(g_background->GetWidth(), 1379);
    EXPECT_EQ(g_background->GetHeight(), 702);

    EXPECT_FALSE(g_frameGroup->IsVisible());
    EXPECT_TRUE(g_frameGroup->GetFillParent());
    // It fills the UI, which is 40 pixels shorter than the window.
    EXPECT_EQ(g_frameGroup->GetWidth(), 1379);
    EXPECT_EQ(g_frameGroup->GetHeight(), 662);

    EXPECT_EQ(g_serverLabel->GetParentImage().Get(), static_cast<dUIImage*>(g_frameGroup));
    EXPECT_EQ(g_serverLabel->GetX(), 80);
    EXPECT_EQ(g_serverLabel->GetY(), 0);
    EXPECT_TRUE(g_serverLabel->GetStyle("NoSign"));
    // This is the text before any switch; a switch replaces it with one that carries the server's
    // number.
    EXPECT_STREQ(g_serverLabel->GetText().CStr(), "不删档1服");
}

TEST_F(LauncherScene, FirstTickRepaintsTheWholeWindow) {
    // The size change itself marks only from row 50 down, so a repaint from row 0 shows that
    // creation's other steps mark the strip above.
    replay.Render();
    const dRect r = replay.LastRepaint();
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Top(), 0);
    EXPECT_EQ(r.Right(), 1379);
    EXPECT_EQ(r.Bottom(), 702);
    // The top byte of a pixel is its alpha, and 0xFF is fully opaque.
    EXPECT_EQ(replay.Pixel(700, 350) >> 24, 0xFFu) << "the background is opaque in the middle";
}

// ---- Mouse ------------------------------------------------------------------------------------

TEST_F(LauncherScene, ClickOnAButtonNamesItAndNothingElseDoes) {
    for (int index : {kQuitButton, kMinimiseButton}) {
        clicked.clear();
        const LayoutPoint c = Centre(index);
        // The pointer enters the button before the press, as real input would have it. The list is
        // cleared before this move and must end with two entries, so the move itself brings no
        // event.
        replay.Move(c.x, c.y);
        EXPECT_TRUE(replay.Press(c.x, c.y)) << "a button takes the press, so it drags nothing";
        replay.Release(c.x, c.y);
        EXPECT_EQ(clicked, (std::vector<int>{-1, index})) << "press, then click of " << index;
    }

    // Pressed on the quit button, released on the background: no action.
    clicked.clear();
    const LayoutPoint c = Centre(kQuitButton);
    replay.Move(c.x, c.y);
    replay.Press(c.x, c.y);
    // The button is left while pressed. The press and what follows still bring two events, but
    // neither names a button, so dragging off cancels the click.
    replay.Move(600, 650);
    replay.Release(600, 650);
    EXPECT_EQ(clicked, (std::vector<int>{-1, -1}));
}

TEST_F(LauncherScene, PressesThatNoButtonTakesStartADrag) {
    struct Case {
        const char* where;
        int x, y;
    };
    // The last point lies inside the minimise button of the hidden frame, which spans (200, 2) to
    // (227, 32). A hidden button must let the press through, or the window could not be dragged
    // there.
    const Case cases[] = {
        {"background", 600, 650},
        {"browser area", 700, 400},
        // The hidden frame's buttons stand here in the launcher layout.
        {"hidden frame button", 201, 3},
    };
    for (const Case& c : cases) {
        replay.Move(c.x, c.y);
        EXPECT_FALSE(replay.Press(c.x, c.y)) << c.where;
        replay.Release(c.x, c.y);
    }
    // None of the presses may reach a listener, not even as a -1.
    EXPECT_TRUE(clicked.empty());
}

// FindButtonAt works on bare rectangles and knows nothing of visibility. It therefore names a
// button where the drag test finds none taking the press.
TEST_F(LauncherScene, HandCursorRectanglesCountHiddenButtons) {
    struct Case {
        const char* where;
        int x, y;
        int index;
    };
    // The quit button covers 1115 to 1145 across and 148 to 178 down. Six frame buttons share the
    // corner (200, 2), and the first in the list is the one named.
    const Case launcher[] = {
        {"quit, top-left", 1115, 148, kQuitButton},
        {"quit, bottom-right", 1145, 178, kQuitButton},
        {"past the quit button", 1146, 179, -1},
        {"minimise", 1083, 148, kMinimiseButton},
        {"hidden frame buttons: the first of them", 200, 2, kFrameMinimiseButton},
        {"the one pixel of the hidden hide button", 200, 2, kFrameMinimiseButton},
        {"background", 10, 10, -1},
    };
    for (const Case& c : launcher)
        EXPECT_EQ(FindButtonAt(SkinButtonRects(), {c.x, c.y}), c.index) << c.where;

    replay.EnterGame(3, 1920, 1080);
    // After the switch minimise covers columns 1838 to 1864 and maximise starts at 1862. The three
    // shared columns go to minimise, so 1865 is the first that names maximise. Forum ends at 1644
    // + 92 = 1736, where reload begins, and hide is the single column 1828.
    const Case inGame[] = {
        {"frame minimise", 1838, 0, kFrameMinimiseButton},
        {"frame maximise, past the overlap with minimise", 1865, 29, kFrameMaximiseButton},
        {"frame close", 1909, 0, kFrameCloseButton},
        {"forum", 1644, 2, kForumButton},
        {"forum, last column", 1735, 32, kForumButton},
        {"reload", 1736, 32, kReloadButton},
        {"hide", 1828, 2, kHideButton},
        {"beside hide", 1829, 2, -1},
        // The hidden background's buttons still count.
        {"hidden quit", 1115, 148, kQuitButton},
    };
    for (const Case& c : inGame)
        EXPECT_EQ(FindButtonAt(SkinButtonRects(), {c.x, c.y}), c.index) << c.where;
}

TEST_F(LauncherScene, HoverChangesOnlyTheButtonsOwnPixels) {
    // The frame without any hover is the reference for both buttons, and each round must return to
    // it.
    replay.Render();
    const std::vector<uint32_t> rest = replay.Pixels();
    for (int index : {kQuitButton, kMinimiseButton}) {
        const LayoutPoint c = Centre(index);
        replay.Move(c.x, c.y);
        replay.Render();
        dUIImageButton* b = g_buttons[index];
        const LayoutRect changed = Changed(rest, replay.Pixels(), replay.Width());
        EXPECT_GE(changed.left, b->GetGlobalX()) << index;
        EXPECT_GE(changed.top, b->GetGlobalY()) << index;
        EXPECT_LE(changed.right, b->GetGlobalX() + b->GetWidth()) << index;
        EXPECT_LE(changed.bottom, b->GetGlobalY() + b->GetHeight()) << index;
        // Without a difference the four checks above would all pass, as the rectangle is still
        // inside out. This one makes them count.
        EXPECT_LT(changed.left, changed.right) << "the hover image differs from the normal one";

        // This point is outside both visible buttons, so the hover ends and the whole frame must
        // match the reference, not just the button's area.
        replay.Move(10, 10);
        replay.Render();
        EXPECT_EQ(replay.Pixels(), rest) << "pointer out again: " << index;
    }
}

// ---- Layouts ----------------------------------------------------------------------------------

TEST_F(LauncherScene, SwitchShowsTheFrameAndPlacesItsButtonsOnAFullHdScreen) {
    replay.EnterGame(12, 1920, 1080);
    EXPECT_TRUE(g_inGame);
    EXPECT_TRUE(g_maximized);
    EXPECT_FALSE(g_background->IsVisible());
    EXPECT_TRUE(g_frameGroup->IsVisible());
    EXPECT_EQ(g_frameGroup->GetWidth(), 1920);
    // The frame fills the UI, which is 40 pixels shorter than the screen: 1080 - 40 = 1040.
    EXPECT_EQ(g_frameGroup->GetHeight(), 1040);
    EXPECT_STREQ(g_serverLabel->GetText().CStr(), "双线12服");

    // These are the places of the switch rule, which must win over the resize rule applied earlier
    // in the same call. Minimise, for example, is at 1920 - 82 = 1838 and not at 1848.
    const std::map<int, LayoutPoint> expected = {
        {kFrameMinimiseButton, {1838, 0}}, {kFrameMaximiseButton, {1862, 0}},
        {kFrameCloseButton, {1886, 0}},    {kForumButton, {1644, 2}},
        {kReloadButton, {1736, 2}},        {kHideButton, {1828, 2}}};
    for (const auto& [index, at] : expected) {
        EXPECT_EQ(g_buttons[index]->GetX(), at.x) << index;
        EXPECT_EQ(g_buttons[index]->GetY(), at.y) << index;
    }
    replay.Render();
    EXPECT_EQ(replay.LastRepaint().Right(), 1920);
    EXPECT_EQ(replay.LastRepaint().Bottom(), 1080);
}

TEST_F(LauncherScene, SecondSwitchWhileInGameChangesNothingUntilTheFlagIsCleared) {
    replay.EnterGame(12, 1920, 1080);
    // Shrinking the window first makes an unwanted second switch visible: it would maximise again
    // and move the buttons.
    replay.Restore();
    replay.EnterGame(13, 1920, 1080);
    EXPECT_STREQ(g_serverLabel->GetText().CStr(), "双线12服");
    // The resize rule gives 1379 - 72 = 1307.
    EXPECT_EQ(g_buttons[kFrameMinimiseButton]->GetX(), 1379 - 72)
        << "still where the restore put it";

    g_inGame = false; // the browser went back to the home page
    replay.EnterGame(13, 1920, 1080);
    EXPECT_STREQ(g_serverLabel->GetText().CStr(), "双线13服");
    // Tells the switch from a plain maximise, which would leave the button at 1920 - 72 = 1848.
    EXPECT_EQ(g_buttons[kFrameMinimiseButton]->GetX(), 1920 - 82) << "placed by the switch again";
    EXPECT_FALSE(g_background->IsVisible());
}

TEST_F(LauncherScene, RestoreAndMaximiseMoveTheFrameButtonsByTheResizeRule) {
    replay.EnterGame(1, 1920, 1080);
    replay.Restore();
    EXPECT_FALSE(g_maximized);
    EXPECT_EQ(replay.Width(), 1379);
    EXPECT_EQ(g_frameGroup->GetHeight(), 662);
    // The values follow the button numbers from minimise to hide, so position i belongs to
    // kFrameMinimiseButton + i.
    const int restored[] = {1307, 1331, 1355, 1103, 1195, 1287};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_buttons[kFrameMinimiseButton + i]->GetX(), restored[i])
            << kFrameMinimiseButton + i;

    replay.Maximize(1920, 1080);
    EXPECT_TRUE(g_maximized);
    // Minimise, maximise and close end 10 pixels to the right of where the switch had put them.
    // Maximising again does not bring the switch's places back.
    const int maximised[] = {1848, 1872, 1896, 1644, 1736, 1828};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_buttons[kFrameMinimiseButton + i]->GetX(), maximised[i])
            << kFrameMinimiseButton + i;
}

TEST_F(LauncherScene, TheServerNumberReachesOnlyTheLabelsPixels) {
    replay.EnterGame(7, 1920, 1080);
    replay.Render();
    const std::vector<uint32_t> seven = replay.Pixels();

    // With the flag still set the second switch would return at once and the two frames would be
    // equal.
    g_inGame = false;
    replay.EnterGame(8, 1920, 1080);
    replay.Render();
    const LayoutRect changed = Changed(seven, replay.Pixels(), replay.Width());
    // Stops here if nothing changed, since the bounds below would hold for an inside-out
    // rectangle.
    ASSERT_LT(changed.left, changed.right) << "the label shows its number";
    // The rendered text lies in the label's text image, which need not lie inside the label.
    dPtr<dUIImage> text = g_serverLabel->GetTextImage();
    const int x = text->GetGlobalX(), y = text->GetGlobalY();
    // Both switches use the same screen size, so the differing pixels can only come from the text
    // and must stay within its image.
    EXPECT_GE(changed.left, x);
    EXPECT_GE(changed.top, y);
    EXPECT_LE(changed.right, x + text->GetWidth());
    EXPECT_LE(changed.bottom, y + text->GetHeight());
}

TEST_F(LauncherScene, ResizesRepaintEverythingTheyChange) {
    // Each size change starts from a new, cleared buffer: what the repaint leaves out stays
    // clear. A full repaint of the same tree must find nothing else to draw.
    auto expectComplete = [this](const char* step) {
        replay.Render();
        const std::vector<uint32_t> drawn = replay.Pixels();
        // Marks the whole window although nothing in the tree has changed. Any pixel this second
        // render alters was left out by the first.
        replay.MarkDirty(0, 0, replay.Width(), replay.Height());
        replay.Render();
        const LayoutRect changed = Changed(drawn, replay.Pixels(), replay.Width());
        // Holds when no pixel differs, as left is then INT_MAX and right INT_MIN.
        EXPECT_GE(changed.left, changed.right)
            << step << ": pixels left out in " << changed.left << "," << changed.top << " .. "
            << changed.right << "," << changed.bottom;
    };
    // The steps build on each other: restore and maximise are checked with the frame showing, so
    // they include moving its buttons.
    expectComplete("creation");
    replay.EnterGame(4, 1920, 1080);
    expectComplete("switch");
    replay.Restore();
    expectComplete("restore");
    replay.Maximize(1920, 1080);
    expectComplete("maximise");
}

struct LabelCase {
    const char* label;
    int server;
    const char* text;
};
// Test names are made from this, so it prints the label and not the text, whose characters are not
// allowed in a name.
std::ostream& operator<<(std::ostream& os, const LabelCase& c) {
    return os << c.label;
}
// Needs no replay, as the text depends on the number alone.
class ServerLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ServerLabel, NamesTheServerInDecimal) {
    // The limits of int are included because the smallest has no positive counterpart: a
    // conversion that negates first would overflow on it.
    EXPECT_STREQ(ServerLabelText(GetParam().server).CStr(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ServerLabel,
                         ::testing::Values(LabelCase{"zero", 0, "双线0服"},
                                           LabelCase{"twelve", 12, "双线12服"},
                                           LabelCase{"negative", -3, "双线-3服"},
                                           LabelCase{"largest", INT_MAX, "双线2147483647服"},
                                           LabelCase{"smallest", INT_MIN, "双线-2147483648服"}),
                         ::testing::PrintToStringParamName());

TEST_F(LauncherScene, MaximiseButtonSetsOnlyTheMinimiseButtonsPressedImage) {
    replay.EnterGame(1, 1920, 1080);
    // The argument decides the third entry: the hover image for true, the normal one for false.
    ApplyMinimiseButtonImages(true);
    EXPECT_STREQ(g_buttons[kFrameMinimiseButton]->GetImageList().CStr(),
                 "btnmin.png,btnminon.png,btnminon.png,btnminon.png");
    ApplyMinimiseButtonImages(false);
    // The fourth entry is the hover image in both cases, while creation puts the normal one there,
    // so passing false does not bring back the list made at creation.
    EXPECT_STREQ(g_buttons[kFrameMinimiseButton]->GetImageList().CStr(),
                 "btnmin.png,btnminon.png,btnmin.png,btnminon.png");
    // The maximise button still has the list from its creation, so neither call touched it.
    EXPECT_STREQ(g_buttons[kFrameMaximiseButton]->GetImageList().CStr(),
                 "btnmax.png,btnmaxon.png,btnmax.png,btnmax.png");
    EXPECT_EQ(g_buttons[kFrameMinimiseButton]->GetWidth(), 27) << "a new list keeps the size";
}

} // namespace
