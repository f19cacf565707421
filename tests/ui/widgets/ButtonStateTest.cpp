// The button base's state machine: input sequences against the visible state images and the
// events, and how the concrete buttons split their image lists among the states.
#include "UiFixture.h"

#include "dUIButton.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIImageButton.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

// The button's place in the window. The step 'o' points 10 pixels inside it; 'x' goes to (500,
// 500), clear of the button.
constexpr int kX = 100, kY = 100;

struct StateCase {
    const char* label;
    // Switched on before the first step.
    std::vector<const char*> styles;
    // o: pointer onto the button, x: pointer away, p: press, r: release where the pointer is,
    // d: disable, e: enable.
    const char* steps;
    std::vector<int> visible; // normal, hover, pressed, disabled
    // All events of the run in order, not just those of the last step.
    std::vector<int> events;
};
// Supplies the test name suffix, so each label has to be unique and free of spaces and punctuation
// other than the underscore.
std::ostream& operator<<(std::ostream& os, const StateCase& c) {
    return os << c.label;
}

class ButtonStates : public UiSystemFixture, public ::testing::WithParamInterface<StateCase> {
protected:
    // The base SetUp has to run first, as it builds the system whose main layer the widgets hang
    // on. Four names in the list give each state an image of its own.
    void SetUp() override {
        UiSystemFixture::SetUp();
        // On a plain widget, as the launcher's buttons lie: a press raises nothing.
        background = MakePtr<dUIImage>(MainLayer());
        // Covers the whole window, so a press or release away from the button still lands on the
        // background.
        background->SetSize(width, height);
        button = MakePtr<dUIImageButton>(background);
        button->SetPosition(kX, kY);
        button->ApplyImageList("btn_09.png,btnon_09.png,btns.png,btnc.png");
        // Attached last, so that readiness raised by the image list stays out of the expected
        // events.
        button->SetEventListener(listener);
    }
    // Plays one letter at a time. The pointer starts away from the button, and 'p' and 'r' act
    // where the last 'o' or 'x' left it: in "opxr" the press falls on the button and the release
    // at (500, 500).
    void Run(const char* steps) {
        int px = 500, py = 500;
        for (const char* s = steps; *s; ++s) {
            switch (*s) {
            case 'o':
                px = kX + 10, py = kY + 10;
                Move(px, py);
                break;
            case 'x':
                px = 500, py = 500;
                Move(px, py);
                break;
            case 'p':
                Press(px, py);
                break;
            case 'r':
                Release(px, py);
                break;
            case 'd':
                button->SetEnabled(false);
                break;
            case 'e':
                button->SetEnabled(true);
                break;
            }
        }
    }
    // Children 0 to 3 are the state images, in the order of StateCase::visible. Child 4 is the
    // caption and is left out.
    std::vector<int> Visible() {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(button->GetChildren()->At(i)->IsVisible() ? 1 : 0);
        return shown;
    }

    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIImage> background;
    dPtr<dUIImageButton> button;
};

// Only the images after the last step are compared, while the events cover every step. A case
// about a state in between needs a shorter sequence, as "hover" is for "hover_and_leave".
TEST_P(ButtonStates, InputGivesTheseImagesAndEvents) {
    for (const char* style : GetParam().styles)
        button->SetStyle(style, true);
    Run(GetParam().steps);
    EXPECT_EQ(Visible(), GetParam().visible);
    EXPECT_EQ(listener->Codes(), GetParam().events);
}

// Short names that keep the rows of the table readable.
constexpr int kPress = UIEVENT_BUTTON_PRESS, kClick = UIEVENT_BUTTON_CLICK,
              kOutside = UIEVENT_BUTTON_RELEASE_OUTSIDE;

