// Disposal frees: every kind of widget, made under the root, used through the platform's mouse
// dispatch and disposed, leaves nothing alive beyond what the root's pool keeps for reuse.
// Every widget and every part of one is a platform sprite of its own, so counting live sprites
// finds a disposed widget that its parts (or its listeners, handlers, timers and the root's
// frame lists) still hold; LeakSanitizer at the end of the process finds anything else.
#include "UiFixture.h"
#include "_dSprite.h"
#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIEditBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"
#include "dUISuperText.h"
#include "dUITabButton.h"
#include "dUIWaitPannel.h"
#include "dUIWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Platform sprites alive now. Sprites of systems that earlier tests kept never go, so only
// differences count.
int g_liveSprites = 0;

class CountedSprite : public _dSprite {
public:
    explicit CountedSprite(_dSprite_Update* sink) : _dSprite(sink) { ++g_liveSprites; }
    ~CountedSprite() override { --g_liveSprites; }
};

class SpriteCountingPlatform : public CellTextPlatform {
public:
    dPtr<dObject> CreateSprite() override { return MakePtr<CountedSprite>(this); }
};

std::string Tok(char letter) {
    return std::string("&") + letter + "00000000";
}

class DisposalFixture : public BasicUiSystemFixture<SpriteCountingPlatform> {
public:
    // Scenes: each builds a widget under the root, uses it, and answers what the test disposes
    // (the scene may have disposed it already).
    dPtr<dUIImage> CaptionedButton() {
        const dPtr<dUIImage> button = Make(UITYPE_BUTTON, 100, 100, 80, 24);
        button->SetText("OK");
        ClickOn(button);
        return button;
    }

    dPtr<dUIImage> CaptionedImageButton() {
        const dPtr<dUIImage> button = Make(UITYPE_IMAGE_BUTTON, 100, 100, 80, 24);
        button->SetImageList("btnmin.png");
        button->SetText("go");
        ClickOn(button);
        return button;
    }

    dPtr<dUIImage> ThreeSliceButtons() {
        const dPtr<dUIImage> holder = Make(UITYPE_IMAGE, 0, 0, 400, 300);
        const dPtr<dUIImage> h3 = MakePtr<dUIButtonH3>(holder);
        h3->SetText("wide");
        h3->SetPosition(10, 10);
        const dPtr<dUIImage> v3 = MakePtr<dUIButtonV3>(holder);
        v3->SetText("tall");
        v3->SetPosition(10, 100);
        ClickOn(h3);
        ClickOn(v3);
        return holder;
    }

    dPtr<dUIImage> LabelWithLinkAndObject() {
        const dPtr<dUISuperText> label =
            Make(UITYPE_SUPER_TEXT, 100, 100, 200, 20).Cast<dUISuperText>();
        label->SetMouseEnabled(true);
        label->SetText(("a" + Tok('D') + "'go'bc" + Tok('D') + Tok('I') +
                        "'type=7|width=8|height=8|tooltip=tip'")
                           .c_str());
        EXPECT_TRUE(label->GetLinkObjects());
        // Over the link, then over the object: its tooltip call waits in the roo
        ClickOn(label, label->GetTextX() + 12, label->GetTextY() + 5);
        Move(label->GetGlobalX() + label->GetTextX() + 28,
             label->GetGlobalY() + label->GetTextY() + 10);
        return label;
    }

    dPtr<dUIImage> ListBoxWithTitlesAndCells() {
        const dPtr<dUIListBox> list = Make(UITYPE_LIST_BOX, 100, 100, 200, 150).Cast<dUIListBox>();
        list->SetText("name,value");
        list->SetMouseEnabled(true);
        for (int i = 0; i < 3; ++i)
            list->SetCellWidget(Label(("line " + std::to_string(i)).c_str()), 0, -1, true);
        Frame(16);
        ClickOn(list->GetCell(0, 1));
        // A relayout is still queued when the list goes.
        list->SetCellWidget(Label("late"), 1, 0, false);
        return list;
    }

    dPtr<dUIImage> EditBoxAfterAChoice() {
        const dPtr<dUIEditBox> box = Make(UITYPE_EDIT_BOX, 100, 100, 120, 20).Cast<dUIEditBox>();
        box->SetStyle("DownListButton", true);
        box->SetDropItems("a,b|c");
        box->SetText("a");
        ClickOn(box, 5, 5);
        EXPECT_TRUE(box->GetDropMenu());
        // The root disposes the menu once its entry is chosen.
        ClickOn(box->GetDropMenu()->GetDropList()->GetCell(1, 0));
        EXPECT_FALSE(box->GetDropMenu());
        EXPECT_STREQ(box->GetText().CStr(), "a");
        return box;
    }

