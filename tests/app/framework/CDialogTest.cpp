#include "TestDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// A WM_QUIT that a test left for the loop outside would end the next test's dialog.
MSG TakeQuitMessage() {
    // Zeroed so that an empty queue gives message 0, which callers can tell from WM_QUIT without a
    // separate result.
    MSG message{};
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return message;
}

class CDialogTest : public testing::Test {
protected:
    // Also takes the message out, so a case that leaves a WM_QUIT fails here without spoiling the
    // next one.
    void TearDown() override { EXPECT_NE(TakeQuitMessage().message, UINT(WM_QUIT)); }
};

TEST_F(CDialogTest, CreateSizesInsideItThenInitDialogThenTheWindowShows) {
    TestDialog dialog(IDD_TEST_VISIBLE);
    bool visibleInLoop = false;
    dialog.onCreate = [](TestDialog& d) {
        // SetWindowPos sends its messages before it returns, so their events fall inside create.
        // The size event comes from the default handling of the position message, hence its place
        // between poschanged and /poschanged.
        SetWindowPos(d.m_hWnd, nullptr, 10, 20, 400, 300, SWP_NOZORDER);
        d.events.push_back("setwindowpos returned");
        return 0;
    };
    // Posted, not sent: the timer event has to come from the loop, when the window is already
    // shown. Sent, it would be handled here, where the window is still hidden.
    dialog.onInitDialog = [](TestDialog& d) { PostMessageW(d.m_hWnd, WM_TIMER, 1, 0); };
    dialog.onTimer = [&](TestDialog& d, UINT_PTR) {
        visibleInLoop = IsWindowVisible(d.m_hWnd) != FALSE;
        d.EndDialog(IDOK);
    };

    EXPECT_EQ(dialog.DoModal(), IDOK);

    const Events order = dialog.EventsOf({"create", "/create", "poschanged", "/poschanged", "size",
                                          "setwindowpos", "initdialog", "timer"});
    ASSERT_GE(order.size(), 7u);
    // Only the first six events are compared exactly; after them the case checks just that
    // initdialog comes before the single timer event, so further position changes do no harm.
    const Events start(order.begin(), order.begin() + 6);
    EXPECT_EQ(start, (Events{"create popup=1", "poschanged 10 20 400 300", "size 0 400 300",
                             "/poschanged", "setwindowpos returned", "/create"}));
    const auto init = std::find(order.begin(), order.end(), "initdialog visible=0");
    ASSERT_NE(init, order.end());
    EXPECT_EQ(std::count(order.begin(), order.end(), "timer 1"), 1);
    EXPECT_GT(std::find(order.begin(), order.end(), "timer 1"), init);
    EXPECT_TRUE(visibleInLoop);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(CDialogTest, DefaultPassesOnItsOwnMessageAfterNestedOnes) {
    TestDialog dialog;
    dialog.onCreate = [](TestDialog& d) {
        // WM_WINDOWPOSCHANGED's handler sends WM_TIMER, whose handler calls Default() too; the
        // outer Default() must still pass on WM_WINDOWPOSCHANGED, which makes WM_SIZE.
        d.onWindowPosChanged = [](TestDialog& inner) {
            // Sent from inside the outer handler, so the timer is handled completely, its own
            // Default() included, before the outer one goes on. A Default() that used the latest
            // message would pass on WM_TIMER and the size event would be lacking.
            SendMessageW(inner.m_hWnd, WM_TIMER, 99, 0);
        };
        SetWindowPos(d.m_hWnd, nullptr, 5, 6, 321, 123, SWP_NOZORDER);
        // Cleared once the call has returned, so later position changes of this dialog send no
        // more timers.
        d.onWindowPosChanged = nullptr;
        return 0;
    };
    dialog.onInitDialog = [](TestDialog& d) { d.EndDialog(IDOK); };

    EXPECT_EQ(dialog.DoModal(), IDOK);
    const Events order = dialog.EventsOf({"poschanged", "timer", "size", "/poschanged"});
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(Events(order.begin(), order.begin() + 4),
              (Events{"poschanged 5 6 321 123", "timer 99", "size 0 321 123", "/poschanged"}));
}

// Counts the messages of its window in an int that the creator passes as the last CreateWindowExW
// argument. The pointer arrives with WM_NCCREATE and is then kept in the window's user data; a
// message before that finds it null and goes uncounted. The int must outlive the window.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* count = reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        count = static_cast<int*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(count));
    }
    if (count)
        ++*count;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(CDialogTest, AWindowMadeInOnCreateIsLeftAloneAndGoesWithTheDialog) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &CountingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"FrameworkTestOwnedPopup";
    RegisterClassW(&windowClass);

    TestDialog dialog;
    HWND second = nullptr;
    int secondMessages = 0;
    WNDPROC secondProc = nullptr;
    dialog.onCreate = [&](TestDialog& d) {
        // Made while the dialog is itself still being created, when a hook that took any new
        // window for the dialog's would bind this one too.
        second = CreateWindowExW(0, windowClass.lpszClassName, L"owned", WS_POPUP, 0, 0, 50, 40,
                                 d.m_hWnd, nullptr, windowClass.hInstance, &secondMessages);
        // A window taken over by the framework would show another procedure here than the one its
        // class was registered with.
        secondProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(second, GWLP_WNDPROC));
        return 0;
    };
    HWND dialogWindow = nullptr;
    dialog.onInitDialog = [&](TestDialog& d) {
        dialogWindow = d.m_hWnd;
        PostMessageW(d.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    };

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, dialogWindow);
    EXPECT_EQ(secondProc, &CountingProc);
    EXPECT_GT(secondMessages, 0);
    EXPECT_EQ(dialog.EventsOf({"create"}).size(), 1u);
    // The system destroys owned windows along with their owner, so no DestroyWindow is needed for
    // the popup.
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(IsWindow(dialogWindow));
}

