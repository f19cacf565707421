// The UI configuration's defaults and drag clamp, and the colour transform's ranges.
#include "dUIColorTransform.h"
#include "dUIConfig.h"

#include <gtest/gtest.h>

namespace {

struct ClampCase {
    int x, y, w, h, parentW, parentH;
    int expectedX, expectedY;
};

class DragClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(DragClamp, KeepsTenPixelsInsideTheParent) {
    const ClampCase& c = GetParam();
    dUIConfig config;
    auto pos = MakePtr<dUIConfig::ImageDragOutsizeWindowObj>(c.x, c.y);
    config.dragClamp->Clamp(pos, c.w, c.h, c.parentW, c.parentH);
    EXPECT_EQ(pos->x, c.expectedX);
    EXPECT_EQ(pos->y, c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragClamp,
    ::testing::Values(
        // A 50 x 20 widget in a 300 x 200 parent: x from -40 to 290, y from -10 to 190.
        ClampCase{-40, 5, 50, 20, 300, 200, -40, 5}, ClampCase{-41, 5, 50, 20, 300, 200, -40, 5},
        ClampCase{291, 190, 50, 20, 300, 200, 290, 190},
        ClampCase{10, -11, 50, 20, 300, 200, 10, -10},
        ClampCase{290, 191, 50, 20, 300, 200, 290, 190},
        // Crossed bounds (lower 5, upper 0): below the lower bound wins it, above the upper
        // bound gets the upper one.
        ClampCase{3, 0, 5, 20, 10, 200, 5, 0}, ClampCase{7, 0, 5, 20, 10, 200, 0, 0},
        ClampCase{0, 3, 50, 5, 300, 10, 0, 5}, ClampCase{0, 7, 50, 5, 300, 10, 0, 0}));

TEST(UIConfig, StartsWithTheDefaults) {
    const auto config = MakePtr<dUIConfig>();
    EXPECT_EQ(config->RefCount(), 1);
    EXPECT_TRUE(config->fontName.Equals("Arial"));
    EXPECT_EQ(config->fontSize, 12);
    EXPECT_EQ(config->textColor, 0xFFFFFFFFu);
    EXPECT_EQ(config->edgeColor, 0xFF000000u);
    EXPECT_EQ(config->frameInterval, 100);
    EXPECT_EQ(config->runOption, 1);
    ASSERT_TRUE(config->dragClamp);
    EXPECT_EQ(config->dragClamp->RefCount(), 1);
}

struct TransformCase {
    int brightness, contrast, saturation, hue;
    int expected[4];
};

class ColorTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(ColorTransform, ClampsEachValueToItsRange) {
    const TransformCase& c = GetParam();
    const dUIColorTransform t(c.brightness, c.contrast, c.saturation, c.hue);
    EXPECT_EQ(t.brightness, c.expected[0]);
    EXPECT_EQ(t.contrast, c.expected[1]);
    EXPECT_EQ(t.saturation, c.expected[2]);
    EXPECT_EQ(t.hue, c.expected[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTransform,
    ::testing::Values(TransformCase{150, -150, 101, 200, {100, -100, 100, 180}},
                      TransformCase{0, 0, -100, 0, {0, 0, -100, 0}}, // grey
                      TransformCase{-101, 101, -101, -181, {-100, 100, -100, -180}},
                      TransformCase{100, -100, 100, -180, {100, -100, 100, -180}}));

} // namespace