    dPtr<dUIImage> EditBoxWithItsListOpen() {
        const dPtr<dUIEditBox> box = Make(UITYPE_EDIT_BOX, 100, 100, 120, 20).Cast<dUIEditBox>();
        box->SetStyle("DownListButton", true);
        box->SetDropItems("a,b");
        ClickOn(box, 5, 5);
        EXPECT_TRUE(box->GetDropMenu());
        box->Dispose();
        // The list outlives the box until a press outside closes i
        Click(700, 500);
        EXPECT_EQ(root->GetPopups()->Count(), 0);
        return box;
    }

    dPtr<dUIImage> MenuWithASubMenu() {
        const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->BuildItems("a,b|c,b|d|e", ",", "|");
        menu->SetVisible(true);
        root->ShowModal(menu);
        menu->SetPosition(100, 100);
        // Hovering the item with sub-items opens its sub-menu; a press outside closes them all.
        const dPtr<dUIImage> item = menu->GetDropList()->GetCell(1, 1);
        Move(item->GetGlobalX() + 5, item->GetGlobalY() + 5);
        EXPECT_TRUE(menu->GetSubMenus()->At(1)->IsVisible());
        Click(700, 500);
        EXPECT_TRUE(menu->IsDisposed());
        return menu;
    }

    dPtr<dUIImage> ScrollViewWithContent() {
        const dPtr<dUIScroll> scroll = MakePtr<dUIScroll>(MainLayer());
        scroll->SetPosition(100, 100);
        scroll->SetSize(100, 100);
        const dPtr<dUIImage> content = MakePtr<dUIImage>(scroll->GetSelf());
        content->SetSize(300, 300);
        content->SetText("content");
        scroll->GetSelf()->SetSize(300, 300);
        scroll->ScrollTo(20, 40);
        ClickOn(scroll, 95, 95);
        ClickOn(scroll, 95, 5);
        return scroll;
    }

    dPtr<dUIImage> WindowWithContent() {
        const dPtr<dUIWindow> window = Make(UITYPE_WINDOW, 100, 100, 200, 150).Cast<dUIWindow>();
        window->SetText("title");
        Label("inside")->SetParentImage(window->GetSelf());
        window->SetWaiting(true, false);
        ClickOn(window->GetCloseButton());
        return window;
    }

    dPtr<dUIImage> DraggedIcon() {
        const dPtr<dUIImage> icon = Make(UITYPE_DRAG_ICON, 100, 100, 40, 40);
        icon->SetImageList("btnmin.png");
        icon->SetText("3");
        Move(110, 110);
        Press(110, 110);
        Move(300, 300);
        Release(300, 300);
        return icon;
    }

    dPtr<dUIImage> GroupImageBoxAndAnimation() {
        const dPtr<dUIImage> group = Make(UITYPE_GROUP, 50, 50, 400, 300);
        group->SetText("group");
        const dPtr<dUIImage> box = root->CreateImage(UITYPE_IMAGE_BOX, group, false, 0);
        box->SetImageList("btnmin.png");
        box->SetStyle("CanDrag", true);
        box->SetMouseEnabled(true);
        const dPtr<dUIImage> animation = root->CreateImage(UITYPE_ANI_IMAGE_BOX, group, false, 0);
        animation->SetImageList("bk.png,3");
        animation->SetPosition(100, 100);
        Frame(16);
        Move(60, 60);
        Press(60, 60);
        Move(90, 90);
        Release(90, 90);
        return group;
    }

    dPtr<dUIImage> WaitPanel() {
        // Its backdrop waits in the next-frame queue; its spinner plays in the frame loops.
        const dPtr<dUIImage> panel = MakePtr<dUIWaitPannel>(MainLayer());
        panel->SetSize(200, 200);
        ClickOn(panel);
        return panel;
    }

    dPtr<dUIImage> TabButtonWithContent() {
        // The content is a widget of its own, beside the tab.
        const dPtr<dUIImage> holder = Make(UITYPE_IMAGE, 0, 0, 400, 300);
        const dPtr<dUITabControl::dUITabButton> tab = MakePtr<dUITabControl::dUITabButton>(holder);
        const dPtr<dUISuperText> content = Label("tab");
        content->SetParentImage(holder);
        tab->SetContent(content);
        tab->SetPosition(100, 100);
        tab->SetSize(60, 20);
        tab->SetTextIfChanged("page");
        ClickOn(tab);
        return holder;
    }

    dPtr<dUIImage> FlashingFadingWidgetWithATooltip() {
        // A flash timer, a hover-fade entry and a tooltip call waiting in the root all hold i
        const dPtr<dUIImage> widget = Make(UITYPE_IMAGE, 100, 100, 50, 50);
        widget->SetMouseEnabled(true);
        widget->SetTooltip("tip");
        widget->SetHoverFade(true);
        widget->StartFlash(3, 100, 0, 0);
        widget->SetTrackMouseAlways(true);
        Move(120, 120);
        EXPECT_TRUE(root->GetPendingCall());
        return widget;
    }

protected:
    void TearDown() override {
        g_currentEditBox = nullptr;
        BasicUiSystemFixture::TearDown();
    }