// One way to end a dialog: post runs in onInitDialog with the dialog's window, and expected is
// what DoModal must return. Being a plain function pointer, post takes only lambdas without
// captures.
struct EndingCase {
    const char* name;
    void (*post)(HWND dialog);
    INT_PTR expected;
};

// The keys go through WM_KEYDOWN or WM_SYSKEYDOWN as the keyboard would send them; KF_ALTDOWN
// shifted by 16 sets the bit that says Alt is held. WM_QUIT is the one ending without a command,
// and it gives -1.
const EndingCase kEndingCases[] = {
    {"Enter", [](HWND d) { PostMessageW(d, WM_KEYDOWN, VK_RETURN, 1); }, IDOK},
    {"Escape", [](HWND d) { PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 1); }, IDCANCEL},
    {"SC_CLOSE", [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
    {"Alt+F4", [](HWND d) { PostMessageW(d, WM_SYSKEYDOWN, VK_F4, 1 | (KF_ALTDOWN << 16)); },
     IDCANCEL},
    {"WM_CLOSE", [](HWND d) { PostMessageW(d, WM_CLOSE, 0, 0); }, IDCANCEL},
    {"IDOK", [](HWND d) { PostMessageW(d, WM_COMMAND, IDOK, 0); }, IDOK},
    {"WM_QUIT", [](HWND) { PostQuitMessage(7); }, -1},
};

TEST_F(CDialogTest, PostedEndings) {
    for (const EndingCase& c : kEndingCases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog;
        dialog.onInitDialog = [&](TestDialog& d) { c.post(d.m_hWnd); };
        EXPECT_EQ(dialog.DoModal(), c.expected);
        // Taken out within each round, since a quit left in the queue would end the next round's
        // dialog and fail TearDown.
        const MSG quit = TakeQuitMessage();
        if (c.expected == -1) {
            // Posted again for the loop outside, with its exit code.
            EXPECT_EQ(quit.message, UINT(WM_QUIT));
            // The 7 given to PostQuitMessage travels in wParam and must survive the reposting.
            EXPECT_EQ(quit.wParam, 7u);
        } else {
            EXPECT_NE(quit.message, UINT(WM_QUIT));
        }
    }
}

TEST_F(CDialogTest, KeysReachTheDialogManagerOnlyThroughTheModalLoop) {
    // Sent straight to the window, Enter is just a key: the dialog goes on.
    TestDialog dialog;
    dialog.onInitDialog = [](TestDialog& d) {
        // If this ended the dialog, DoModal would return IDOK; the 42 shows that the timer posted
        // after it was still handled.
        SendMessageW(d.m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(d.m_hWnd, WM_TIMER, 5, 0);
    };
    dialog.onTimer = [](TestDialog& d, UINT_PTR) { d.EndDialog(42); };
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST_F(CDialogTest, OnCreateFailingMakesNoWindow) {
    TestDialog dialog;
    // Returning -1 from WM_CREATE makes the system give up the window, so initialisation is never
    // reached and DoModal returns -1.
    dialog.onCreate = [](TestDialog&) { return -1; };
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(dialog.EventsOf({"initdialog"}).empty());

    // The creation hook is gone: the next dialog is bound as usual.
    TestDialog next;
    next.onInitDialog = [](TestDialog& d) { d.EndDialog(IDOK); };
    EXPECT_EQ(next.DoModal(), IDOK);
    EXPECT_EQ(next.EventsOf({"create"}).size(), 1u);
}

TEST_F(CDialogTest, MissingTemplate) {
    TestDialog dialog(IDD_TEST_MISSING);
    EXPECT_EQ(dialog.DoModal(), -1);
    // Unlike a failing OnCreate, which comes after the window exists, a missing template leads to
    // no message at all.
    EXPECT_TRUE(dialog.events.empty());
}

TEST_F(CDialogTest, EndDialogInsideOnInitDialogSkipsTheLoop) {
    TestDialog dialog;
    dialog.onInitDialog = [](TestDialog& d) {
        d.EndDialog(3);
        // Bait for the loop: had it been entered, this timer would be in the events.
        PostMessageW(d.m_hWnd, WM_TIMER, 8, 0);
    };
    EXPECT_EQ(dialog.DoModal(), 3);
    EXPECT_TRUE(dialog.EventsOf({"timer"}).empty());
    MSG left{};
    // Empties the thread's queue, so nothing left over reaches the next case's loop.
    while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(CDialogTest, CrackedArguments) {
    TestDialog dialog;
    dialog.dragIcon = LoadCursorW(nullptr, IDC_HAND);
    LRESULT dragIcon = 0;
    WINDOWPOS position{};
    Events seen;
    dialog.onInitDialog = [&](TestDialog& d) {
        const HWND w = d.m_hWnd;
        // Drops the events of creation, so the list compared later begins with the messages sent
        // here.
        d.events.clear();
        SendMessageW(w, WM_SYSCOMMAND, 0x10, 0x00050006);
        // 40000 is above 32767, so the width must be read as unsigned; as a signed 16-bit value it
        // would come out as -25536.
        SendMessageW(w, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(40000, 30));
        SendMessageW(w, WM_TIMER, 77, 0);
        dragIcon = SendMessageW(w, WM_QUERYDRAGICON, 0, 0);
        // With the capture, points lie anywhere: both signs, to the ends of the 16-bit range.
        SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -7));
        // MK_LBUTTON is 1 and MK_SHIFT is 4, which gives the 5 in the expected event. Unlike the
        // sizes, mouse coordinates must be read as signed.
        SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-32768, 32767));
        SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(12, -1));
        position.hwnd = w;
        position.x = 11;
        position.y = -22;
        position.cx = 33;
        position.cy = 44;
        // The system's own flags that keep the default handling from sending WM_SIZE and WM_MOVE.
        const UINT noClientSize = 0x0800, noClientMove = 0x1000;
        position.flags =
            SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | noClientSize | noClientMove;
        SendMessageW(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
        SendMessageW(w, WM_PAINT, 0, 0);
        // Copied before EndDialog, so events from the dialog's closing stay out of the comparison.
        seen = d.events;
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen, (Events{"syscommand 10 50006", "size 2 40000 30", "timer 77", "querydragicon",
                            "mousemove 1 -5 -7", "lbuttondown 5 -32768 32767", "lbuttonup 0 12 -1",
                            "poschanged 11 -22 33 44", "/poschanged", "paint"}));
    EXPECT_EQ(dragIcon, reinterpret_cast<LRESULT>(dialog.dragIcon));
}

