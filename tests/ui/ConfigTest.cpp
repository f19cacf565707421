// The UI configuration's defaults and drag clamp, and the colour transform's ranges.
#include "dUIColorTransform.h"
#include "dUIConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Names the cases of a table after their label.
template <class Case> std::string Label(const ::testing::TestParamInfo<Case>& info) {
    // The label becomes part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    return info.param.label;
}

// x and y are the position asked for, w and h the widget's size; the expected pair is the position
// after clamping.
struct ClampCase {
    const char* label;
    int x, y, w, h, parentW, parentH;
    int expectedX, expectedY;
};
// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const ClampCase& c) {
    return os << c.label;
}

class DragClamp : public ::testing::TestWithParam<ClampCase> {};

// The expected bounds are 10 - w and parentW - 10, and likewise for the height: a width of 50 in
// 300 gives 10 - 50 = -40 and 300 - 10 = 290. A width of 5 in 10 crosses them, with 5 as the lower
// and 0 as the upper bound.
TEST_P(DragClamp, KeepsTenPixelsInsideTheParent) {
    const ClampCase& c = GetParam();
    dUIConfig config;
    auto pos = MakePtr<dUIConfig::ImageDragOutsizeWindowObj>(c.x, c.y);
    // Clamp changes the position object in place, so the results are read from the same pos that
    // was passed in.
    config.dragClamp->Clamp(pos, c.w, c.h, c.parentW, c.parentH);
    EXPECT_EQ(pos->x, c.expectedX);
    EXPECT_EQ(pos->y, c.expectedY);
}

// A 50 x 20 widget in a 300 x 200 parent may stand from (-40, -10) to (290, 190).
INSTANTIATE_TEST_SUITE_P(
    Cases, DragClamp,
    ::testing::Values(ClampCase{"at_left_bound", -40, 5, 50, 20, 300, 200, -40, 5},
                      ClampCase{"left_of_left_bound", -41, 5, 50, 20, 300, 200, -40, 5},
                      ClampCase{"beyond_right_bound", 291, 190, 50, 20, 300, 200, 290, 190},
                      ClampCase{"above_top_bound", 10, -11, 50, 20, 300, 200, 10, -10},
                      ClampCase{"below_bottom_bound", 290, 191, 50, 20, 300, 200, 290, 190},
                      // Crossed bounds (lower 5, upper 0): below the lower bound gets the lower
                      // one, above the upper bound the upper one.
                      ClampCase{"crossed_x_below", 3, 0, 5, 20, 10, 200, 5, 0},
                      ClampCase{"crossed_x_above", 7, 0, 5, 20, 10, 200, 0, 0},
                      ClampCase{"crossed_y_below", 0, 3, 50, 5, 300, 10, 0, 5},
                      ClampCase{"crossed_y_above", 0, 7, 50, 5, 300, 10, 0, 0}),
    Label<ClampCase>);

TEST(UIConfig, StartsWithTheDefaults) {
    const auto config = MakePtr<dUIConfig>();
    // The new object has exactly one owner, the pointer held here; a higher count would mean that
    // construction left a reference behind.
    EXPECT_EQ(config->RefCount(), 1);
    EXPECT_TRUE(config->fontName.Equals("Arial"));
    EXPECT_EQ(config->fontSize, 12);
    EXPECT_EQ(config->textColor, 0xFFFFFFFFu);
    EXPECT_EQ(config->edgeColor, 0xFF000000u);
    EXPECT_EQ(config->frameInterval, 100);
    EXPECT_EQ(config->runOption, 1);
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(config->dragClamp);
    EXPECT_EQ(config->dragClamp->RefCount(), 1);
}

// The expected values stand in the order of the inputs: brightness, contrast, saturation, hue.
struct TransformCase {
    const char* label;
    int brightness, contrast, saturation, hue;
    int expected[4];
};
std::ostream& operator<<(std::ostream& os, const TransformCase& c) {
    return os << c.label;
}

class ColorTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(ColorTransform, ClampsEachValueToItsRange) {
    const TransformCase& c = GetParam();
    // The constructor does the clamping, so the fields are checked straight after it with no
    // further call.
    const dUIColorTransform t(c.brightness, c.contrast, c.saturation, c.hue);
    EXPECT_EQ(t.brightness, c.expected[0]);
    EXPECT_EQ(t.contrast, c.expected[1]);
    EXPECT_EQ(t.saturation, c.expected[2]);
    EXPECT_EQ(t.hue, c.expected[3]);
}

// Brightness, contrast and saturation run from -100 to 100, hue from -180 to 180. So 101 becomes
// 100 and a hue of -181 becomes -180, while values exactly at the ends stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTransform,
    ::testing::Values(TransformCase{"above_and_below", 150, -150, 101, 200, {100, -100, 100, 180}},
                      TransformCase{"grey", 0, 0, -100, 0, {0, 0, -100, 0}},
                      TransformCase{
                          "one_past_each_end", -101, 101, -101, -181, {-100, 100, -100, -180}},
                      TransformCase{"at_the_ends", 100, -100, 100, -180, {100, -100, 100, -180}}),
    Label<TransformCase>);

} // namespace
