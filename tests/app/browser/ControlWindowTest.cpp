#include "ControlWindow.h"
#include "StandInControl.h"
#include "TestPopup.h"
#include "WebBrowser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t kHome[] = L"https://www.example.com/client/brak-v4/index.html";

// The buffer starts empty, so a failed call gives an empty name and the comparison fails plainly.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[64] = L"";
    GetWindowTextW(window, title, 64);
    return title;
}

// Control windows on the test thread, where OLE is already initialised: their hosts hold no
// control, which is what a failed control creation leaves.
class ControlWindows : public testing::Test {
protected:
    // S_OK comes from the first initialisation on a thread and S_FALSE from later ones; both leave
    // OLE ready. Since this runs before a test calls Create, the hosts made there find OLE already
    // initialised and so make no control.
    void SetUp() override {
        const HRESULT initialised = OleInitialize(nullptr);
        ASSERT_TRUE(initialised == S_OK || initialised == S_FALSE);
        ASSERT_NE(owner.Handle(), nullptr) << "no window: is DISPLAY set?";
    }

    ControlWindow* Create(POINT topLeft, POINT bottomRight) {
        return CreateControlWindow(owner.Handle(), topLeft, bottomRight, kHome,
                                   GetModuleHandleW(nullptr));
    }

    // Given as x, y, width and height, so its right and bottom edges are at 1479 and 752. The
    // rectangle used in most tests, (454, 203) to (1098, 622), fits inside it unclipped.
    TestPopup owner{100, 50, 1379, 702};
};

} // namespace

TEST_F(ControlWindows, CreateMakesAShownPopupOverTheRectangleAndAppendsItsRecord) {
    // Records of earlier tests may still be in the list, so its size is only ever compared with
    // this one.
    const size_t before = g_controlWindows.size();
    ControlWindow* control = Create(POINT{454, 203}, POINT{1098, 622});
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(g_controlWindows.size(), before + 1);
    EXPECT_EQ(g_controlWindows.back(), control);

    EXPECT_EQ(control->owner, owner.Handle());
    EXPECT_EQ(control->x1, 454);
    EXPECT_EQ(control->y1, 203);
    EXPECT_EQ(control->x2, 1098);
    EXPECT_EQ(control->y2, 622);
    ASSERT_NE(control->browser, nullptr);
    // The browser is hosted by the pop-up itself, not by the owner.
    EXPECT_EQ(control->browser->GetHostWindow(), control->window);

    HWND window = control->window;
    EXPECT_EQ(ClassOf(window), L"ControlClass");
    EXPECT_EQ(TitleOf(window), L"Control Window");
    EXPECT_EQ(GetWindow(window, GW_OWNER), owner.Handle());
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE), 0);
    // 100 + 454 = 554 and 50 + 203 = 253 on the screen; the size is 1098 - 454 = 644 by 622 - 203
    // = 419.
    EXPECT_EQ(BoundsOf(window), (Bounds{554, 253, 644, 419}));

    // With no background brush Windows does not erase the window before it is painted, and with no
    // class cursor it sets none of its own there.
    WNDCLASSW windowClass{};
    ASSERT_TRUE(GetClassInfoW(GetModuleHandleW(nullptr), L"ControlClass", &windowClass));
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(windowClass.hbrBackground, nullptr);
    EXPECT_EQ(windowClass.hCursor, nullptr);

    ControlWindow* second = Create(POINT{0, 0}, POINT{10, 10});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->window, window);
    ASSERT_EQ(g_controlWindows.size(), before + 2);
    EXPECT_EQ(g_controlWindows[before], control) << "creation order";
    EXPECT_EQ(g_controlWindows[before + 1], second);
}

// Owners are given as position and size, rectangles as edges relative to the owner. Each direction
// is clipped by itself: with an owner of 1000 x 700 the width drops to 1000 - 454 = 546, while the
// height stays 419 because 700 - 203 = 497 leaves room enough.
TEST_F(ControlWindows, PlacementIsRelativeToTheOwnerAndClippedAtItsRightAndBottom) {
    const struct {
        const char* name;
        Bounds owner;
        RECT rect;
        Bounds expected;
    } cases[] = {
        {"inside", {100, 50, 1379, 702}, {454, 203, 1098, 622}, {554, 253, 644, 419}},
        {"clipped right and bottom",
         {0, 0, 1000, 600},
         {454, 203, 1098, 622},
         {454, 203, 546, 397}},
        {"clipped right only", {0, 0, 1000, 700}, {454, 203, 1098, 622}, {454, 203, 546, 419}},
        {"edge exactly on the owner's",
         {20, 30, 1098, 622},
         {454, 203, 1098, 622},
         {474, 233, 644, 419}},
        {"in-game", {0, 0, 1920, 1080}, {13, 31, 1907, 1027}, {13, 31, 1894, 996}},
    };
    // A plain window is enough here, since PlaceControlWindow takes the handles and edges directly
    // and needs no record in the list.
    TestPopup popup(0, 0, 10, 10, owner.Handle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.SetBounds(c.owner.x, c.owner.y, c.owner.width, c.owner.height);
        PlaceControlWindow(popup.Handle(), c.rect.left, c.rect.top, c.rect.right, c.rect.bottom,
                           owner.Handle());
        EXPECT_EQ(BoundsOf(popup.Handle()), c.expected);
    }
}