// ---- Owner and application --------------------------------------------------------------------

TEST_F(CDialogTest, NestedDialogIsOwnedByTheMainWindowWhichTheLoopDisables) {
    CWinApp app(L"owner test");
    TestDialog outer;
    app.m_pMainWnd = &outer;
    // This and the BOOLs below start at the opposite of what is expected, so a callback that never
    // ran cannot pass.
    HWND outerOwner = reinterpret_cast<HWND>(1);
    HWND innerOwner = nullptr;
    BOOL outerEnabledDuringInner = TRUE, innerEnabled = FALSE, outerEnabledAfter = FALSE;
    INT_PTR innerResult = 0;

    outer.onInitDialog = [&](TestDialog& d) {
        outerOwner = GetWindow(d.m_hWnd, GW_OWNER);
        PostMessageW(d.m_hWnd, WM_TIMER, 1, 0);
    };
    outer.onTimer = [&](TestDialog& d, UINT_PTR id) {
        // Only the timer posted at initialisation opens the nested dialog.
        if (id != 1)
            return;
        TestDialog inner;
        inner.onInitDialog = [&](TestDialog& i) { PostMessageW(i.m_hWnd, WM_TIMER, 2, 0); };
        inner.onTimer = [&](TestDialog& i, UINT_PTR) {
            innerOwner = GetWindow(i.m_hWnd, GW_OWNER);
            outerEnabledDuringInner = IsWindowEnabled(d.m_hWnd);
            innerEnabled = IsWindowEnabled(i.m_hWnd);
            PostMessageW(i.m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
        };
        innerResult = inner.DoModal();
        // Read after the inner DoModal has returned, which must have enabled its owner again.
        outerEnabledAfter = IsWindowEnabled(d.m_hWnd);
        d.EndDialog(IDCANCEL);
    };
    HWND outerWindow = nullptr;
    // The handle is kept here because m_hWnd is null again by the time the expectations run.
    outer.onCreate = [&](TestDialog& d) {
        outerWindow = d.m_hWnd;
        return 0;
    };

    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outerOwner, nullptr);
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(innerOwner, outerWindow);
    EXPECT_FALSE(outerEnabledDuringInner);
    EXPECT_TRUE(innerEnabled);
    EXPECT_TRUE(outerEnabledAfter);
}

