/*
 * Exercises the UI root's modal pop-ups, using combo box menus. ShowModal enters a menu in the
 * pop-up list, shows the modal layer and swaps the menu's listener for another, keeping the first
 * in savedListener. A close then takes the menu off the list, gives the listener back, delivers
 * UIEVENT_POPUP_CLOSE to it and disposes the menu. The tests reach that close by an outside press,
 * by the menu's own event and by ClosePopups, and compare the recorded events with the list count
 * and the layer's visibility.
 */
#include "UiFixture.h"

#include "dUIImageBox.h"
#include "dUIMenuComboBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PopupTest : public UiSystemFixture {
protected:
    // A shown menu on the modal layer, with its own listener, registered as a modal pop-up.
    dPtr<dUIMenuComboBox> OpenMenu(const dPtr<RecordingListener>& listener, int eventId = 0) {
        dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->BuildItems("a,b,c", ",", "|");
        menu->SetEventId(eventId);
        // The listener has to be in place before ShowModal, which moves it to savedListener. Set
        // afterwards, it would replace the one ShowModal installed, and the close would no longer
        // pass through that.
        menu->SetEventListener(listener);
        menu->SetVisible(true);
        root->ShowModal(menu);
        return menu;
    }
    int PopupCount() { return root->GetPopups()->Count(); }
    bool ModalShown() { return root->GetModalLayer()->IsVisible(); }
};

TEST_F(PopupTest, ShowModalShowsTheLayerAndAnswersTheId) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    menu->BuildItems("a,b,c", ",", "|");
    menu->SetEventId(42);
    menu->SetEventListener(listener);
    menu->SetVisible(true);
    // The menu is already a visible child of the modal layer, yet the layer stays hidden until
    // ShowModal is called.
    EXPECT_FALSE(ModalShown());
    EXPECT_EQ(root->ShowModal(menu), 42);
    EXPECT_TRUE(ModalShown());
    EXPECT_EQ(PopupCount(), 1);
    // The menu's own listener is kept for the close.
    EXPECT_EQ(menu->savedListener, listener);
    EXPECT_NE(menu->GetEventListener(), listener);
}

TEST_F(PopupTest, PressOutsideClosesWithMinusOne) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu = OpenMenu(listener);
    // The point is away from the menu, so the press lands on the modal layer around it. Such a
    // close carries -1 in a and 0 in b.
    Move(700, 500);
    Press(700, 500);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, -1);
    EXPECT_EQ(listener->records[0].b, 0);
    EXPECT_EQ(listener->records[0].sender, menu.Get());
    EXPECT_TRUE(menu->IsDisposed());
    EXPECT_FALSE(ModalShown());
    EXPECT_EQ(PopupCount(), 0);
    // The release that belongs to the closing press arrives when the menu is already gone and must
    // not add a second record.
    Release(700, 500);
    EXPECT_EQ(listener->records.size(), 1u);
}

TEST_F(PopupTest, RightPressClosesMovesAndReleasesDoNot) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    OpenMenu(listener);
    dPtr<dUIImageBox> layer = root->GetModalLayer();
    // This platform has no right button or releases without a press; the layer's handler is
    // driven directly.
    layer->DispatchMouse(layer->GetImpl(), kSpriteMouseLeftUp, 700, 500);
    layer->DispatchMouse(layer->GetImpl(), kSpriteMouseOver, 700, 500);
    layer->DispatchMouse(layer->GetImpl(), kSpriteMouseOut, 700, 500);
    Move(710, 510);
    // A release, the pointer's arrival and departure, and a real move all leave the pop-up
    // registered. Of the events sent here, only the right press below closes it.
    EXPECT_EQ(listener->records.size(), 0u);
    EXPECT_EQ(PopupCount(), 1);
    layer->DispatchMouse(layer->GetImpl(), kSpriteMouseRightDown, 700, 500);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, -1);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(ModalShown());
}