// Hover and disabled images show together with the normal one, while the pressed image replaces
// it. In "oprpr" the first click leaves the pressed image latched, as "opr" shows, and the second
// brings the normal one back; both report press and click. "ode" ends hovered without another
// move, so enabling has to look at where the pointer already is.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonStates,
    ::testing::Values(
        StateCase{"rest", {}, "", {1, 0, 0, 0}, {}}, StateCase{"hover", {}, "o", {1, 1, 0, 0}, {}},
        StateCase{"hover_and_leave", {}, "ox", {1, 0, 0, 0}, {}},
        StateCase{"held", {}, "op", {0, 0, 1, 0}, {kPress}},
        StateCase{"click", {}, "opr", {1, 1, 0, 0}, {kPress, kClick}},
        StateCase{"release_elsewhere", {}, "opxr", {1, 0, 0, 0}, {kPress, kOutside}},
        // A press latches the pressed image; the next one releases it.
        StateCase{"push_down_latches", {"AlwaysPushDown"}, "opr", {0, 1, 1, 0}, {kPress, kClick}},
        StateCase{"push_down_unlatches",
                  {"AlwaysPushDown"},
                  "oprpr",
                  {1, 1, 0, 0},
                  {kPress, kClick, kPress, kClick}},
        StateCase{"disabled_ignores_the_mouse", {}, "doprx", {1, 0, 0, 1}, {}},
        StateCase{"disabling_a_hovered_button", {}, "od", {1, 0, 0, 1}, {}},
        StateCase{"enabling_under_the_pointer_hovers", {}, "ode", {1, 1, 0, 0}, {}},
        // An opaque hover image hides the normal one with "AnimateLight".
        StateCase{"animate_light_hover", {"AnimateLight"}, "o", {0, 1, 0, 0}, {}},
        StateCase{"animate_light_leave", {"AnimateLight"}, "ox", {1, 0, 0, 0}, {}}),
    ::testing::PrintToStringParamName());

// For tests that make their own buttons, since the buttons differ in class, skin and size.
class Button : public UiSystemFixture {};

// The first hover starts the flash and leaves it running at full opacity; stopping it there
// would leave the hover image at alpha 0.
TEST_F(Button, AnimateLightFlashRunsAfterTheFirstHover) {
    // The button keeps its default position, so (10, 10) lies on it. Setting the style alone
    // starts no flash timer; the first hover does.
    auto button = MakePtr<dUIImageButton>(MainLayer());
    button->ApplyImageList("btn_09.png,btnon_09.png,btns.png,btnc.png");
    button->SetStyle("AnimateLight", true);
    dPtr<dUIImage> hover = button->GetChildren()->At(1);
    EXPECT_FALSE(hover->HasFlashTimer());
    Move(10, 10);
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_TRUE(hover->HasFlashTimer());
    EXPECT_EQ(hover->GetAlpha(), 255);
}

// An unsupported name is dropped without an error, so a caller learns of it only by reading the
// style back.
TEST_F(Button, StylesOtherThanTheThreeAreNotStored) {
    auto button = MakePtr<dUIButton>(MainLayer());
    button->SetStyle("CanDrag", true);
    EXPECT_FALSE(button->GetStyle("CanDrag"));
    button->SetStyle("AlwaysPushDown", true);
    EXPECT_TRUE(button->GetStyle("AlwaysPushDown"));
}

// The caption's box is the button's less the padding: 50 - 10 = 40 wide, starting at x = 5, and
// the full 20 high as there is no vertical padding. PadH is the sum of both sides, 5 + 5.
TEST_F(Button, NewTextButton) {
    auto button = MakePtr<dUIButton>(MainLayer());
    EXPECT_EQ(button->GetType(), UITYPE_BUTTON);
    EXPECT_EQ(button->GetWidth(), 50);
    EXPECT_EQ(button->GetHeight(), 20);
    EXPECT_STREQ(button->GetText().CStr(), "按钮");
    EXPECT_EQ(button->PadLeft(), 5);
    EXPECT_EQ(button->PadH(), 10);
    dPtr<dVector<dPtr<dUIImage>>> children = button->GetChildren();
    ASSERT_EQ(children->Count(), 5);
    EXPECT_TRUE(children->At(0)->IsVisible());
    // The hover, pressed and disabled images exist from the start but stay hidden at rest.
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(children->At(i)->IsVisible()) << i;
    // The caption is the label above the state images and holds the button's text.
    dPtr<dUIImage> caption = children->At(4);
    // The caption is a child widget with a text of its own, so the button has to pass each change
    // on to it.
    EXPECT_EQ(caption->GetType(), UITYPE_SUPER_TEXT);
    EXPECT_STREQ(caption->GetText().CStr(), "按钮");
    EXPECT_EQ(caption->GetX(), 5);
    EXPECT_EQ(caption->GetY(), 0);
    EXPECT_EQ(caption->GetWidth(), 40);
    EXPECT_EQ(caption->GetHeight(), 20);
}

