#include "UiFixture.h"

#include "dUIGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GroupTest : public UiSystemFixture {};

TEST_F(GroupTest, NewGroupIsTwoHundredSquareWithTheNineGroupPieces) {
    dPtr<dUIGroup> group = MakePtr<dUIGroup>(MainLayer());
    EXPECT_EQ(group->GetType(), UITYPE_GROUP);
    EXPECT_EQ(group->GetWidth(), 200);
    EXPECT_EQ(group->GetHeight(), 200);
    EXPECT_STREQ(group->GetDefaultImageList().CStr(),
                 "组框1,组框2,组框3,组框4,组框5,组框6,组框7,组框8,组框9");
}

TEST_F(GroupTest, KeepsOnlyItsTwoStylesAndHoverFollowsTheMouse) {
    dPtr<dUIGroup> group = MakePtr<dUIGroup>(MainLayer());
    group->SetStyle("AutoSetSize", true);
    EXPECT_FALSE(group->GetStyle("AutoSetSize"));
    group->SetStyle("ShowCloseButton", true);
    EXPECT_TRUE(group->GetStyle("ShowCloseButton"));
    group->SetStyle("CanDrag", true);
    EXPECT_TRUE(group->GetStyle("CanDrag"));
    group->SetMouseEnabled(true);
    EXPECT_TRUE(group->GetHoverEvents());
    group->SetMouseEnabled(false);
    EXPECT_FALSE(group->GetHoverEvents());
}

} // namespace