TEST_F(CDialogTest, ParentIsTheOwnerWithoutAnApplication) {
    // With an application present, its main window could be the owner, and the parent argument
    // would not be what is tested.
    ASSERT_EQ(AfxGetApp(), nullptr);
    TestDialog parent;
    HWND parentWindow = nullptr, owner = nullptr;
    parent.onInitDialog = [&](TestDialog& p) {
        parentWindow = p.m_hWnd;
        TestDialog child(IDD_TEST_DIALOG, &p);
        child.onInitDialog = [&](TestDialog& c) {
            owner = GetWindow(c.m_hWnd, GW_OWNER);
            c.EndDialog(IDOK);
        };
        child.DoModal();
        p.EndDialog(IDOK);
    };
    EXPECT_EQ(parent.DoModal(), IDOK);
    EXPECT_EQ(owner, parentWindow);
}

// ---- Showing ---------------------------------------------------------------------------------

enum class Place { CentredOverOwner, FromTemplate, WhereInitDialogPutIt };

struct ShowingCase {
    const char* name;
    UINT templateId;
    bool owned;
    bool moveInInitDialog;
    bool endInInitDialog;
    // Expected:
    int timesShown;
    Place place;
};

const ShowingCase kShowingCases[] = {
    {"hidden, owned", IDD_TEST_DIALOG, true, false, false, 1, Place::CentredOverOwner},
    {"hidden, no owner", IDD_TEST_DIALOG, false, false, false, 1, Place::FromTemplate},
    {"visible template, owned", IDD_TEST_VISIBLE, true, false, false, 1, Place::FromTemplate},
    {"hidden, owned, moved by OnInitDialog", IDD_TEST_DIALOG, true, true, false, 1,
     Place::WhereInitDialogPutIt},
    {"hidden, owned, ended in OnInitDialog", IDD_TEST_DIALOG, true, false, true, 0,
     Place::FromTemplate},
};

const POINT kMovedTo{123, 45};