// The caption follows the button's text, size and padding.
TEST_F(Button, CaptionFollowsTextSizeAndPadding) {
    auto button = MakePtr<dUIButton>(MainLayer());
    dPtr<dUIImage> caption = button->GetChildren()->At(4);
    ASSERT_TRUE(caption);
    button->SetText("确定");
    EXPECT_STREQ(caption->GetText().CStr(), "确定");
    // 80 less the horizontal padding of 10 leaves 70; the height passes unchanged.
    button->SetSize(80, 30);
    EXPECT_EQ(caption->GetWidth(), 70);
    EXPECT_EQ(caption->GetHeight(), 30);
    // The first two values are left and top, as the caption's new position shows. New padding
    // moves the caption without touching its text.
    button->SetPadding(7, 3, 9, 1);
    EXPECT_EQ(caption->GetX(), 7);
    EXPECT_EQ(caption->GetY(), 3);
    EXPECT_STREQ(caption->GetText().CStr(), "确定");
}

// The atlas group "#默认按钮" is the text button's default skin, and the caption offset part moves
// the caption.
TEST_F(Button, TheAtlasGivesTheDefaultSkinAndTheCaptionOffset) {
    // The skin text is handed over when the system is made, so the system is built anew and the
    // button made after that. The offset 3,2 adds to the usual padding of 5 and 0, on both sides:
    // left 5 + 3 = 8, across 2 * 8 = 16, top 2 and down 2 * 2 = 4.
    Build(800, 600,
          "#默认按钮\na1,a2\n0,0,0,0\n按钮上的文字坐标和按下后的偏移\nbtns.png\n3,2,9,9\n");
    auto button = MakePtr<dUIButton>(MainLayer());
    // A text button needs nine names for a state; the last name given fills the places that are
    // left, here seven more times.
    EXPECT_STREQ(button->GetChildren()->At(0)->GetImageList().CStr(), "a1,a2,a2,a2,a2,a2,a2,a2,a2");
    EXPECT_EQ(button->PadLeft(), 8);
    EXPECT_EQ(button->PadTop(), 2);
    EXPECT_EQ(button->PadH(), 16);
    EXPECT_EQ(button->PadV(), 4);
}

// The caption lies above the state images: its text changes pixels of an opaque normal image,
// and an empty text leaves the image as it was.
TEST_F(Button, CaptionIsDrawnOverTheStateImages) {
    auto button = MakePtr<dUIImageButton>(MainLayer());
    button->SetPosition(100, 100);
    button->ApplyImageList("btn_09.png");
    // Draws a full frame and copies the button's own rectangle. The offset of 100 has to match the
    // position set above.
    auto screen = [&] {
        Render();
        std::vector<uint32_t> area;
        for (int y = 0; y < button->GetHeight(); ++y)
            for (int x = 0; x < button->GetWidth(); ++x)
                area.push_back(Pixel(100 + x, 100 + y));
        return area;
    };
    // Taken before any text is set, as the picture that an empty caption must give again.
    const std::vector<uint32_t> plain = screen();
    button->SetText("论坛");
    EXPECT_NE(screen(), plain);
    button->SetText("");
    EXPECT_EQ(screen(), plain);
}

// Which names each state image receives.
struct SplitCase {
    const char* label;
    // A factory and not a widget, because the table is filled before any fixture has built the
    // system a widget needs.
    std::function<dPtr<dUIButtonBase>(dPtr<dUIImage>)> make;
    // Null leaves the button with the list its constructor chose.
    const char* list;
    std::vector<std::string> states;
};
std::ostream& operator<<(std::ostream& os, const SplitCase& c) {
    return os << c.label;
}

