// The tab button passes its text, size, style, flashing and cursor on to its content.
#include "UiSystemFixture.h"

#include "dUITabButton.h"

namespace {

using dUITabControl::dUITabButton;

class TabButton : public UiSystemFixture {
protected:
    // The base builds the system first, since MainLayer needs it. The content starts as a sibling
    // of the tab and is not attached here; each test decides that with SetContent.
    void SetUp() override {
        UiSystemFixture::SetUp();
        tab = MakePtr<dUITabButton>(MainLayer());
        content = MakePtr<dUIImage>(MainLayer());
    }

    dPtr<dUITabButton> tab;
    dPtr<dUIImage> content;
};

TEST_F(TabButton, WithoutContentOnlySizeAndCursorApply) {
    EXPECT_EQ(tab->GetType(), UITYPE_TAB_BUTTON);
    EXPECT_TRUE(tab->IsMouseEnabled());
    EXPECT_TRUE(tab->GetHoverEvents());
    EXPECT_STREQ(tab->GetText().CStr(), "");
    // The text is kept by the content, so without one it is lost rather than stored for later.
    // Styles behave the same way.
    tab->SetTextIfChanged("tab");
    EXPECT_STREQ(tab->GetText().CStr(), "");
    tab->SetSize(30, 12);
    EXPECT_EQ(tab->GetWidth(), 30);
    tab->SetCursorStyle(2);
    EXPECT_EQ(tab->GetCursorStyle(), 2);
    tab->SetStyle("Any", true);
    EXPECT_FALSE(tab->GetStyle("Any"));
}

TEST_F(TabButton, ForwardsToItsContent) {
    tab->SetContent(content);
    tab->SetSize(40, 10);
    EXPECT_EQ(content->GetWidth(), 40);
    EXPECT_EQ(tab->GetWidth(), 40);
    // The content takes the text first; the tab then takes the content's size.
    content->SetSize(70, 15);
    // Sizing the content directly does not reach the tab, which is still 40 wide here. Setting the
    // text makes it take over 70 x 15.
    tab->SetTextIfChanged("tab");
    EXPECT_STREQ(content->GetText().CStr(), "tab");
    EXPECT_STREQ(tab->GetText().CStr(), "tab");
    EXPECT_EQ(tab->GetWidth(), 70);
    EXPECT_EQ(tab->GetHeight(), 15);

    tab->SetStyle("Bold", true);
    EXPECT_TRUE(content->GetStyle("Bold"));
    // The style lives in the content alone, unlike the cursor, which both keep.
    EXPECT_FALSE(tab->GetStyle("Bold"));
    tab->SetCursorStyle(4);
    EXPECT_EQ(content->GetCursorStyle(), 4);
    EXPECT_EQ(tab->GetCursorStyle(), 4);
    // The flash timer belongs to the content, so the tab itself never has one to stop.
    tab->StartFlash(-1, 300, 0, 0);
    EXPECT_TRUE(content->HasFlashTimer());
    EXPECT_FALSE(tab->HasFlashTimer());
    tab->StopFlash(0, 0);
    EXPECT_FALSE(content->HasFlashTimer());
}

// A tab that held itself would pass each call back to itself without end, so the content stays
// null and the tab acts as one without content.
TEST_F(TabButton, RefusesItselfAsContent) {
    tab->SetContent(tab);
    EXPECT_EQ(tab->GetContent(), nullptr);
    tab->SetTextIfChanged("tab");
    tab->SetSize(5, 5);
    EXPECT_EQ(tab->GetWidth(), 5);
}

} // namespace
