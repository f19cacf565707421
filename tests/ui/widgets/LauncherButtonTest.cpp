// Image buttons as the launcher makes its skin buttons, from the real embedded skin: a new
// image button under a parent, placed, given "normal,hover,normal,normal" through
// ApplyImageList, with a listener of its own.
#include "SkinPixels.h"
#include "UiFixture.h"

#include "dUIImageButton.h"

#include <ostream>
#include <string>

namespace {

class LauncherButton : public UiSystemFixture {
protected:
    void SetUp() override {
        UiSystemFixture::SetUp();
        // The launcher's buttons lie on a plain widget (its background), so a press raises
        // nothing and the listener hears only the buttons' own events.
        background = MakePtr<dUIImage>(MainLayer());
        background->SetSize(width, height);
    }
    dPtr<dUIImageButton> Create(int x, int y, const std::string& normal, const std::string& hover) {
        dPtr<dUIImageButton> button = MakePtr<dUIImageButton>(background);
        button->SetPosition(x, y);
        button->SetEventListener(listener);
        button->ApplyImageList((normal + "," + hover + "," + normal + "," + normal).c_str());
        return button;
    }
    // The button's area on screen shows `left` in its first columns, `right` from column
    // `split` on (each image from its own origin); columns an image does not reach are clear.
    void ExpectShows(const dPtr<dUIImage>& button, const SkinPixels& left, const SkinPixels* right,
                     int split) {
        Render();
        const int x0 = button->GetGlobalX(), y0 = button->GetGlobalY();
        for (int y = 0; y < button->GetHeight(); ++y)
            for (int x = 0; x < button->GetWidth(); ++x) {
                uint32_t expected = 0;
                if (x < split && x < left.Width() && y < left.Height())
                    expected = left.At(x, y);
                else if (right && x >= split && x < right->Width() && y < right->Height())
                    expected = right->At(x, y);
                ASSERT_EQ(Pixel(x0 + x, y0 + y), expected)
                    << "button pixel (" << x << ", " << y << ")";
            }
    }
    void ExpectShows(const dPtr<dUIImage>& button, const SkinPixels& image) {
        ExpectShows(button, image, nullptr, image.Width());
    }

    dPtr<dUIImage> background;
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
};

struct SkinButton {
    const char* label;
    const char* normal;
    const char* hover;
    int width, height;
};
std::ostream& operator<<(std::ostream& os, const SkinButton& b) {
    return os << b.label;
}

class LauncherButtonSizes : public LauncherButton,
                            public ::testing::WithParamInterface<SkinButton> {};

TEST_P(LauncherButtonSizes, TakeTheNormalImageSizeAndReportIt) {
    const SkinButton& b = GetParam();
    dPtr<dUIImageButton> button = Create(200, 2, b.normal, b.hover);
    EXPECT_EQ(button->GetWidth(), b.width);
    EXPECT_EQ(button->GetHeight(), b.height);
    const std::string list =
        std::string(b.normal) + "," + b.hover + "," + b.normal + "," + b.normal;
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, b.width);
    EXPECT_EQ(listener->records[0].b, b.height);
    EXPECT_EQ(listener->records[0].text, list);
    EXPECT_EQ(listener->records[0].sender, button.Get());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LauncherButtonSizes,
    ::testing::Values(SkinButton{"b5_quit", "btns.png", "btnson.png", 31, 31},
                      SkinButton{"b6_minimise", "btnc.png", "btncon.png", 31, 31},
                      SkinButton{"b7_minimise", "btnmin.png", "btnminon.png", 27, 30},
                      SkinButton{"b8_maximise", "btnmax.png", "btnmaxon.png", 24, 30},
                      SkinButton{"b9_close", "btnclose.png", "btncloseon.png", 24, 30},
                      SkinButton{"b10_forum", "btn_09.png", "btnon_09.png", 92, 31},
                      SkinButton{"b11_reload", "btn_10.png", "btnon_10.png", 92, 31},
                      // Not in the skin: both loads fail and leave transparent 1 x 1 bitmaps.
                      SkinButton{"b12_hide", "btn_12.png", "btnon_12.png", 1, 1}),
    ::testing::PrintToStringParamName());