class ButtonSplits : public UiSystemFixture, public ::testing::WithParamInterface<SplitCase> {};

// Reads back the list each state image was given, so the split is checked whether or not the named
// files exist.
TEST_P(ButtonSplits, StatesGetTheirNames) {
    dPtr<dUIButtonBase> button = GetParam().make(MainLayer());
    if (GetParam().list)
        button->SetImageList(GetParam().list);
    std::vector<std::string> states;
    for (int i = 0; i < 4; ++i)
        states.push_back(button->GetChildren()->At(i)->GetImageList().CStr());
    EXPECT_EQ(states, GetParam().states);
}

// Both ends count: Names("n", 1, 3) is "n1,n2,n3". If from is greater than to, the result is
// empty.
std::string Names(const char* stem, int from, int to) {
    std::string names;
    for (int i = from; i <= to; ++i)
        names += (names.empty() ? "" : ",") + std::string(stem) + std::to_string(i);
    return names;
}

// Repeat("n9", 3) is "n9,n9,n9"; the comma goes before every name but the first.
std::string Repeat(const char* name, int n) {
    std::string names;
    for (int i = 0; i < n; ++i)
        names += (i ? "," : "") + std::string(name);
    return names;
}

// This and the next three differ only in the class they make; returning the common base lets one
// table hold them all.
dPtr<dUIButtonBase> MakeText(dPtr<dUIImage> p) {
    return MakePtr<dUIButton>(p);
}
dPtr<dUIButtonBase> MakeH3(dPtr<dUIImage> p) {
    return MakePtr<dUIButtonH3>(p);
}
dPtr<dUIButtonBase> MakeV3(dPtr<dUIImage> p) {
    return MakePtr<dUIButtonV3>(p);
}
dPtr<dUIButtonBase> MakeImage(dPtr<dUIImage> p) {
    return MakePtr<dUIImageButton>(p);
}

// A text button takes nine names per state in turn, so 36 fill all four. With nine, the normal
// state gets them all and the others repeat the last one. The H3 and V3 buttons take twelve names
// slice by slice: state i gets names i, i + 4 and i + 8, so hover gets s1, s5 and s9. An image
// button takes one name per state, and the last name serves the states left over.
INSTANTIATE_TEST_SUITE_P(
    Lists, ButtonSplits,
    ::testing::Values(
        SplitCase{"text_default_36",
                  MakeText,
                  nullptr,
                  {Names("按钮正常", 1, 9), Names("按钮发亮", 1, 9), Names("按钮按下", 1, 9),
                   Names("按钮无效", 1, 9)}},
        SplitCase{"text_nine_names",
                  MakeText,
                  "n1,n2,n3,n4,n5,n6,n7,n8,n9",
                  {Names("n", 1, 9), Repeat("n9", 9), Repeat("n9", 9), Repeat("n9", 9)}},
        SplitCase{"h3_twelve_slice_first",
                  MakeH3,
                  "s0,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11",
                  {"s0,s4,s8", "s1,s5,s9", "s2,s6,s10", "s3,s7,s11"}},
        SplitCase{"v3_twelve_slice_first",
                  MakeV3,
                  "s0,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11",
                  {"s0,s4,s8", "s1,s5,s9", "s2,s6,s10", "s3,s7,s11"}},
        SplitCase{"image_one_name", MakeImage, "a.png", {"a.png", "a.png", "a.png", "a.png"}},
        SplitCase{
            "image_two_names", MakeImage, "a.png,b.png", {"a.png", "b.png", "b.png", "b.png"}}),
    ::testing::PrintToStringParamName());

