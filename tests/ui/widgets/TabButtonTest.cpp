// The tab button passes its text, size, style, flashing and cursor on to its content.
#include "UiFixture.h"

#include "dUITabButton.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using dUITabControl::dUITabButton;

// Checks a tab button alone, with a plain image as content, and in chains where one tab is the
// content of another. Text, style and flashing end up in the content only, and the tab reads its
// text back from there; size and cursor are kept by both. SetContent turns down a widget that
// would lead back to the tab, which is what lets a forwarded call come to an end.
class TabButton : public UiSystemFixture {
protected:
    void SetUp() override {
        UiSystemFixture::SetUp();
        tab = MakePtr<dUITabButton>(MainLayer());
        // Not yet tied to the tab: until a test calls SetContent, the tab has nothing to forward
        // to.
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
    tab->SetTextIfChanged("tab");
    // The text is kept by the content, so without one it is dropped and reads back empty. The
    // style below is lost in the same way.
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
    tab->SetTextIfChanged("tab");
    EXPECT_STREQ(content->GetText().CStr(), "tab");
    EXPECT_STREQ(tab->GetText().CStr(), "tab");
    // The tab was 40 by 10 until the text call; resizing the content alone did not reach it.
    EXPECT_EQ(tab->GetWidth(), 70);
    EXPECT_EQ(tab->GetHeight(), 15);

    tab->SetStyle("Bold", true);
    EXPECT_TRUE(content->GetStyle("Bold"));
    EXPECT_FALSE(tab->GetStyle("Bold"));
    tab->SetCursorStyle(4);
    EXPECT_EQ(content->GetCursorStyle(), 4);
    EXPECT_EQ(tab->GetCursorStyle(), 4);
    tab->StartFlash(-1, 300, 0, 0);
    EXPECT_TRUE(content->HasFlashTimer());
    EXPECT_FALSE(tab->HasFlashTimer());
    tab->StopFlash(0, 0);
    EXPECT_FALSE(content->HasFlashTimer());
}

// Tabs chained through their contents, the last standing for a plain widget (`end`): closing the
// chain into a loop is refused, and every forwarded call, from any tab, ends at `end`.
TEST_F(TabButton, RefusesContentThatClosesACycle) {
    // One row per forwarded call: `run` makes it on the starting tab, and `reached` checks the end
    // widget together with that tab, since some values stay on both and others only at the end.
    const struct {
        const char* call;
        std::function<void(dUITabButton&)> run;
        std::function<bool(dUIImage& content, dUITabButton& tab)> reached;
    } calls[] = {
        {"SetSize", [](dUITabButton& t) { t.SetSize(33, 11); },
         [](dUIImage& c, dUITabButton& t) {
             return c.GetWidth() == 33 && c.GetHeight() == 11 && t.GetWidth() == 33;
         }},
        {"SetTextIfChanged", [](dUITabButton& t) { t.SetTextIfChanged("forwarded"); },
         [](dUIImage& c, dUITabButton& t) {
             return c.GetText().Equals("forwarded") && t.GetText().Equals("forwarded");
         }},
        {"StartFlash", [](dUITabButton& t) { t.StartFlash(-1, 300, 0, 0); },
         [](dUIImage& c, dUITabButton& t) { return c.HasFlashTimer() && !t.HasFlashTimer(); }},
        {"StopFlash",
         [](dUITabButton& t) {
             // Started first, since a widget that never flashed would pass the check for a missing
             // timer as well.
             t.StartFlash(-1, 300, 0, 0);
             t.StopFlash(0, 0);
         },
         [](dUIImage& c, dUITabButton&) { return !c.HasFlashTimer(); }},
        {"SetStyle", [](dUITabButton& t) { t.SetStyle("Bold", true); },
         [](dUIImage& c, dUITabButton& t) { return c.GetStyle("Bold") && !t.GetStyle("Bold"); }},
        {"SetCursorStyle", [](dUITabButton& t) { t.SetCursorStyle(3); },
         [](dUIImage& c, dUITabButton& t) {
             return c.GetCursorStyle() == 3 && t.GetCursorStyle() == 3;
         }},
    };
    // Two and three tabs, with the six calls made from each tab in turn: 6 * 2 + 6 * 3 = 30
    // chains.
    for (int length : {2, 3}) {
        for (const auto& call : calls) {
            for (int start = 0; start < length; ++start) {
                const std::string what = std::to_string(length) + " tabs, " + call.call +
                                         " from tab " + std::to_string(start);
                // New widgets for each case, so a value left by an earlier call cannot satisfy the
                // check.
                dPtr<dUIImage> end = MakePtr<dUIImage>(MainLayer());
                std::vector<dPtr<dUITabButton>> tabs;
                for (int i = 0; i < length; ++i)
                    tabs.push_back(MakePtr<dUITabButton>(MainLayer()));
                // Links each tab to the next. With three tabs the chain is 0 to 1 to 2 to `end`,
                // and the last link is made separately below.
                for (int i = 0; i + 1 < length; ++i)
                    tabs[i]->SetContent(tabs[i + 1]);
                tabs.back()->SetContent(end);
                // Each tab of the chain as the last one's content, and the first as the
                // second's, would close a loop.
                for (int i = 0; i < length; ++i) {
                    // With three tabs, i = 0 would close a loop through all of them, i = 1 a loop
                    // of two, and i = 2 would make the last tab its own content. A refusal keeps
                    // the content already set.
                    tabs.back()->SetContent(tabs[i]);
                    EXPECT_EQ(tabs.back()->GetContent(), end) << what << ", closing on tab " << i;
                }
                tabs[1]->SetContent(tabs[0]);
                // With three tabs the second one still holds the third. With two it is itself the
                // last and holds `end`, and tabs[2], which does not exist then, is not evaluated.
                EXPECT_EQ(tabs[1]->GetContent(), length > 2 ? dPtr<dUIImage>(tabs[2]) : end)
                    << what;

                // Comes after the refused attempts, so it also shows that they left the chain able
                // to forward.
                call.run(*tabs[start]);
                EXPECT_TRUE(call.reached(*end, *tabs[start])) << what;
                for (const dPtr<dUITabButton>& tab : tabs)
                    tab->Dispose();
                end->Dispose();
            }
        }
    }
}

TEST_F(TabButton, RefusesItselfAsContent) {
    tab->SetContent(tab);
    // There was no content before, so the refusal leaves none. The two calls below would otherwise
    // be forwarded back to the same tab; instead they return, and the size still applies to the
    // tab itself.
    EXPECT_EQ(tab->GetContent(), nullptr);
    tab->SetTextIfChanged("tab");
    tab->SetSize(5, 5);
    EXPECT_EQ(tab->GetWidth(), 5);
}

} // namespace