TEST_F(PopupTest, MenuClosingItselfReachesItsListenerAndLeavesTheList) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu = OpenMenu(listener);
    dPtr<dObject> extra = MakePtr<dRect>();
    // The menu closes itself with values of its own: 1, 3 and "b" reach the listener unchanged,
    // where a press outside gives -1 and 0.
    menu->FireEvent(UIEVENT_POPUP_CLOSE, 1, 3, "b", extra);
    ASSERT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(listener->records[0].a, 1);
    EXPECT_EQ(listener->records[0].b, 3);
    EXPECT_EQ(listener->records[0].text, "b");
    EXPECT_TRUE(menu->IsDisposed());
    EXPECT_FALSE(ModalShown());
    // It had its answer: a later close of all sends nothing more.
    EXPECT_EQ(PopupCount(), 0);
    root->ClosePopups(nullptr);
    EXPECT_EQ(listener->records.size(), 1u);
}

TEST_F(PopupTest, ListenerSeesTheMenuOutOfTheListAndWithItsListenerBack) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu;
    // Both start values differ from the expected ones, so the test also fails if the callback
    // never runs.
    int countSeen = -1;
    bool listenerBack = false;
    // This runs inside the delivery and so records what a listener can rely on at that moment. The
    // menu is captured by reference because it is assigned only after the lambda is set.
    listener->onEvent = [&](dPtr<dUIEvent>) {
        countSeen = PopupCount();
        listenerBack = menu->GetEventListener() == listener;
    };
    menu = OpenMenu(listener);
    menu->Fire(UIEVENT_POPUP_CLOSE, 0, 0);
    EXPECT_EQ(countSeen, 0);
    EXPECT_TRUE(listenerBack);
}

TEST_F(PopupTest, OtherEventsOfAModalMenuReachNobody) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<RecordingListener> rootListener = MakePtr<RecordingListener>();
    root->SetEventListener(rootListener);
    dPtr<dUIMenuComboBox> menu = OpenMenu(listener, 9);
    // These codes stop at the listener ShowModal installed. Neither the menu's own listener nor
    // the root's hears them, even though the menu has a non-zero event id, and the menu stays
    // open.
    for (int code : {UIEVENT_CLICK, UIEVENT_LEFT_DOWN, UIEVENT_MOUSE_OVER, UIEVENT_LINE_CLICK})
        menu->Fire(code, 1, 2);
    EXPECT_EQ(listener->records.size(), 0u);
    EXPECT_EQ(rootListener->records.size(), 0u);
    EXPECT_FALSE(menu->IsDisposed());
    EXPECT_EQ(PopupCount(), 1);
}

TEST_F(PopupTest, APopupDisposedWithoutACloseLeavesTheList) {
    dPtr<RecordingListener> first = MakePtr<RecordingListener>();
    dPtr<RecordingListener> second = MakePtr<RecordingListener>();
    dPtr<RecordingListener> rootEvents = MakePtr<RecordingListener>();
    root->SetEventListener(rootEvents);
    dPtr<dUIMenuComboBox> a = OpenMenu(first);
    dPtr<dUIMenuComboBox> b = OpenMenu(second);
    // Disposing a menu directly takes it off the list without a close event. The layer stays up
    // while b is still open and hides once b is gone too.
    a->Dispose();
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(ModalShown());
    b->Dispose();
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(ModalShown());
    // Closing them now reaches nobody.
    root->ClosePopups(a);
    root->ClosePopups(nullptr);
    EXPECT_TRUE(first->records.empty());
    EXPECT_TRUE(second->records.empty());
    EXPECT_TRUE(rootEvents->records.empty());
    root->SetEventListener(nullptr);
}