// Moving an owner does not move the windows it owns, so the pop-up stays behind until it is placed
// again: 160 + 454 = 614 and 90 + 203 = 293.
TEST_F(ControlWindows, PlaceControlWindowsFollowsTheOwner) {
    ControlWindow* control = Create(POINT{454, 203}, POINT{1098, 622});
    ASSERT_NE(control, nullptr);
    owner.SetBounds(160, 90, 1379, 702);
    PlaceControlWindows(owner.Handle());
    EXPECT_EQ(BoundsOf(control->window), (Bounds{614, 293, 644, 419}));
    // The hook acts on the position-change message only.
    owner.SetBounds(200, 100, 1379, 702);
    // The owner has really moved by now, so an unchanged pop-up shows that this message was passed
    // over rather than that there was nothing to do.
    PreTranslateControlWindows(owner.Handle(), WM_MOVE, 0, 0);
    EXPECT_EQ(BoundsOf(control->window), (Bounds{614, 293, 644, 419}));
    // The message parameters are zero, so the new place, 200 + 454 = 654 and 100 + 203 = 303, has
    // to come from the owner's current position.
    PreTranslateControlWindows(owner.Handle(), WM_WINDOWPOSCHANGED, 0, 0);
    EXPECT_EQ(BoundsOf(control->window), (Bounds{654, 303, 644, 419}));
}

TEST_F(ControlWindows, SetRectStoresPlacesAndGivesTheBrowserTheWholeRectangle) {
    ControlWindow* control = Create(POINT{454, 203}, POINT{1098, 622});
    ASSERT_NE(control, nullptr);
    owner.SetBounds(0, 0, 1000, 600);
    SetControlWindowRect(control, RECT{13, 31, 1907, 1027});
    EXPECT_EQ(control->x1, 13);
    EXPECT_EQ(control->y1, 31);
    EXPECT_EQ(control->x2, 1907);
    EXPECT_EQ(control->y2, 1027);
    // The owner is 1000 x 600, which leaves 1000 - 13 = 987 by 600 - 31 = 569 for the window.
    EXPECT_EQ(BoundsOf(control->window), (Bounds{13, 31, 987, 569}));
    // Not clipped like the window: the browser is told the rectangle's own size.
    const RECT stored = control->browser->GetRect();
    // The browser's rectangle is relative to the pop-up, so it starts at (0, 0) and measures 1907
    // - 13 = 1894 by 1027 - 31 = 996.
    EXPECT_EQ(stored.left, 0);
    EXPECT_EQ(stored.top, 0);
    EXPECT_EQ(stored.right, 1894);
    EXPECT_EQ(stored.bottom, 996);
}

TEST_F(ControlWindows, AHostWithoutAControlHasNoAddressAndNothingToReload) {
    ControlWindow* control = Create(POINT{454, 203}, POINT{1098, 622});
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->browser->HasControl());
    EXPECT_EQ(GetControlWindowUrl(control), L"");
    // There is no result to compare; the call only has to return without a control to act on.
    RefreshControlWindow(control);
}

// Callers may pass a null record to these three functions: the address is then empty, and the
// other two calls only have to return.
TEST_F(ControlWindows, ANullRecordIsNoBrowser) {
    EXPECT_EQ(GetControlWindowUrl(nullptr), L"");
    RefreshControlWindow(nullptr);
    SetControlWindowRect(nullptr, RECT{13, 31, 1907, 1027});
}