// The top-left corner the dialog manager gives the template's (40, 30): dialog units from the
// owner's client area, or from the screen without an owner.
POINT TemplatePlace(HWND dialog, HWND owner) {
    RECT units{40, 30, 0, 0};
    MapDialogRect(dialog, &units);
    POINT origin{0, 0};
    if (owner)
        ClientToScreen(owner, &origin);
    return {origin.x + units.left, origin.y + units.top};
}

TEST_F(CDialogTest, AHiddenTemplateIsShownAfterOnInitDialogCentredOverItsOwner) {
    // Not shown itself: only its rectangle counts. Off the screen's centre, so that centring over
    // it differs from centring on the screen.
    const HWND ownerWindow = CreateWindowExW(0, L"Static", L"owner", WS_POPUP, 300, 200, 640, 400,
                                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(ownerWindow, nullptr);
    CWnd owner;
    owner.m_hWnd = ownerWindow;
    RECT ownerRect{};
    GetWindowRect(ownerWindow, &ownerRect);

    for (const ShowingCase& c : kShowingCases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog(c.templateId, c.owned ? &owner : nullptr);
        POINT templatePlace{};
        bool looked = false;
        RECT rect{};
        BOOL visible = FALSE, active = FALSE;
        dialog.onInitDialog = [&](TestDialog& d) {
            templatePlace = TemplatePlace(d.m_hWnd, GetWindow(d.m_hWnd, GW_OWNER));
            if (c.moveInInitDialog)
                SetWindowPos(d.m_hWnd, nullptr, kMovedTo.x, kMovedTo.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (c.endInInitDialog)
                d.EndDialog(IDABORT);
            PostMessageW(d.m_hWnd, WM_TIMER, 1, 0);
        };
        dialog.onTimer = [&](TestDialog& d, UINT_PTR) {
            looked = true;
            visible = IsWindowVisible(d.m_hWnd);
            active = GetActiveWindow() == d.m_hWnd;
            GetWindowRect(d.m_hWnd, &rect);
            d.EndDialog(IDOK);
        };

        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(int(dialog.EventsOf({"shown"}).size()), c.timesShown);
        if (c.endInInitDialog) {
            EXPECT_EQ(result, IDABORT);
            EXPECT_FALSE(looked);
            MSG left{};
            while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
            }
            continue;
        }
        ASSERT_TRUE(looked);
        EXPECT_TRUE(visible);
        EXPECT_TRUE(active);
        if (c.place == Place::CentredOverOwner) {
            // Centres within a pixel of each other.
            EXPECT_NEAR(rect.left + rect.right, ownerRect.left + ownerRect.right, 2);
            EXPECT_NEAR(rect.top + rect.bottom, ownerRect.top + ownerRect.bottom, 2);
        } else {
            const POINT at = c.place == Place::FromTemplate ? templatePlace : kMovedTo;
            EXPECT_EQ(rect.left, at.x);
            EXPECT_EQ(rect.top, at.y);
        }
    }
    owner.m_hWnd = nullptr;
    DestroyWindow(ownerWindow);
}

constexpr UINT kAppCommand = 4001;
constexpr UINT kSharedCommand = 4002;
constexpr UINT kDialogCommand = 4003;

class CommandApp : public CWinApp {
public:
    CommandApp() : CWinApp(L"command test") {}
    std::vector<std::string> calls;

protected:
    void OnAppCommand() { calls.push_back("app"); }
    void OnSharedCommand() { calls.push_back("app shared"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandApp, CWinApp)
ON_COMMAND(kAppCommand, &CommandApp::OnAppCommand)
ON_COMMAND(kSharedCommand, &CommandApp::OnSharedCommand)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// A map over TestDialog's: its IDOK entry comes before CDialog's, so Enter does not end it.
class CommandDialog : public TestDialog {
public:
    std::vector<std::string> calls;

protected:
    void OnKeepOpen() { calls.push_back("dialog ok"); }
    void OnSharedCommand() { calls.push_back("dialog shared"); }
    void OnDialogCommand() { calls.push_back("dialog"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandDialog, TestDialog)
ON_COMMAND(IDOK, &CommandDialog::OnKeepOpen)
ON_COMMAND(kSharedCommand, &CommandDialog::OnSharedCommand)
ON_COMMAND(kDialogCommand, &CommandDialog::OnDialogCommand)
END_MESSAGE_MAP()

TEST_F(CDialogTest, CommandsTheDialogLacksGoToTheApplication) {
    // Each command is offered to the dialog's map first and to the application's only when the
    // dialog has no entry. So the shared command shows up in the dialog's calls alone, and the
    // application sees just its own command, twice: once plain and once with the accelerator's
    // code 1.
    CommandApp app;
    CommandDialog dialog;
    dialog.onInitDialog = [&](TestDialog& d) {
        const HWND w = d.m_hWnd;
        SendMessageW(w, WM_COMMAND, kDialogCommand, 0);
        SendMessageW(w, WM_COMMAND, kSharedCommand, 0);
        SendMessageW(w, WM_COMMAND, kAppCommand, 0);
        SendMessageW(w, WM_COMMAND, MAKEWPARAM(kAppCommand, 1), 0); // an accelerator
        // A control's notification is no command.
        SendMessageW(w, WM_COMMAND, MAKEWPARAM(kAppCommand, EN_CHANGE), LPARAM(w));
        // The same code 1 as the accelerator, but a window in lParam marks it as coming from a
        // control, so it must not be routed.
        SendMessageW(w, WM_COMMAND, MAKEWPARAM(kAppCommand, 1), LPARAM(w));
        SendMessageW(w, WM_COMMAND, ID_HELP, 0);
        // Both keys are posted together: Enter reaches OnKeepOpen and must leave the dialog
        // running, or Escape would not get to end it with IDCANCEL.
        PostMessageW(w, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(w, WM_KEYDOWN, VK_ESCAPE, 1);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.calls, (Events{"dialog", "dialog shared", "dialog ok"}));
    EXPECT_EQ(app.calls, (Events{"app", "app"}));
    // The result tells whether the application's map has a handler for the command.
    EXPECT_TRUE(app.OnCmdMsg(ID_HELP));
    EXPECT_FALSE(app.OnCmdMsg(kDialogCommand));
}

// Like the About box: a map of its own with nothing in it.
class EmptyMapDialog : public CDialog {
public:
    EmptyMapDialog() : CDialog(IDD_TEST_DIALOG) {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EmptyMapDialog, CDialog)
END_MESSAGE_MAP()

// Without handlers of its own to post from, the key goes to the first window created: the
// dialog's.
HWND g_keyWindow = nullptr;
// A hook procedure takes no argument of the caller's, so the key to post is handed over here.
WPARAM g_key = 0;

LRESULT CALLBACK PostKeyAtCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !g_keyWindow) {
        g_keyWindow = reinterpret_cast<HWND>(wParam);
        // Posted while the window is still being created, the key stays in the queue until the
        // modal loop fetches it and the dialog manager turns it into IDOK or IDCANCEL.
        PostMessageW(g_keyWindow, WM_KEYDOWN, g_key, 1);
    }
    // The result has to be passed on: a nonzero value from a WH_CBT hook at this point would stop
    // the window from being created.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR RunWithPostedKey(CDialog& dialog, WPARAM key) {
    // Must be null before the hook is set, or a second run would keep the first run's window and
    // post no key, leaving DoModal waiting.
    g_keyWindow = nullptr;
    g_key = key;
    // Limited to this thread and removed right after DoModal, so windows of later cases get no
    // key.
    const HHOOK hook = SetWindowsHookExW(WH_CBT, &PostKeyAtCreation, nullptr, GetCurrentThreadId());
    const INT_PTR result = dialog.DoModal();
    UnhookWindowsHookEx(hook);
    return result;
}

TEST_F(CDialogTest, EmptyMapFallsBackToTheDialogsOwn) {
    EmptyMapDialog enter, escape;
    // The derived map has no entries, so these results can only come from the IDOK and IDCANCEL
    // handling in CDialog's own map.
    EXPECT_EQ(RunWithPostedKey(enter, VK_RETURN), IDOK);
    EXPECT_EQ(RunWithPostedKey(escape, VK_ESCAPE), IDCANCEL);
}

} // namespace