TEST_F(PopupTest, ClosingOneMenuOrAnUnregisteredOne) {
    dPtr<RecordingListener> first = MakePtr<RecordingListener>();
    dPtr<RecordingListener> second = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> a = OpenMenu(first);
    dPtr<dUIMenuComboBox> b = OpenMenu(second);
    dPtr<dUIMenuComboBox> stranger = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
    dPtr<RecordingListener> strangerListener = MakePtr<RecordingListener>();
    stranger->SetEventListener(strangerListener);
    // This menu never went through ShowModal, so it is not in the list and the call changes
    // nothing for it or for the two registered menus.
    root->ClosePopups(stranger);
    EXPECT_EQ(strangerListener->records.size(), 0u);
    EXPECT_EQ(PopupCount(), 2);
    EXPECT_TRUE(ModalShown());

    // A menu as argument closes that one alone, while nullptr closes all. The layer has to stay
    // shown because b is still open.
    root->ClosePopups(a);
    ASSERT_EQ(first->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_EQ(first->records[0].a, -1);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_EQ(second->records.size(), 0u);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(ModalShown());

    // Forgotten without a close: nothing fires, the layer stays as it is.
    root->RemovePopup(b);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_TRUE(ModalShown());
    EXPECT_EQ(second->records.size(), 0u);
    root->ClosePopups(nullptr);
    EXPECT_EQ(second->records.size(), 0u);
}

TEST_F(PopupTest, CloseOfAllClosesEachOnce) {
    // One listener per menu, so that a close sent twice or to the wrong menu shows up in that
    // menu's own codes.
    std::vector<dPtr<RecordingListener>> listeners;
    std::vector<dPtr<dUIMenuComboBox>> menus;
    for (int i = 0; i < 3; ++i) {
        listeners.push_back(MakePtr<RecordingListener>());
        menus.push_back(OpenMenu(listeners.back()));
    }
    root->ClosePopups(nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(listeners[i]->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE}) << i;
        EXPECT_TRUE(menus[i]->IsDisposed()) << i;
    }
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(ModalShown());
}

TEST_F(PopupTest, PopupOpenedWhileAllCloseStaysOpenAndClosesOnTheNextPress) {
    dPtr<RecordingListener> opener = MakePtr<RecordingListener>();
    dPtr<RecordingListener> later = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> opened;
    // Opens a second menu while the root is still closing all of them. The running close must
    // neither sweep up the newcomer nor hide the layer beneath it, so one pop-up and a shown layer
    // are expected afterwards. The check on opened limits this to one new menu.
    opener->onEvent = [&](dPtr<dUIEvent>) {
        if (!opened)
            opened = OpenMenu(later);
    };
    OpenMenu(opener);
    Move(700, 500);
    Press(700, 500);
    Release(700, 500);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsDisposed());
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(ModalShown());
    // Lets time pass, so that the second press at the same point does not follow closely on the
    // first.
    Advance(1000);
    Press(700, 500);
    EXPECT_EQ(later->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_TRUE(opened->IsDisposed());
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(ModalShown());
}

TEST_F(PopupTest, ShowingARegisteredPopupAgainOnlyUpdatesTheLayer) {
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu = OpenMenu(listener, 5);
    // Showing the menu again answers its id, 5, but adds no second entry. The saved listener must
    // also survive: saving again would overwrite it with the installed one, and the close would
    // miss the test's listener.
    EXPECT_EQ(root->ShowModal(menu), 5);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_EQ(menu->savedListener, listener);
    menu->Fire(UIEVENT_POPUP_CLOSE, 2, 0);
    EXPECT_EQ(listener->Codes(), std::vector<int>{UIEVENT_POPUP_CLOSE});
    EXPECT_TRUE(menu->IsDisposed());
}

TEST_F(PopupTest, ModalLayerPixelsCoverTheTopLayer) {
    dPtr<dUIImage> inTop = MakePtr<dUIImage>(root->GetTopLayer());
    inTop->CreateBitmap(10, 10, static_cast<int>(0xFF00FF00u));
    dPtr<RecordingListener> listener = MakePtr<RecordingListener>();
    dPtr<dUIMenuComboBox> menu = OpenMenu(listener);
    dPtr<dUIImage> cover = MakePtr<dUIImage>(root->GetModalLayer());
    cover->CreateBitmap(10, 10, static_cast<int>(0xFF0000FFu));
    Render();
    // Both bitmaps start at their layer's origin and cover (5, 5), so this pixel tells which layer
    // is on top: blue for the modal layer, green for the top layer.
    EXPECT_EQ(Pixel(5, 5), 0xFF0000FFu);
    // The cover is a plain child of the layer and not a registered pop-up, so it is disposed by
    // hand. Left alive and visible, it could keep the layer shown after ClosePopups.
    cover->Dispose();
    root->ClosePopups(nullptr);
    Render();
    EXPECT_EQ(Pixel(5, 5), 0xFF00FF00u);
}

} // namespace