TEST_F(ControlWindows, OnlyAPopupBelowItsOwnerIsRaisedAndNotActivated) {
    // Unowned windows, so that the system leaves their order alone; the record names the owner.
    TestPopup popup(0, 0, 10, 10);
    TestPopup recordOwner(0, 0, 10, 10);
    TestPopup other(0, 0, 10, 10);
    ControlWindow record;
    record.window = popup.Handle();
    record.owner = recordOwner.Handle();
    g_controlWindows.push_back(&record);
    // These flags let SetWindowPos change the stacking order alone, leaving position, size and
    // activation as they are.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    HWND active = GetActiveWindow();

    // Puts the owner above the pop-up, the state that the raise has to repair. The assertion after
    // it makes sure that the raise really has work to do.
    SetWindowPos(recordOwner.Handle(), HWND_TOP, 0, 0, 0, 0, flags);
    ASSERT_FALSE(IsAboveOwner(popup.Handle(), recordOwner.Handle()));
    RaiseControlWindows();
    EXPECT_TRUE(IsAboveOwner(popup.Handle(), recordOwner.Handle()));
    EXPECT_FALSE(IsAboveOwner(recordOwner.Handle(), popup.Handle()));
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(BoundsOf(popup.Handle()), (Bounds{0, 0, 10, 10}));

    // Above its owner already, it stays below whatever lies over it.
    SetWindowPos(other.Handle(), HWND_TOP, 0, 0, 0, 0, flags);
    RaiseControlWindows();
    EXPECT_TRUE(IsAboveOwner(other.Handle(), popup.Handle()));
    EXPECT_TRUE(IsAboveOwner(popup.Handle(), recordOwner.Handle()));

    // Placing the pop-ups ends with the same raise.
    SetWindowPos(recordOwner.Handle(), HWND_TOP, 0, 0, 0, 0, flags);
    // The window passed in is not the record's owner, yet the pop-up is raised above its own
    // owner: the raise goes by what the record names.
    PlaceControlWindows(owner.Handle());
    EXPECT_TRUE(IsAboveOwner(popup.Handle(), recordOwner.Handle()));
    // The list holds only the address of the record on the stack, so the entry is taken out before
    // the record goes away.
    g_controlWindows.pop_back();
}

// --- with the stand-in control ---

TEST(ControlWindowsWithControl, AddressReloadAndResizeReachTheControl) {
    StandInControl::RunOnFreshThread([] {
        TestPopup owner(100, 50, 1379, 702);
        // The log keeps growing through the whole program run, so only the part after this offset
        // belongs to this test.
        const size_t from = StandInControl::LogSize();
        ControlWindow* control = CreateControlWindow(
            owner.Handle(), POINT{454, 203}, POINT{1098, 622}, kHome, GetModuleHandleW(nullptr));
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->browser->HasControl());
        EXPECT_EQ(GetControlWindowUrl(control), kHome);
        std::string log = StandInControl::LogSince(from);
        EXPECT_NE(log.find("rect=(0,0)-(644,419)"), std::string::npos)
            << "activated over the whole pop-up: " << log;

        size_t step = StandInControl::LogSize();
        RefreshControlWindow(control);
        EXPECT_NE(StandInControl::LogSince(step).find("IWebBrowser2::Refresh"), std::string::npos);

        step = StandInControl::LogSize();
        // The new size is 1366 - 13 = 1353 by 649 - 31 = 618. The control gets it as an extent and
        // as a position and clip starting at (0, 0), since the move itself is done by the pop-up.
        SetControlWindowRect(control, RECT{13, 31, 1366, 649});
        log = StandInControl::LogSince(step);
        EXPECT_NE(log.find("SetExtent aspect=1 size=1353x618"), std::string::npos) << log;
        EXPECT_NE(log.find("SetObjectRects position=(0,0)-(1353,618) clip=(0,0)-(1353,618)"),
                  std::string::npos)
            << log;

        const std::wstring login = L"http://www.example.com/client/gamelogin/game/214/server/?s=3";
        // The command is only written to a file here. It takes effect while messages are being
        // pumped, which is why the address is polled instead of read once.
        StandInControl::Command("navigate http://www.example.com/client/gamelogin/game/214/"
                                "server/?s=3");
        EXPECT_TRUE(
            StandInControl::PumpUntil([&] { return GetControlWindowUrl(control) == login; }));
        // A control that answers S_FALSE gives no address.
        StandInControl::Command("no-address");
        EXPECT_TRUE(
            StandInControl::PumpUntil([&] { return GetControlWindowUrl(control).empty(); }));
        EXPECT_NE(StandInControl::LogSince(step).find("get_LocationURL -> 0x00000001 url=null"),
                  std::string::npos);
        // Ends the no-address state; the control then reports the page it was on before, without
        // navigating again.
        StandInControl::Command("address");
        EXPECT_TRUE(
            StandInControl::PumpUntil([&] { return GetControlWindowUrl(control) == login; }));
        g_controlWindows.pop_back();
    });
}
