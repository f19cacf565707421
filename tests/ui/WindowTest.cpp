/*
 * Builds windows under the fixture's main layer and checks how a window keeps its parts in step:
 * content pane, title, close button and the waiting panel made on demand. Positions come from the
 * skin atlas, so the test with offsets calls Build before it makes its window; the others run with
 * the empty atlas, where the offsets are zero. Input tests drive the pointer in root coordinates
 * and read the codes a RecordingListener collected, clearing it after the move so that just the
 * press and release remain.
 */
#include "UiFixture.h"

#include "dUIImageButton.h"
#include "dUISuperText.h"
#include "dUIWaitPannel.h"
#include "dUIWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Close button images: thirteen entries, nine empty frame pieces then four files.
const char* const kCloseButtonImages =
    ",,,,,,,,,btnclose.png,btncloseon.png,btnclose.png,btnclose.png";

class WindowTest : public UiSystemFixture {};

TEST_F(WindowTest, NewWindowWithTheEmptyAtlas) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    EXPECT_EQ(window->GetType(), UITYPE_WINDOW);
    EXPECT_EQ(window->GetWidth(), 400);
    EXPECT_EQ(window->GetHeight(), 300);
    dPtr<dUIImage> content = window->GetContent();
    // GetSelf answers the content pane and not the window, so a child made with GetSelf() as its
    // parent lands in the pane.
    EXPECT_EQ(window->GetSelf(), content);
    EXPECT_EQ(content->GetX(), 0);
    EXPECT_EQ(content->GetY(), 0);
    EXPECT_EQ(content->GetWidth(), 400);
    EXPECT_EQ(content->GetHeight(), 300);
    EXPECT_EQ(window->GetTitle()->GetWidth(), 400);
    EXPECT_EQ(window->GetTitle()->GetHeight(), 0);
    EXPECT_EQ(window->GetTitle()->GetX(), 0);
    dPtr<dUIImageButton> close = window->GetCloseButton();
    // With no atlas record there is no inset, so the button sits flush with the window's right
    // edge.
    EXPECT_EQ(close->GetX(), 400 - close->GetWidth());
    EXPECT_EQ(close->GetY(), 0);
    EXPECT_TRUE(close->IsVisible());
    EXPECT_STREQ(window->GetText().CStr(), "未标题窗口");
    EXPECT_STREQ(window->GetTitle()->GetText().CStr(), "未标题窗口");
    EXPECT_TRUE(window->GetStyle("ShowCloseButton"));
    EXPECT_TRUE(window->GetStyle("CanDrag"));
    EXPECT_TRUE(window->IsMouseEnabled());
    EXPECT_TRUE(close->IsMouseEnabled());
    // Its parts come from the factory, pooled under the window's own code.
    for (const dPtr<dUIImage>& part :
         {dPtr<dUIImage>(close), content, dPtr<dUIImage>(window->GetTitle())}) {
        EXPECT_TRUE(part->IsRecyclable());
        EXPECT_EQ(part->GetPoolKey(), UITYPE_WINDOW);
    }
}

TEST_F(WindowTest, ContentOffsetAndTitleRectangleFromTheAtlas) {
    // Each record is three lines: name, file name (empty here) and four numbers. The first gives
    // the content pane's offsets, the second the title's position followed by the close button's.
    Build(800, 600, "窗口内容偏移\n\n8,30,-8,-8\n窗口标题坐标关闭按钮坐标\n\n6,4,5,-3\n");
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    window->SetImageList(kCloseButtonImages);
    dPtr<dUIImage> content = window->GetContent();
    EXPECT_EQ(content->GetX(), 8);
    EXPECT_EQ(content->GetY(), 30);
    // The last two offsets are added to the window's size after the origin is taken off: 400 - 8 -
    // 8 = 384 and 300 - 30 - 8 = 262.
    EXPECT_EQ(content->GetWidth(), 384);
    EXPECT_EQ(content->GetHeight(), 262);
    EXPECT_EQ(window->GetTitle()->GetWidth(), 400);
    // The title is as high as the content pane's top offset, 30 here and 0 with the empty atlas.
    EXPECT_EQ(window->GetTitle()->GetHeight(), 30);
    EXPECT_EQ(window->GetTitle()->GetX(), 6);
    EXPECT_EQ(window->GetTitle()->GetY(), 4);
    // The close button took its image's size; its readiness laid the window out again.
    dPtr<dUIImageButton> close = window->GetCloseButton();
    // A button of zero width would make the next check pass at 395 without showing that the layout
    // ran again once the image was known.
    ASSERT_GT(close->GetWidth(), 0);
    // The 5 is an inset from the right edge, while the -3 comes out as y = 3, with its sign
    // turned.
    EXPECT_EQ(close->GetX(), 400 - 5 - close->GetWidth());
    EXPECT_EQ(close->GetY(), 3);
    // A widget placed into the window goes into the content pane and moves with it.
    dPtr<dUIImage> inside = MakePtr<dUIImage>(window->GetSelf());
    inside->SetPosition(10, 10);
    window->SetPosition(50, 60);
    window->SetSize(500, 400);
    EXPECT_EQ(inside->GetGlobalX(), 50 + 8 + 10);
    EXPECT_EQ(inside->GetGlobalY(), 60 + 30 + 10);
    // The pane follows the resize by the same rule: 500 - 8 - 8 = 484.
    EXPECT_EQ(content->GetWidth(), 484);
    EXPECT_EQ(close->GetX(), 500 - 5 - close->GetWidth());
}