    // The widget and its descendants.
    static int Subtree(const dPtr<dUIImage>& widget) {
        int count = 1;
        const dVector<dPtr<dUIImage>> children(*widget->GetChildren());
        for (int i = 0; i < children.Count(); ++i)
            count += Subtree(children.At(i));
        return count;
    }
    // Sprites of the widgets in the root's pool, which keep their children for their next use.
    int PooledSprites() {
        int count = 0;
        for (const auto& byKey : *root->GetRecyclePool()) {
            if (!byKey.second)
                continue;
            for (const auto& byType : *byKey.second)
                for (int i = 0; byType.second && i < byType.second->Count(); ++i)
                    count += Subtree(byType.second->At(i));
        }
        return count;
    }
    int Unpooled() { return g_liveSprites - PooledSprites(); }

    // Presses and releases at the middle of the widget.
    void ClickOn(const dPtr<dUIImage>& widget, int dx = -1, int dy = -1) {
        Click(widget->GetGlobalX() + (dx < 0 ? widget->GetWidth() / 2 : dx),
              widget->GetGlobalY() + (dy < 0 ? widget->GetHeight() / 2 : dy));
    }
    dPtr<dUIImage> Make(int typeCode, int x, int y, int w, int h) {
        dPtr<dUIImage> widget = root->CreateImage(typeCode, MainLayer(), false, 0);
        widget->SetPosition(x, y);
        widget->SetSize(w, h);
        return widget;
    }
    static dPtr<dUISuperText> Label(const char* text) {
        dPtr<dUISuperText> label = MakePtr<dUISuperText>(nullptr);
        label->SetText(text);
        return label;
    }
};

struct Scene {
    const char* name;
    dPtr<dUIImage> (DisposalFixture::*play)();
};
std::ostream& operator<<(std::ostream& os, const Scene& s) {
    return os << s.name;
}

class DisposalFreesTest : public DisposalFixture, public ::testing::WithParamInterface<Scene> {};

TEST_P(DisposalFreesTest, LeavesNoPartAlive) {
    const int before = Unpooled();
    {
        const dPtr<dUIImage> widget = (this->*GetParam().play)();
        ASSERT_TRUE(widget);
        widget->Dispose();
        EXPECT_TRUE(widget->IsDisposed());
    }
    // The platform lets go of the sprite the pointer was over at the next move.
    Move(799, 599);
    EXPECT_EQ(Unpooled(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, DisposalFreesTest,
    ::testing::Values(
        Scene{"captioned_button", &DisposalFixture::CaptionedButton},
        Scene{"captioned_image_button", &DisposalFixture::CaptionedImageButton},
        Scene{"three_slice_buttons", &DisposalFixture::ThreeSliceButtons},
        Scene{"label_with_link_and_object", &DisposalFixture::LabelWithLinkAndObject},
        Scene{"list_box", &DisposalFixture::ListBoxWithTitlesAndCells},
        Scene{"edit_box_after_a_choice", &DisposalFixture::EditBoxAfterAChoice},
        Scene{"edit_box_with_its_list_open", &DisposalFixture::EditBoxWithItsListOpen},
        Scene{"menu_with_a_sub_menu", &DisposalFixture::MenuWithASubMenu},
        Scene{"scroll_view", &DisposalFixture::ScrollViewWithContent},
        Scene{"window", &DisposalFixture::WindowWithContent},
        Scene{"drag_icon", &DisposalFixture::DraggedIcon},
        Scene{"group_image_box_animation", &DisposalFixture::GroupImageBoxAndAnimation},
        Scene{"wait_panel", &DisposalFixture::WaitPanel},
        Scene{"tab_button", &DisposalFixture::TabButtonWithContent},
        Scene{"flashing_fading_tooltip", &DisposalFixture::FlashingFadingWidgetWithATooltip}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

class PooledWidget : public DisposalFixture {};

TEST_F(PooledWidget, ACaptionedButtonKeepsItsPartsAndWorksAgain) {
    const dPtr<dUIImage> button = root->CreateImage(UITYPE_BUTTON, MainLayer(), true, 3);
    button->SetText("OK");
    const int parts = Subtree(button);
    button->Dispose();
    EXPECT_EQ(Subtree(button), parts);
    EXPECT_TRUE(_dSprite::From(button->GetImpl())->GetMouseHandler());

    const dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    const dPtr<dUIImage> again = root->CreateImage(UITYPE_BUTTON, MainLayer(), true, 3);
    ASSERT_EQ(again, button);
    again->SetEventListener(listener);
    again->SetPosition(100, 100);
    again->SetSize(80, 24);
    again->SetText("again");
    Click(110, 110);
    EXPECT_EQ(listener->Codes().back(), UIEVENT_BUTTON_CLICK);
    // Its caption shows the new text: five white cells of the cell-text platform.
    Render();
    int white = 0;
    for (int y = 100; y < 124; ++y)
        for (int x = 100; x < 180; ++x)
            white += Pixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
    EXPECT_EQ(white, 5 * CellTextPlatform::kCellWidth * CellTextPlatform::kCellHeight);
}

} // namespace