// Four different opaque images, one per state.
class LauncherButtonStates : public LauncherButton {
protected:
    void SetUp() override {
        LauncherButton::SetUp();
        button = MakePtr<dUIImageButton>(background);
        button->SetPosition(100, 100);
        button->SetEventListener(listener);
        button->ApplyImageList("btn_09.png,btnon_09.png,btns.png,btnc.png");
        ASSERT_TRUE(normal.Loaded() && hover.Loaded() && pressed.Loaded() && disabled.Loaded());
        listener->Clear();
    }
    std::vector<int> Visible() {
        std::vector<int> shown;
        dPtr<dVector<dPtr<dUIImage>>> children = button->GetChildren();
        for (int i = 0; i < 4; ++i)
            shown.push_back(children->At(i)->IsVisible() ? 1 : 0);
        return shown;
    }

    SkinPixels normal{"btn_09.png"}, hover{"btnon_09.png"}, pressed{"btns.png"},
        disabled{"btnc.png"};
    dPtr<dUIImageButton> button;
};

TEST_F(LauncherButtonStates, RestHoverPressAndReleaseOver) {
    EXPECT_EQ(button->GetWidth(), 92);
    ExpectShows(button, normal);
    EXPECT_EQ(Visible(), (std::vector<int>{1, 0, 0, 0}));

    Move(150, 110);
    ExpectShows(button, hover);

    Press(150, 110);
    // Normal hidden: the pressed image's 31 columns, then nothing.
    EXPECT_EQ(Visible(), (std::vector<int>{0, 0, 1, 0}));
    ExpectShows(button, pressed);

    Release(150, 110);
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_CLICK}));
    EXPECT_EQ(listener->records[0].text, "");
    ExpectShows(button, hover);
}

TEST_F(LauncherButtonStates, ReleaseElsewhere) {
    Move(150, 110);
    Press(150, 110);
    Release(400, 400);
    EXPECT_EQ(listener->Codes(),
              (std::vector<int>{UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_RELEASE_OUTSIDE}));
    Move(400, 400);
    ExpectShows(button, normal);
}

TEST_F(LauncherButtonStates, DisabledShowsItsImageOverTheNormalOneAndIgnoresTheMouse) {
    button->SetEnabled(false);
    ExpectShows(button, disabled, &normal, disabled.Width());
    Move(150, 110);
    Press(150, 110);
    Release(150, 110);
    EXPECT_TRUE(listener->records.empty());
    EXPECT_EQ(Visible(), (std::vector<int>{1, 0, 0, 1}));
    ExpectShows(button, disabled, &normal, disabled.Width());
}

TEST_F(LauncherButton, ASecondListKeepsTheSizeAndReportsAgain) {
    dPtr<dUIImageButton> button = Create(300, 2, "btnmin.png", "btnminon.png");
    button->ApplyImageList("btnmin.png,btnminon.png,btnminon.png,btnminon.png");
    listener->Clear();
    button->ApplyImageList("btnmin.png,btnminon.png,btnmin.png,btnminon.png");
    EXPECT_EQ(button->GetWidth(), 27);
    EXPECT_EQ(button->GetHeight(), 30);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    EXPECT_EQ(listener->records[0].a, 27);
    EXPECT_EQ(listener->records[0].text, "btnmin.png,btnminon.png,btnmin.png,btnminon.png");

    Move(310, 10);
    Press(310, 10);
    ExpectShows(button, SkinPixels("btnmin.png"));
}

TEST_F(LauncherButton, TheMissingButtonTakesOnlyItsOnePixel) {
    dPtr<dUIImageButton> button = Create(50, 60, "btn_12.png", "btnon_12.png");
    Render();
    EXPECT_EQ(Pixel(50, 60), 0u);
    // Hit testing counts the right and bottom edges as inside.
    Move(52, 62);
    Press(52, 62);
    Release(52, 62);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_IMAGE_READY});
    listener->Clear();
    Move(50, 60);
    Press(50, 60);
    Release(50, 60);
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_BUTTON_PRESS, UIEVENT_BUTTON_CLICK}));
}

} // namespace