TEST_F(WindowTest, CloseButtonPressesReachTheWindowsListener) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    window->SetImageList(kCloseButtonImages);
    window->SetPosition(100, 100);
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    window->SetEventListener(listener);
    dPtr<dUIImageButton> close = window->GetCloseButton();
    // The button's position is relative to the window, so the window's own 100 is added; 2 more
    // pixels put the pointer inside the button's corner.
    const int x = 100 + close->GetX() + 2;
    const int y = 100 + close->GetY() + 2;
    Move(x, y);
    listener->Clear();
    Press(x, y);
    Release(x, y);
    // The press raises the window in the main layer first.
    EXPECT_EQ(listener->Codes(), (std::vector<int>{UIEVENT_RAISED, UIEVENT_LEFT_DOWN,
                                                   UIEVENT_LEFT_UP, UIEVENT_WINDOW_CLOSE}));
    // The button was pressed, yet the window is the sender and both arguments are zero.
    for (const auto& r : listener->records) {
        EXPECT_EQ(r.sender, window.Get());
        EXPECT_EQ(r.a, 0);
        EXPECT_EQ(r.b, 0);
    }
    Advance(1000);
    Move(x, y);
    listener->Clear();
    Press(x, y);
    // Released away from the button, the press still reports its left-up but no close:
    // UIEVENT_WINDOW_CLOSE needs the release over the button too.
    Release(x + 300, y + 300);
    EXPECT_EQ(listener->Codes(),
              (std::vector<int>{UIEVENT_RAISED, UIEVENT_LEFT_DOWN, UIEVENT_LEFT_UP}));
    // The window stays: it never closes itself.
    EXPECT_FALSE(window->IsDisposed());
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(WindowTest, CloseButtonReadinessLaysOutAndFiresNothing) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    window->SetEventListener(listener);
    window->SetImageList(kCloseButtonImages);
    // The frame's own readiness (0, 0) reaches the listener; the close button's does not.
    for (const auto& r : listener->records)
        if (r.code == UIEVENT_IMAGE_READY) {
            EXPECT_EQ(r.a, 0);
            EXPECT_EQ(r.text, "");
        }
    // The listener hears nothing of the button's readiness, so its position is what shows that the
    // window reacted.
    EXPECT_EQ(window->GetCloseButton()->GetX(), 400 - window->GetCloseButton()->GetWidth());
}

TEST_F(WindowTest, StylesContentAndWaiting) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    window->SetStyle("ShowCloseButton", false);
    EXPECT_FALSE(window->GetCloseButton()->IsVisible());
    window->SetStyle("ShowCloseButton", true);
    EXPECT_TRUE(window->GetCloseButton()->IsVisible());
    window->SetStyle("AutoSetSize", true);
    // The window refuses this style: setting it to true leaves it false.
    EXPECT_FALSE(window->GetStyle("AutoSetSize"));

    window->SetContentShown(false, false);
    EXPECT_FALSE(window->IsContentShown());
    EXPECT_FALSE(window->GetContent()->IsVisible());
    EXPECT_TRUE(window->GetCloseButton()->IsVisible());
    window->SetContentShown(true, false);
    EXPECT_TRUE(window->GetContent()->IsVisible());

    // Ending a wait that never began creates no panel; the first SetWaiting(true) does.
    window->SetWaiting(false, false);
    EXPECT_EQ(window->GetWaitPanel(), nullptr);
    window->SetWaiting(true, false);
    dPtr<dUIWaitPannel> panel = window->GetWaitPanel();
    ASSERT_NE(panel, nullptr);
    // A repeated request keeps the same panel, and the count below makes sure no second one was
    // added among the children.
    window->SetWaiting(true, false);
    EXPECT_EQ(window->GetWaitPanel(), panel);
    int panels = 0;
    dPtr<dVector<dPtr<dUIImage>>> children = window->GetChildren();
    for (int i = 0; i < children->Count(); ++i)
        panels += dynamic_cast<dUIWaitPannel*>(children->At(i).Get()) != nullptr;
    EXPECT_EQ(panels, 1);
    // On top of the window's children, over the content pane.
    EXPECT_EQ(children->At(children->Count() - 1), panel);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->GetWidth(), 400);
    // The panel covers the whole window, so it has to follow each change of size.
    window->SetSize(200, 100);
    EXPECT_EQ(panel->GetWidth(), 200);
    EXPECT_EQ(panel->GetHeight(), 100);
    window->SetWaiting(false, false);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(WindowTest, MouseCursorAndText) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    window->SetMouseEnabled(false);
    // The button is a widget of its own, so the window passes mouse and cursor settings on to it.
    EXPECT_FALSE(window->GetCloseButton()->IsMouseEnabled());
    window->SetMouseEnabled(true);
    EXPECT_TRUE(window->GetCloseButton()->IsMouseEnabled());
    window->SetCursorStyle(3);
    EXPECT_EQ(window->GetCursorStyle(), 3);
    EXPECT_EQ(window->GetCloseButton()->GetCursorStyle(), 3);
    window->SetText("商店");
    EXPECT_STREQ(window->GetTitle()->GetText().CStr(), "商店");
}

TEST_F(WindowTest, DisposeTakesTheContentAlong) {
    dPtr<dUIWindow> window = MakePtr<dUIWindow>(MainLayer());
    dPtr<dUIImage> inside = MakePtr<dUIImage>(window->GetSelf());
    window->Dispose();
    EXPECT_TRUE(window->IsDisposed());
    // A recyclable image disposed by itself keeps its children undisposed, so this shows that the
    // window's disposal also reaches what was placed in its content pane.
    EXPECT_TRUE(inside->IsDisposed());
    // The parts went back to the pool.
    EXPECT_TRUE(window->GetContent()->IsDisposed());
    // Pooled parts are parked under the main layer, and the disposed window still answers its old
    // content pane.
    EXPECT_EQ(window->GetContent()->GetParentImage(), MainLayer());
}

} // namespace