// Every state image counts once; a failed load counts like any other.
TEST_F(Button, ReadinessIsCountedOverTheFourStateImages) {
    // The listener goes on after the button is made, so the record holds the readiness of the new
    // list only. The width reported stays the button's 50 although both files fail to load.
    auto listener = MakePtr<RecordingListener>();
    auto text = MakePtr<dUIButton>(MainLayer());
    text->SetEventListener(listener);
    text->SetImageList("missing1.png,missing2.png");
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, 50);
    EXPECT_EQ(listener->records[0].text, "missing1.png,missing2.png");

    auto h3 = MakePtr<dUIButtonH3>(MainLayer());
    h3->SetEventListener(listener);
    listener->Clear();
    h3->SetImageList("btns.png");
    // Setting the same list again is a new load and reports again.
    h3->SetImageList("btns.png");
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_IMAGE_READY, UIEVENT_IMAGE_READY}));
}

// A text button fits as soon as the style is set: the caption's width plus the padding of 10, and
// the caption's height of one 15 pixel line.
TEST_F(Button, AutoSetSizeFitsTheCaption) {
    auto button = MakePtr<dUIButton>(MainLayer());
    button->SetStyle("AutoSetSize", true);
    dPtr<dUIImage> caption = button->GetChildren()->At(4);
    EXPECT_EQ(caption->GetHeight(), 15);
    EXPECT_EQ(button->GetWidth(), caption->GetWidth() + 10);
    EXPECT_EQ(button->GetHeight(), 15);

    // An image button fits only at its next text.
    auto image = MakePtr<dUIImageButton>(MainLayer());
    image->ApplyImageList("btns.png");
    image->SetStyle("AutoSetSize", true);
    // Still the width of the image, so the style alone has not resized the button.
    EXPECT_EQ(image->GetWidth(), 31);
    image->SetText("关闭");
    dPtr<dUIImage> imageCaption = image->GetChildren()->At(4);
    EXPECT_EQ(image->GetWidth(), imageCaption->GetWidth() + 10);
    EXPECT_EQ(image->GetHeight(), 15);
}

// 128 of 255 is about half opacity; enabling has to bring back the full value.
TEST_F(Button, DisablingDimsTheCaption) {
    auto button = MakePtr<dUIButton>(MainLayer());
    button->SetEnabled(false);
    EXPECT_EQ(button->GetChildren()->At(4)->GetAlpha(), 128);
    button->SetEnabled(true);
    EXPECT_EQ(button->GetChildren()->At(4)->GetAlpha(), 255);
}

// ---- Without a root -----------------------------------------------------------------------------

// Without a root the atlas lookups answer as the empty atlas does.
using ButtonWithoutRoot = UiFixture;

// Covers three buttons that have no parent: a text button's default skin and events, a disposed H3
// button, and an image button's size.
TEST_F(ButtonWithoutRoot, ButtonsUseTheEmptyAtlas) {
    auto text = MakePtr<dUIButton>(nullptr);
    // The caption offset of the empty atlas: (5, 0, 5, 0).
    EXPECT_EQ(text->PadLeft(), 5);
    EXPECT_EQ(text->GetWidth(), 50);
    EXPECT_STREQ(text->GetChildren()->At(0)->GetImageList().CStr(),
                 "按钮正常1,按钮正常2,按钮正常3,按钮正常4,按钮正常5,按钮正常6,按钮正常7,按钮正常8,"
                 "按钮正常9");
    auto listener = MakePtr<RecordingListener>();
    text->SetEventListener(listener);
    // Called directly, since no root passes the mouse on to this button.
    text->OnLeftDown(1, 1);
    text->OnLeftUp(1, 1);
    // Without a root the pointer is over nothing.
    EXPECT_EQ(listener->Codes(),
              (std::vector<int>{UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_RELEASE_OUTSIDE}));
    text->Dispose();

    // A disposed button takes no image list.
    auto h3 = MakePtr<dUIButtonH3>(nullptr);
    // Disposed before the list is set, so the empty result shows that the call was ignored and not
    // that disposal cleared the list.
    h3->Dispose();
    h3->SetImageList("a.png");
    EXPECT_STREQ(h3->GetImageList().CStr(), "");
    auto image = MakePtr<dUIImageButton>(nullptr);
    image->ApplyImageList("btns.png");
    // An image button takes its size from its image even without a root.
    EXPECT_EQ(image->GetWidth(), 31);
    image->Dispose();
}

} // namespace
